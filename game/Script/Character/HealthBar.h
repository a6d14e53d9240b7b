#pragma once
// HealthBar: what gameplay asks of a character's floating health bar, which the screens draw
// (MiniHealthBarController and the bars built on it). A hit shows the bar; an enemy's controller
// hands it the statistics to follow and shows or hides it while the player is near.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class CharacterStatusModule;

class HealthBar : public engine::Component {
  RUMBLE_BARE_TYPE(HealthBar, engine::Component)

 public:
  virtual void SetStatus(CharacterStatusModule* s) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace Vesk::Gameplay
