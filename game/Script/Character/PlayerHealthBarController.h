#pragma once
// PlayerHealthBarController: the player's small health bar with its health number.
#include "Script/Enemy/MiniHealthBarController.h"

namespace Vesk::Gameplay {

class PlayerHealthBarController : public MiniHealthBarController {
 public:
  engine::Ref<engine::Label> txtHealth;

  void Start() override;
  void Update() override;
};

}  // namespace Vesk::Gameplay
