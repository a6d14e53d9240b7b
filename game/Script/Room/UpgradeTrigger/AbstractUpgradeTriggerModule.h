#pragma once
// AbstractUpgradeTriggerModule: a power-up pickup shown at a door once its room is cleared. The
// player takes it by walking into it: its effect is left where it stood, play moves on to the
// next room, its HUD icon (the first whose name the pickup's name contains) is shown and counted,
// and the kind of pickup applies its power-up.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class RoomController;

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
