#pragma once
// PowerUpSmallIcon: one HUD icon of a power-up or skill, with a level number and a cool-down
// mask. Pickups and skills find their icon by object name (the icon's name is part of theirs).
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

class PowerUpSmallIcon : public engine::Component {
  RUMBLE_TYPE(PowerUpSmallIcon, engine::Component)

 public:
  engine::Ref<engine::Label> TmpLevel;      // the level number
  engine::Ref<engine::Image> cooldownMask;  // optional filled image over the icon

  // Moves the icon to the front of its row and shows the number.
  void SetLevel(int level);
  // Fill of the mask, 0..1; nothing without a mask.
  void SetCooldown(float value);
  void HideCoolDownMask();
};
