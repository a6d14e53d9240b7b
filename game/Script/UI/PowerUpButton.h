#pragma once
// PowerUpButton: one card of the power-up panel. Pressing it applies the upgrade of the pickup it
// stands for.
#include <string>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

class PowerUpButton : public engine::Component {
  RUMBLE_TYPE(PowerUpButton, engine::Component)

 public:
  engine::Ref<engine::Image> iconGroundSpriteRenderer;  // the power-up's icon
  engine::Ref<engine::Image> backGroundSpriteRenderer;  // the card background
  engine::Ref<engine::Label> TmpDesc;                   // description
  // The pickup (an upgrade trigger) whose TriggerUpgrade the press calls. The UI knows it only by
  // that operation, so the room code stays free of UI types and the UI of room types.
  engine::Ref<engine::Component> powerUpModule;

  void Init(const SpriteHandle& icon, const SpriteHandle& back, const std::string& description,
            engine::Component* module);
  void TriggerPowerUp();
};

}  // namespace Vesk::UI
