/*
 * Turns the clearing of a level's last room into the end of the level. The inherited clear check
 * lands in the overridden TriggerRoomClear, which either leaves a pending mark for Update to retry
 * or completes the level and starts the closing coroutine.
 */
#include "Script/Room/EndRoomController.h"

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Manager/GameManager.h"
#include "engine/core/EventBus.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"

namespace Vesk::Gameplay {

void EndRoomController::Bind(engine::Binder<EndRoomController>& b) {
  b.Field(BIND(arrVFXVictory));
  b.Method(BIND(TriggerRoomClear));
}

void EndRoomController::InitializeRoom() {
  RoomController::InitializeRoom();
  // The base set-up has just dropped dead and inactive enemies from the list, so the bar binds to
  // the first boss still in play.
  for (auto& enemy : listEnemies) {
    if (enemy && enemy->IsBoss()) {
      engine::EventBus::Raise(BossBarShown{enemy->status.get(), false});
      break;
    }
  }
}

void EndRoomController::Update() {
  if (!isClearPending || !GameManager::instance) return;
  if (GameManager::instance->isGamePlay) TriggerRoomClear();
}

void EndRoomController::TriggerRoomClear() {
  GameManager* manager = GameManager::instance.get();
  if (!manager || manager->isGameFinish) return;
  if (!manager->isGamePlay) {
    isClearPending = true;
    return;
  }
  isClearPending = false;
  manager->CompleteLevel();
  // The base version is not called: no slots, doors or following room are opened after the last
  // clear.
  engine::EventBus::Raise(RoomCleared{true});
  StartCoroutine(TriggerEndLevel());
}

engine::Routine EndRoomController::TriggerEndLevel() {
  engine::EventBus::Raise(BossBarShown{nullptr, true});
  for (auto& vfx : arrVFXVictory) {
    if (!vfx) continue;
    vfx->gameObject().SetActive(true);
    vfx->Play();
  }
  if (CharacterController::instance) CharacterController::instance->LevelComplete();
  co_await engine::WaitForSeconds{kResultDelay};
  engine::EventBus::Raise(LevelResultDue{});
}

}  // namespace Vesk::Gameplay
