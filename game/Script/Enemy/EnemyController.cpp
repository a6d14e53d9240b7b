#include "Script/Enemy/EnemyController.h"

#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/HealthBar.h"
#include "engine/core/Check.h"
#include "engine/core/EventBus.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace Vesk::Gameplay {

namespace {
constexpr float kPushableMass = 1.f;     // kilograms
constexpr float kStandFirmMass = 100.f;  // kilograms: pushes change its speed a hundred times less
}  // namespace

void EnemyController::Bind(engine::Binder<EnemyController>& b) {
  b.Field(BIND(isBoss));
  b.Field(BIND(isCanBePushed));
  b.Method(BIND(InitializeEnemy));
  b.Method(BIND(ShowHUD));
  b.Method(BIND(HideHUD));
  b.Method(BIND(SetHUDStatus));
}

void EnemyController::Awake() {
  engine::EventBus::Raise(EnemyPlaced{this});
  status = GetComponent<CharacterStatusModule>();
  hud = GetComponentInChildren<HealthBar>(true);
  rb = GetComponent<engine::Rigidbody>();
  SetHUDStatus();
  HideHUD();
}

void EnemyController::Update() {
  RUMBLE_CHECK(status);  // an enemy root carries its statistics
  if (isDead || !status->isDead) return;
  // The room hears of this death once, however long the enemy lies dead.
  isDead = true;
  engine::EventBus::Raise(EnemyDefeated{this, isBoss});
}

void EnemyController::InitializeEnemy() {
  isInit = true;
  RUMBLE_CHECK(rb);  // an enemy root carries its body
  rb->mass = isCanBePushed ? kPushableMass : kStandFirmMass;
}

void EnemyController::ShowHUD() {
  // Bosses are refused here, while HideHUD works for them too.
  if (hud && !isBoss) hud->Show();
}

void EnemyController::HideHUD() {
  if (hud) hud->Hide();
}

void EnemyController::SetHUDStatus() {
  if (hud) hud->SetStatus(status.get());
}

}  // namespace Vesk::Gameplay
