#pragma once
// Foe: a character the player fights. While it is the one nearest the player its floating bar is
// shown (EnemyController is one; the player's controller finds it through its sensor).
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class Foe : public engine::Component {
  RUMBLE_BARE_TYPE(Foe, engine::Component)

 public:
  virtual void ShowHUD() = 0;
  virtual void HideHUD() = 0;
};

}  // namespace Vesk::Gameplay
