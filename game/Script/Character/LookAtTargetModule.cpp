#include "Script/Character/LookAtTargetModule.h"

namespace Vesk::Gameplay {

void LookAtTargetModule::Awake() {}
void LookAtTargetModule::Update() {}
void LookAtTargetModule::ForceLookAtTarget(engine::Transform*) {}
void LookAtTargetModule::ForceLookAtTarget() {}

}  // namespace Vesk::Gameplay
