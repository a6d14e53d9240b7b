#pragma once
// PowerUpSmallIcon: one HUD icon of a power-up or skill, with a level number and a cool-down
// mask. Icons are found by their object name.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

class PowerUpSmallIcon : public engine::Component {
  RUMBLE_TYPE(PowerUpSmallIcon, engine::Component)

 public:
  engine::Ref<engine::Label> TmpLevel;
  engine::Ref<engine::Image> cooldownMask;  // optional

  void SetLevel(int level);
  void SetCooldown(float value);
  void HideCoolDownMask();
};
