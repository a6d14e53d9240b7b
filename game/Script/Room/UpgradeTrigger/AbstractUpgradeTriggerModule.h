#pragma once
// AbstractUpgradeTriggerModule: a power-up pickup shown at a door once its room is cleared. The
// player takes it by walking into it: its effect is left where it stood, play moves on to the
// next room, its HUD icon (the first whose name the pickup's name contains) is shown and counted,
// and the kind of pickup applies its power-up.
#include <string_view>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class RoomController;

// A pickup named `pickupName` was taken and its power-up applied: the HUD shows and counts the
// first icon whose name the pickup's name contains and writes `level` on it (0: a power-up
// without levels, such as a heal, whose icon shows none).
struct PowerUpTaken {
  std::string_view pickupName;
  int level = 0;
};

class AbstractUpgradeTriggerModule : public engine::Component {
  RUMBLE_TYPE(AbstractUpgradeTriggerModule, engine::Component)

 public:
  bool isAds = false;                            // walking in does nothing; only a direct TriggerUpgrade takes it
  engine::Ref<engine::ParticleSystem> particle;  // released where the pickup stood
  engine::Ref<RoomController> room;              // found at creation

  void OnTriggerEnter(engine::Collider& other) override;
  void Awake() override;
  // Releases the effect, hands play to the next room, applies the power-up and tells the HUD.
  void TriggerUpgrade();

 protected:
  // What this kind of pickup gives; the level it reached, or 0 for a power-up without levels.
  virtual int ApplyPowerUp() = 0;
};

}  // namespace Vesk::Gameplay
