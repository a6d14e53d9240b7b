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

// A pickup named `pickupName` was taken: the HUD shows and counts the first icon whose name the
// pickup's name contains, and hands it back in `icon` (left empty when there is none).
struct PowerUpTaken {
  std::string_view pickupName;
  engine::Ref<engine::Component>* icon = nullptr;
};
// A taken power-up reached `level`: the HUD writes it on the icon it handed back.
struct PowerUpLevelShown {
  engine::Component* icon = nullptr;
  int level = 0;
};

class AbstractUpgradeTriggerModule : public engine::Component {
  RUMBLE_TYPE(AbstractUpgradeTriggerModule, engine::Component)

 public:
  engine::Ref<engine::Component> smallIcon;  // the HUD icon, looked up when taken; may stay absent
  bool isAds = false;  // walking in does nothing; only a direct TriggerUpgrade takes it
  engine::Ref<engine::ParticleSystem> particle;  // released where the pickup stood
  engine::Ref<RoomController> room;  // found at creation

  void OnTriggerEnter(engine::Collider& other) override;
  void Awake() override;
  virtual void TriggerUpgrade();
};

}  // namespace Vesk::Gameplay
