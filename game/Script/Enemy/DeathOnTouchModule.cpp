/*
 * Kills characters on entry and keeps the invincible ones in spared_ until they leave, die or lose
 * their protection. The trigger callbacks fill and trim that list, and FixedUpdate retries the
 * kill on those still in it.
 */
#include "Script/Enemy/DeathOnTouchModule.h"

#include <algorithm>

#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/GetHitCheckerModule.h"
#include "Script/Character/ReviveLandmarks.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace Vesk::Gameplay {

namespace {
// A character without a damage intake counts as mortal.
bool Invincible(const CharacterStatusModule& status) {
  const auto* intake = status.GetComponent<GetHitCheckerModule>();
  return intake && intake->isInvi;
}
}  // namespace

void DeathOnTouchModule::Awake() { ReviveLandmarks::AddHazard(gameObject()); }

void DeathOnTouchModule::OnTriggerEnter(engine::Collider& other) {
  auto* status = other.gameObject().GetComponent<CharacterStatusModule>();
  if (!status || status->isDead) return;
  if (!Invincible(*status)) {
    // The test for an existing entry keeps a character from being listed twice.
    status->TriggerDeath();
  } else if (std::none_of(spared_.begin(), spared_.end(), [&](const auto& s) { return s.get() == status; })) {
    spared_.emplace_back(status);
  }
}

void DeathOnTouchModule::OnTriggerExit(engine::Collider& other) {
  const auto* status = other.gameObject().GetComponent<CharacterStatusModule>();
  // References that have become null are dropped here too, whoever is leaving.
  std::erase_if(spared_, [&](const engine::Ref<CharacterStatusModule>& s) { return !s || s.get() == status; });
}

void DeathOnTouchModule::FixedUpdate() {
  if (spared_.empty()) return;
  std::erase_if(spared_, [](const engine::Ref<CharacterStatusModule>& s) {
    if (!s || s->isDead) return true;
    if (Invincible(*s)) return false;
    s->TriggerDeath();  // kills only while play runs; otherwise it is asked again
    // Returning isDead keeps a character listed when the kill did not take, so the next step tries
    // again.
    return s->isDead;
  });
}

}  // namespace Vesk::Gameplay
