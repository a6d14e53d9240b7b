#include "Script/Character/Effects/FootVFXPlayerModule.h"

namespace Vesk::Module {

void FootVFXPlayerModule::OnLeftFoot() {}
void FootVFXPlayerModule::OnRightFoot() {}

}  // namespace Vesk::Module
