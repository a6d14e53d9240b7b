#include "Script/Room/RoomController.h"

#include <algorithm>

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Manager/LevelManager.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void RoomController::Bind(engine::Binder<RoomController>& b) {
  b.Field(BIND(objBackWall));
  b.Field(BIND(roomNext));
  b.Field(BIND(listEnemies));
  b.Field(BIND(isStartingRoom));
  b.Method(BIND(InitializeRoom));
  b.Method(BIND(CheckRoomClear));
  b.Method(BIND(ForceRoomClear));
  b.Method(BIND(TriggerRoomClear));
}

void RoomController::Start() {
  if (isStartingRoom) InitializeRoom();
}

void RoomController::InitializeRoom() {
  if (LevelManager::instance) LevelManager::instance->UpdateStage();
  if (objBackWall) objBackWall->SetActive(true);
  for (auto& enemy : listEnemies)
    if (enemy) enemy->InitializeEnemy();
  if (CharacterController* player = CharacterController::instance.get()) {
    player->canAttack = true;
    player->canSkill = true;
  }
  CheckRoomClear();
}

void RoomController::CheckRoomClear() {
  std::erase_if(listEnemies, [](const engine::Ref<EnemyController>& enemy) {
    return !enemy || !enemy->gameObject().activeInHierarchy() || (enemy->status && enemy->status->isDead);
  });
  if (listEnemies.empty() && !isCleared) TriggerRoomClear();
}

void RoomController::ForceRoomClear() {
  listEnemies.clear();
  CheckRoomClear();
}

void RoomController::TriggerRoomClear() {
  isCleared = true;
  if (CharacterController* player = CharacterController::instance.get()) {
    player->canAttack = false;
    player->canSkill = false;
  }
}

}  // namespace Vesk::Gameplay
