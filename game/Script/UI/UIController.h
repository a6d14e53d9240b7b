#pragma once
// UIController: the hub of a level's heads-up display. It hears what happens in the fight (the
// combo count, the player's death, damage on enemies, the combo music) and passes it to the combo
// panel, the continue panel, the shared damage-number spawner and the speed lines; the level's
// controls call its operations, and other screens reach it through UIController::instance.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk {
struct ComboMusicChanged;
}  // namespace Vesk

namespace Vesk::Gameplay {
class BossHealthBarController;
class CharacterStatusModule;
struct BossBarShown;
struct ComboCountChanged;
struct DamageToShow;
struct LevelResultDue;
struct PlayerDied;
}  // namespace Vesk::Gameplay

namespace Vesk::UI {

class PanelCombo;
class PanelContinueController;

class UIController : public engine::Component {
  RUMBLE_TYPE(UIController, engine::Component)

 public:
  engine::Ref<engine::GameObject> objResult;
  engine::Ref<PanelContinueController> panelContinue;
  engine::Ref<PanelCombo> panelCombo;
  engine::Ref<engine::DamageNumberSpawner> damageNumber;
  engine::Ref<Gameplay::BossHealthBarController> bossHP;
  engine::Ref<engine::Button> btnRemoveAds;
  engine::Ref<engine::GameObject> objSpeedLine;      // optional
  engine::Ref<engine::EventTrigger> eventStartGame;  // optional
  engine::Ref<engine::GameObject> movementJoyStick;
  static inline engine::PerRuntime<UIController> instance;

  void Awake() override;
  void Start() override;

  PanelContinueController* getPanelContinue() const;
  PanelCombo* getPanelCombo() const;
  void SetStartingMoveHint();
  void TriggerStartEventTrigger();
  void StartGame();
  void SetCurrentLanguage(int _intLang);
  void SpawnDamageNumber(const engine::Vec3& _position, float _fltNumber, bool _isCritical = false);
  void RemoveAds() {}
  void InitButtonRemoveAds() {}
  void ExitGame();
  void ShowPanelResult();
  void GoToResultScreen();
  void SetHPBoss(Gameplay::CharacterStatusModule* _status, bool playBackward);
  void SetSpeedLine(bool _active);

 private:
  void OnComboCountChanged(const Gameplay::ComboCountChanged& combo);
  void OnPlayerDied(const Gameplay::PlayerDied&);
  void OnDamageToShow(const Gameplay::DamageToShow& damage);
  void OnComboMusicChanged(const ComboMusicChanged& music);
  void OnBossBarShown(const Gameplay::BossBarShown& bar);
  void OnLevelResultDue(const Gameplay::LevelResultDue&);
};

}  // namespace Vesk::UI
