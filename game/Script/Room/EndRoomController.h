#pragma once
// EndRoomController: the last room of a level. Its set-up also shows the boss's bar; its clear
// completes and saves the level, plays the victory and opens the result panel two seconds later.
// A clear that comes while play is stopped (the last enemy noticed dead on the frame after the
// player fell) is kept and ends the level as soon as play runs again.
#include <vector>

#include "Script/Room/RoomController.h"

namespace Vesk::Gameplay {

class CharacterStatusModule;

// The boss bar slides in bound to `status` (when one is given) or, with playBackward, out.
struct BossBarShown {
  CharacterStatusModule* status = nullptr;
  bool playBackward = false;
};
// The level is over and its result panel is due.
struct LevelResultDue {};

class EndRoomController : public RoomController {
  RUMBLE_TYPE(EndRoomController, RoomController)

 public:
  static constexpr float kResultDelay = 2.f;  // seconds from the clear to the result panel

  std::vector<engine::Ref<engine::ParticleSystem>> arrVFXVictory;
  bool isClearPending = false;  // cleared while play was stopped

  void Update() override;
  void InitializeRoom() override;
  void TriggerRoomClear() override;

 protected:
  engine::Routine TriggerEndLevel();
};

}  // namespace Vesk::Gameplay
