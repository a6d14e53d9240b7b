/*
 * Raises the player's maximum and current health per level and swaps the tween used as hit effect.
 * Start sets the default effect before it applies the permanent levels. Later triggers go through
 * RaiseHealth, and only a run level also changes the effect.
 */
#include "Script/Character/UpgradeModule/HealthUpgradeModule.h"

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/GetHitCheckerModule.h"
#include "engine/core/TypeRegistry.h"
#include "engine/motion/TweenAnimation.h"

namespace Vesk::Gameplay {

void HealthUpgradeModule::Bind(engine::Binder<HealthUpgradeModule>& b) {
  b.Check([](const HealthUpgradeModule& m, std::vector<std::string>& problems) {
    if (!m.objDefault) problems.push_back("objDefault: empty; the player's first hit effect comes from it");
  });
}

void HealthUpgradeModule::UseHitEffectOf(engine::GameObject* visual) {
  // Without a player or a visual, the effect set earlier stays in use.
  if (!CharacterController::instance || !visual) return;
  if (auto* intake = CharacterController::instance->GetComponent<GetHitCheckerModule>())
    intake->SetDtHitVFX(visual->GetComponent<engine::TweenAnimation>());
}

void HealthUpgradeModule::RaiseHealth(float amount) {
  CharacterStatusModule* status = PlayerStatus();
  if (!status) return;
  // Both values grow by the same amount, so the missing health stays equal: 40 of 100 raised by 10
  // asks for 50 of 110.
  status->fltHealth += amount;
  status->SetCurrentHealth(status->fltCurrentHealth + amount);
}

void HealthUpgradeModule::Start() {
  UseHitEffectOf(objDefault.get());
  LoadPermanentUpgrade();
}

void HealthUpgradeModule::LoadPermanentUpgrade() {
  AbstractUpgradeModule::LoadPermanentUpgrade();
  CharacterStatusModule* status = PlayerStatus();
  if (!status) return;
  status->fltHealth += fltValuePerLevel * static_cast<float>(intPermanentLevel);
  status->SetCurrentHealth(status->fltCurrentHealth + status->fltHealth);  // fills to the new maximum
}

void HealthUpgradeModule::TriggerPermanentUpgrade() {
  RaiseHealth(fltValuePerLevel);
  AbstractUpgradeModule::TriggerPermanentUpgrade();
}

void HealthUpgradeModule::TriggerLevelUp() {
  RaiseHealth(fltValuePerLevel);
  // The level is read before the base class step runs; at level 0 this picks entry 0, and past the
  // last entry the effect stays.
  if (intCurrentLevel < static_cast<int>(arrObjUpgrades.size()))
    UseHitEffectOf(arrObjUpgrades[static_cast<std::size_t>(intCurrentLevel)].get());
  AbstractUpgradeModule::TriggerLevelUp();
}

}  // namespace Vesk::Gameplay
