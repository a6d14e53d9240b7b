#pragma once
// CharacterController: the root of the player in a level scene and its single point of contact
// (CharacterController::instance). It picks the fighter and copies its statistics at start, hands
// over to the continue offer when the player dies, revives with a short invincibility on safe
// ground (the last floor it stood on clear of kill volumes, or a guide point) after a paid
// continue, shows the nearest enemy's bar and holds the two permissions rooms switch.
#include <string>
#include <vector>

#include "Script/Character/SafeGround.h"
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

// Raised when the player's death has stopped play; the continue offer opens on it.
struct PlayerDied {};

class CharacterStatusModule;
class CharacterUpgradeModule;
class Foe;
class HealthBar;

class CharacterController : public engine::Component {
  RUMBLE_TYPE(CharacterController, engine::Component)

 public:
  // Designer values.
  std::string strWinTrigger = "Win";
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> goModel;
  engine::Ref<engine::Transform> transDamageNumberPos;
  engine::Ref<engine::FeedbackPlayer> mmfDamage;
  bool disablePlayerAttackAtStart = false;
  engine::Ref<engine::DetectionSensor> sensor;  // finds the nearest enemy
  engine::Ref<engine::ParticleSystem> vfxHalo;
  float fltInviTime = 3.f;                                        // seconds of invincibility after a continue
  std::vector<engine::Ref<CharacterStatusModule>> arrCharacters;  // selectable fighters

  bool isRoomComplete = false;  // the level's end room is complete
  static inline engine::PerRuntime<CharacterController> instance;
  engine::Ref<CharacterStatusModule> status;
  engine::Ref<CharacterUpgradeModule> upgrade;
  bool canAttack = false;
  bool canSkill = false;
  engine::Ref<Foe> nearestEnemy;
  engine::Ref<HealthBar> playerHUD;
  engine::Ref<CharacterStatusModule> statusSelectedCharacter;

  void Awake() override;
  void Start() override;
  void Update() override;

  engine::Transform* TransDamageNumber() const { return transDamageNumberPos.get(); }
  void SetHud(bool show);
  void PlayDamageFeedback();
  void LevelComplete();
  void LoseGame();
  void Continue();

 private:
  engine::Routine AllowAttackAtEndOfFrame();
  engine::Routine Invincibility();
  void PlaceAt(const engine::Vec3& spot);
  engine::RoutineHandle invincibility_;
  SafeGround safeGround_;
  void TurnModelToWinFacing();
  void ShowNearestEnemyBar();
};

}  // namespace Vesk::Gameplay
