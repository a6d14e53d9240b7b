#include "Script/Character/Effects/FootVFXPlayerModule.h"

#include "engine/fx/ParticleSystem.h"

namespace Vesk::Module {

void FootVFXPlayerModule::OnLeftFoot() {
  if (vfxFootLeft) vfxFootLeft->Play();
}

void FootVFXPlayerModule::OnRightFoot() {
  if (vfxFootRight) vfxFootRight->Play();
}

}  // namespace Vesk::Module
