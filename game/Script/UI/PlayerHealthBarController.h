#pragma once
// PlayerHealthBarController: the player's small health bar with its health number.
#include <string>

#include "Script/UI/MiniHealthBarController.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class PlayerHealthBarController : public MiniHealthBarController {
  RUMBLE_TYPE(PlayerHealthBarController, MiniHealthBarController)

 public:
  engine::Ref<engine::Label> txtHealth;  // the current health, a whole number

  // Takes the player controller's status.
  void Start() override;
  // Writes the number, then runs the bar's refresh.
  void Update() override;

  static std::string FormatHealth(float health);
};

}  // namespace Vesk::Gameplay
