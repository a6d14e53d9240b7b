/*
 * Answers trigger contacts with a fixed particle effect and physical collisions with a pooled one,
 * which is detached, activated, moved and only then played.
 */
#include "Script/Module/PlayParticleOnTriggerModule.h"

#include "Script/Module/PoolerContainer.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collision.h"

namespace Vesk::Gameplay {

void PlayParticleOnTriggerModule::Bind(engine::Binder<PlayParticleOnTriggerModule>& b) {
  b.Field(BIND(poolHitVFX));
  b.Field(BIND(particle));
}

void PlayParticleOnTriggerModule::OnTriggerEnter(engine::Collider&) {
  if (particle) particle->Play();
}

void PlayParticleOnTriggerModule::OnCollisionEnter(const engine::Collision& collision) {
  if (!poolHitVFX) return;
  engine::GameObject* hit = poolHitVFX->Pop(false);
  if (!hit) return;
  vfxFlag = hit->GetComponentInChildren<engine::ParticleSystem>(true);
  // The copy leaves the pool's parent, so later movement of that parent does not carry the effect
  // along.
  hit->transform().SetParent(nullptr, true);
  hit->SetActive(true);
  // Without a contact point the effect plays where the copy already is.
  if (collision.contactCount() > 0) hit->transform().SetPosition(collision.GetContact(0).point);
  if (vfxFlag) vfxFlag->Play();
}

}  // namespace Vesk::Gameplay
