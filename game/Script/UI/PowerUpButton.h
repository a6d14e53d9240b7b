#pragma once
// PowerUpButton: one card of the power-up panel. Pressing it applies the upgrade of the pickup it
// stands for.
#include <string>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {
class AbstractUpgradeTriggerModule;
}  // namespace Vesk::Gameplay

namespace Vesk::UI {

class PowerUpButton : public engine::Component {
  RUMBLE_TYPE(PowerUpButton, engine::Component)

 public:
  engine::Ref<engine::Image> iconGroundSpriteRenderer;                // the power-up's icon
  engine::Ref<engine::Image> backGroundSpriteRenderer;                // the card background
  engine::Ref<engine::Label> TmpDesc;                                 // description
  engine::Ref<Gameplay::AbstractUpgradeTriggerModule> powerUpModule;  // the pickup a press takes

  void Init(const SpriteHandle& icon, const SpriteHandle& back, const std::string& description,
            Gameplay::AbstractUpgradeTriggerModule* module);
  void TriggerPowerUp();
};

}  // namespace Vesk::UI
