#pragma once
// EnemyController: the root of every enemy. It marks the enemy ready when its room starts, sets
// how heavy it is, reports its death to the room once and shows or hides its floating bar.
#include "Script/Character/Foe.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class CharacterStatusModule;
class HealthBar;
class RoomController;

class EnemyController;

// Rooms live in a folder above the enemies: an enemy tells of itself through these notices. When
// it is created, the nearest room above it takes it as its own (sets its `room`); when it notices
// its own death, that room checks whether it is clear, or is cleared outright by a boss's death.
struct EnemyPlaced {
  EnemyController* enemy = nullptr;
};
struct EnemyDefeated {
  EnemyController* enemy = nullptr;
  bool isBoss = false;
};

class EnemyController : public Foe {
  RUMBLE_TYPE(EnemyController, Foe)

 public:
  bool isBoss = false;
  bool isCanBePushed = true;  // mass 1 when started, otherwise 100
  engine::Ref<CharacterStatusModule> status;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<RoomController> room;
  engine::Ref<HealthBar> hud;
  bool isDead = false;  // the death has been reported to the room
  bool isInit = false;  // the room has started this enemy

  void Awake() override;
  void Update() override;

  bool IsBoss() const { return isBoss; }
  void SetIsBoss(bool boss) { isBoss = boss; }
  void InitializeEnemy();
  void ShowHUD() override;
  void HideHUD() override;
  void SetHUDStatus();
};

}  // namespace Vesk::Gameplay
