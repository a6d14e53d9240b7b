#pragma once
// HealthUpgradeModule: raises the maximum health and gives the new headroom as health. Each of
// its visuals carries the tween that plays when the player is hit, so the hit effect follows the
// health level (the default visual's tween at level 0).
#include "Script/Character/UpgradeModule/AbstractUpgradeModule.h"

namespace Vesk::Gameplay {

class HealthUpgradeModule : public AbstractUpgradeModule {
  RUMBLE_TYPE(HealthUpgradeModule, AbstractUpgradeModule)

 public:
  void Start() override;
  void TriggerPermanentUpgrade() override;
  void TriggerLevelUp() override;

 protected:
  void LoadPermanentUpgrade() override;

 private:
  static void UseHitEffectOf(engine::GameObject* visual);
  static void RaiseHealth(float amount);
};

}  // namespace Vesk::Gameplay
