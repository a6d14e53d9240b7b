#include "Script/Character/Effects/FootSFXPlayerModule.h"

namespace Vesk::Module {

void FootSFXPlayerModule::OnLeftFoot() {}
void FootSFXPlayerModule::OnRightFoot() {}

}  // namespace Vesk::Module
