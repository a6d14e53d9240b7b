/*
 * Restarts nothing itself: each footfall plays that foot's particle system if one is set, and a
 * landing is passed up the hierarchy.
 */
#include "Script/Character/Effects/FootVFXPlayerModule.h"

#include "Script/Character/Effects/HitJuiceModule.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"

namespace Vesk::Module {

void FootVFXPlayerModule::Bind(engine::Binder<FootVFXPlayerModule>& b) {
  b.Field(BIND(vfxFootLeft));
  b.Field(BIND(vfxFootRight));
  b.Method(BIND(OnLeftFoot));
  b.Method(BIND(OnRightFoot));
  b.Method(BIND(OnLand));
}

void FootVFXPlayerModule::OnLeftFoot() {
  if (vfxFootLeft) vfxFootLeft->Play();
}

void FootVFXPlayerModule::OnRightFoot() {
  if (vfxFootRight) vfxFootRight->Play();
}

}  // namespace Vesk::Module

namespace Vesk::Module {

void FootVFXPlayerModule::OnLand() {
  // Land squashes the visual part even without dust; with no juice module found, the landing shows
  // nothing.
  if (auto* juice = GetComponentInParent<Gameplay::HitJuiceModule>()) juice->Land();
}

}  // namespace Vesk::Module
