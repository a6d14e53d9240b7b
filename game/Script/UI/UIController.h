#pragma once
// UIController: the hub of a level's heads-up display. The rest of the game reaches the combo
// panel, the continue panel, the result object, the boss bar, the shared damage-number spawner
// and the speed lines through UIController::instance; the level's controls call its operations.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {
class BossHealthBarController;
class CharacterStatusModule;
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
  engine::Ref<engine::GameObject> objSpeedLine;  // optional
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
};

}  // namespace Vesk::UI
