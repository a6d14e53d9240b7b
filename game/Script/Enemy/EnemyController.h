#pragma once
// EnemyController: the root of every enemy. It marks the enemy ready when its room starts, sets
// how heavy it is, reports its death to the room once and shows or hides its floating bar.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class CharacterStatusModule;
class MiniHealthBarController;
class RoomController;

class EnemyController : public engine::Component {
  RUMBLE_TYPE(EnemyController, engine::Component)

 public:
  bool isBoss = false;
  bool isCanBePushed = true;  // mass 1 when started, otherwise 100
  engine::Ref<CharacterStatusModule> status;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<RoomController> room;
  engine::Ref<MiniHealthBarController> hud;
  bool isDead = false;  // the death has been reported to the room
  bool isInit = false;  // the room has started this enemy

  void Awake() override;
  void Update() override;

  bool IsBoss() const { return isBoss; }
  void SetIsBoss(bool boss) { isBoss = boss; }
  void InitializeEnemy();
  void ShowHUD();
  void HideHUD();
  void SetHUDStatus();
};

}  // namespace Vesk::Gameplay
