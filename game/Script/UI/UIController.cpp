/*
 * Connects gameplay to the level's screen elements. Awake publishes the instance and subscribes to
 * the event bus; the handlers then pass each event to the combo panel, continue panel, damage
 * numbers, boss bar, speed lines or result object. The other public methods can be called
 * directly, and those for starting play and opening the result scene hand over to the game
 * manager. The screen elements are optional, and a call for one that is not set does nothing.
 */
#include "Script/UI/UIController.h"

#include <string>

#include "Script/Character/CharacterController.h"
#include "Script/Character/Combo.h"
#include "Script/Character/GetHitCheckerModule.h"
#include "Script/Manager/GameManager.h"
#include "Script/Room/EndRoomController.h"
#include "Script/UI/BossHealthBarController.h"
#include "Script/UI/PanelCombo.h"
#include "Script/UI/PanelContinueController.h"
#include "engine/core/EventBus.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Localization.h"
#include "engine/fx/DamageNumberSpawner.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"

namespace Vesk::UI {

void UIController::Bind(engine::Binder<UIController>& b) {
  b.Field(BIND(objResult));
  b.Field(BIND(panelContinue));
  b.Field(BIND(panelCombo));
  b.Field(BIND(damageNumber));
  b.Field(BIND(bossHP));
  b.Field(BIND(btnRemoveAds));
  b.Field(BIND(objSpeedLine));
  b.Field(BIND(eventStartGame));
  b.Field(BIND(movementJoyStick));
  b.Method(BIND(SetStartingMoveHint));
  b.Method(BIND(TriggerStartEventTrigger));
  b.Method(BIND(StartGame));
  b.Method(BIND(SetCurrentLanguage));
  b.Method(BIND(RemoveAds));
  b.Method(BIND(InitButtonRemoveAds));
  b.Method(BIND(ExitGame));
  b.Method(BIND(ShowPanelResult));
  b.Method(BIND(GoToResultScreen));
  b.Method(BIND(SetSpeedLine));
}

// Subscribing here rather than in Start puts the handlers in place before this object's own Start
// work.
void UIController::Awake() {
  instance = this;
  engine::EventBus::Listen(*this, &UIController::OnComboCountChanged);
  engine::EventBus::Listen(*this, &UIController::OnPlayerDied);
  engine::EventBus::Listen(*this, &UIController::OnDamageToShow);
  engine::EventBus::Listen(*this, &UIController::OnComboMusicChanged);
  engine::EventBus::Listen(*this, &UIController::OnBossBarShown);
  engine::EventBus::Listen(*this, &UIController::OnLevelResultDue);
}

void UIController::Start() {
  SetStartingMoveHint();
  // Filled before play starts, so the first hits of a level create no number objects.
  if (damageNumber) damageNumber->Prewarm(damageNumber->intPrewarm);
}

PanelContinueController* UIController::getPanelContinue() const { return panelContinue.get(); }
PanelCombo* UIController::getPanelCombo() const { return panelCombo.get(); }

void UIController::SetStartingMoveHint() {
  if (movementJoyStick) movementJoyStick->SetActive(true);
}

// Plays the start trigger's pointer-down entries as if the player had pressed it. Entries for
// other event types are skipped, and each callback gets event data of its own.
void UIController::TriggerStartEventTrigger() {
  if (!eventStartGame) return;
  for (const engine::EventTriggerEntry& entry : eventStartGame->triggers) {
    if (entry.eventID != engine::EventTriggerType::PointerDown) continue;
    engine::PointerEventData data(engine::EventSystem::current());
    entry.callback.Invoke(data);
  }
}

void UIController::StartGame() {
  if (GameManager::instance) GameManager::instance->StartPlay();
}

// Changes the running language only. Unlike PanelSettingsController::SetLanguage it does not write
// the choice to the settings store.
void UIController::SetCurrentLanguage(int _intLang) {
  auto language = static_cast<engine::SystemLanguage>(_intLang);
  // A control with a wrong number must not switch the game to a language it has no texts for.
  if (!engine::Localization::IsOffered(language)) {
    engine::Log::Warning("UIController: language " + std::to_string(_intLang) + " is not offered");
    return;
  }
  engine::Localization::SetLanguage(language);
}

// Chooses between the normal and critical kinds only; hits on the player take their own path in
// OnDamageToShow.
void UIController::SpawnDamageNumber(const engine::Vec3& _position, float _fltNumber, bool _isCritical) {
  if (damageNumber)
    damageNumber->Spawn(_position, _fltNumber, _isCritical ? engine::DamageKind::Critical : engine::DamageKind::Normal);
}

void UIController::ExitGame() { engine::Application::Quit(); }

void UIController::ShowPanelResult() {
  if (objResult) objResult->SetActive(true);
}

void UIController::GoToResultScreen() {
  if (GameManager::instance) GameManager::instance->OpenResultScene();
}

// The motion is started even when no status is given, which is how the bar can slide out after the
// boss is gone.
void UIController::SetHPBoss(Gameplay::CharacterStatusModule* _status, bool playBackward) {
  if (!bossHP) return;
  bossHP->PlayMotion(playBackward);
  // Without a status the bar keeps the one it had: the sliding-out bar shows the dead boss.
  if (_status) bossHP->SetStatus(_status);
}

void UIController::SetSpeedLine(bool _active) {
  if (objSpeedLine) objSpeedLine->SetActive(_active);
}

// A count of 5 updates the panel and stops at the next check, a count of 1 does neither, and a
// count of 0 goes on to the reset and hide flags.
void UIController::OnComboCountChanged(const Gameplay::ComboCountChanged& combo) {
  PanelCombo* panel = getPanelCombo();
  if (!panel) return;
  // A single hit is not shown.
  if (combo.count >= 2) panel->StartCoroutine(panel->SetLevelCombo(static_cast<float>(combo.count)));
  if (combo.count > 0) return;
  // The two flags are independent: a combo can end with its rank reset, with the panel hidden,
  // with both or with neither. When both are set, the reset comes before the hiding starts.
  if (combo.resetRank) panel->ResetLevel();
  if (combo.hide) panel->StartCoroutine(panel->HideComboNemurator());
}

void UIController::OnPlayerDied(const Gameplay::PlayerDied&) {
  if (PanelContinueController* panel = getPanelContinue()) panel->Show();
}

// A hit on the player is always drawn as ToPlayer, so its critical flag has no effect on the
// number.
void UIController::OnDamageToShow(const Gameplay::DamageToShow& damage) {
  if (damage.toPlayer) {
    if (damageNumber) damageNumber->Spawn(damage.position, damage.amount, engine::DamageKind::ToPlayer);
    return;
  }
  SpawnDamageNumber(damage.position, damage.amount, damage.critical);
}

// The speed lines follow the top rank: a message with topRank set turns them on, and the next one
// without it turns them off.
void UIController::OnComboMusicChanged(const ComboMusicChanged& music) { SetSpeedLine(music.topRank); }

// A null status in the event is passed on as it is and leaves the bar's present status in place.
void UIController::OnBossBarShown(const Gameplay::BossBarShown& bar) { SetHPBoss(bar.status, bar.playBackward); }

// Only shows the result object in this scene; changing to the result scene is left to
// GoToResultScreen.
void UIController::OnLevelResultDue(const Gameplay::LevelResultDue&) { ShowPanelResult(); }

}  // namespace Vesk::UI
