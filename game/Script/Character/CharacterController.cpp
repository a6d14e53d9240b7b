#include "Script/Character/CharacterController.h"

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Foe.h"
#include "Script/Character/GetHitCheckerModule.h"
#include "Script/Character/HealthBar.h"
#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "Script/Manager/GameManager.h"
#include "Script/Module/VectorMath.h"
#include "engine/animation/Animator.h"
#include "engine/core/EventBus.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sensing/DetectionSensor.h"

namespace Vesk::Gameplay {

void CharacterController::Bind(engine::Binder<CharacterController>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(strWinTrigger));
  b.Field(BIND(animator));
  b.Field(BIND(goModel));
  b.Field(BIND(transDamageNumberPos));
  b.Field(BIND(mmfDamage));
  b.Field(BIND(disablePlayerAttackAtStart));
  b.Field(BIND(sensor));
  b.Field(BIND(vfxHalo));
  b.Field(BIND(fltInviTime)).Unit(Seconds).Min(0);
  b.Field(BIND(arrCharacters));
  b.Method(BIND(PlayDamageFeedback));
  b.Method(BIND(LevelComplete));
  b.Method(BIND(LoseGame));
  b.Method(BIND(Continue));
  b.Method(BIND(SetHud));
}

void CharacterController::Awake() {
  instance = this;
  status = GetComponentInParent<CharacterStatusModule>(true);
  playerHUD = GetComponentInChildren<HealthBar>(true);
}

void CharacterController::Start() {
  int index = GameManager::instance ? GameManager::instance->intSelectedCharacter : 0;
  // An index outside the list selects no fighter: the status keeps its own values, and attacks are
  // still permitted below.
  if (index >= 0 && index < static_cast<int>(arrCharacters.size()))
    statusSelectedCharacter = arrCharacters[static_cast<std::size_t>(index)].get();
  if (statusSelectedCharacter) {
    statusSelectedCharacter->gameObject().SetActive(true);
    upgrade = statusSelectedCharacter->GetComponent<CharacterUpgradeModule>();
    if (status) {
      // The copy must come before the health is set, because SetCurrentHealth caps at the current
      // fltHealth. With an old maximum of 100 and a fighter's 150, the reverse order would leave
      // the player at 100.
      status->CopyData(*statusSelectedCharacter);
      // Whichever start runs first, the player begins with the fighter's full health.
      status->SetCurrentHealth(status->fltHealth);
    }
  }
  StartCoroutine(AllowAttackAtEndOfFrame());
}

engine::Routine CharacterController::AllowAttackAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame{};
  // canAttack stays at its false default through the first frame's starts. This assignment
  // overwrites a value set during that frame, so a later switch is the one that holds.
  canAttack = !disablePlayerAttackAtStart;
}

void CharacterController::Update() {
  if (!GameManager::instance || !GameManager::instance->isGamePlay) return;
  if (isRoomComplete)
    TurnModelToWinFacing();
  else if (status && status->isDead)
    LoseGame();
  else if (status)
    safeGround_.Observe(status->transform().position());
  ShowNearestEnemyBar();
}

void CharacterController::TurnModelToWinFacing() {
  if (!goModel || !status) return;
  engine::Transform& model = goModel->transform();
  // Scaling by the frame time keeps the turn rate independent of the frame rate. At a move speed
  // of 5 and a frame of 0.02 s, the step is 10.
  float step = engine::Time::deltaTime() * status->fltMoveSpeed * 100.f;
  model.SetLocalEulerAngles(Module::RotateTowards(model.localEulerAngles(), engine::Vec3(0.f, 180.f, 0.f), step, step));
}

// Only a change of the nearest enemy hides a bar: hiding and showing the same bar every frame
// would deactivate and reactivate its objects each time.
void CharacterController::ShowNearestEnemyBar() {
  Foe* nearest = sensor ? sensor->GetNearestWith<Foe>() : nullptr;
  if (nearest != nearestEnemy.get()) {
    if (nearestEnemy) nearestEnemy->HideHUD();
    nearestEnemy = nearest;
  }
  if (nearestEnemy) nearestEnemy->ShowHUD();
}

void CharacterController::SetHud(bool show) {
  if (playerHUD) playerHUD->gameObject().SetActive(show);
}

void CharacterController::PlayDamageFeedback() {
  if (mmfDamage) mmfDamage->PlayFeedbacks();
}

void CharacterController::LevelComplete() {
  if (animator) animator->SetTrigger(strWinTrigger);
  // Besides starting the turn in Update, this flag stops CharacterRegenModule from healing.
  isRoomComplete = true;
}

void CharacterController::LoseGame() {
  if (GameManager::instance) GameManager::instance->LoseGame();
  engine::EventBus::Raise(PlayerDied{});
}

void CharacterController::Continue() {
  // Invincible before the body is back on its layer, so nothing it still touches kills it again.
  // A second continue restarts the invincible time instead of cutting it short.
  StopCoroutine(invincibility_);
  invincibility_ = StartCoroutine(Invincibility());
  if (GameManager::instance) GameManager::instance->ContinueGame();
  if (!status) return;
  const std::optional<engine::Vec3> spot = safeGround_.SpotFor(status->transform().position());
  status->Revive();
  if (spot) PlaceAt(*spot);
  // Death cut the attack animation short, before the event that ends the attack: ended here, or
  // the fighter would wait for it forever and never punch again.
  if (auto* attack = GetComponentInChildren<AttackCheckerModule>()) attack->CheckTriggerNotReset();
}

// Still, on its feet: the throw of the death blow or the fall must not carry it off again.
void CharacterController::PlaceAt(const engine::Vec3& spot) {
  if (auto* body = status->GetComponent<engine::Rigidbody>()) {
    body->SetPosition(spot);
    body->SetVelocity(engine::Vec3(0.f));
    body->SetAngularVelocity(engine::Vec3(0.f));
  } else {
    status->transform().SetPosition(spot);
  }
}

// A routine stopped by a second Continue leaves isInvi set, and its successor clears it after a
// full wait. With 3 seconds, continues at 0 and 2 s end the protection at 5 s.
engine::Routine CharacterController::Invincibility() {
  engine::Ref<GetHitCheckerModule> intake = GetComponent<GetHitCheckerModule>();
  if (intake) intake->isInvi = true;
  if (vfxHalo) vfxHalo->Play();
  co_await engine::WaitForSeconds{fltInviTime};
  if (intake) intake->isInvi = false;
  if (vfxHalo) vfxHalo->Stop();
}

}  // namespace Vesk::Gameplay
