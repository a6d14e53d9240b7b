#pragma once
// FortuneWheelManager: sells permanent upgrades for gems. A turn costs the wheel's level times the
// base price; the wheel draws a sector by weight (each wins with weight / total), spins to it
// with an eased rotation over four seconds, then raises the sector's event, which grants its
// permanent upgrade and raises the wheel's level.
//
// A paid turn is never lost: the drawn sector is saved together with the payment, and a turn
// whose spin never ended (the scene was left, the app closed or killed) is granted when the
// wheel next starts, at the level the wheel had saved. The turn button stays off until the wheel
// has read its level and priced the turn. A wheel whose weights sum to 0 or less refuses to spin.
//
// The message line tells the player what happened: after a spin the prize (the upgrade's name and
// the level its sector now shows), and for a tap on a turn the gems do not pay for, that they are
// short. The button stays pressable then, only dimmed, so that the tap is heard.
#include <string>
#include <vector>

#include "FortuneWheel/Scripts/FortuneWheelSector.h"
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {
class AbstractUpgradeModule;
}

class FortuneWheelManager : public engine::Component {
  RUMBLE_TYPE(FortuneWheelManager, engine::Component)

 public:
  static constexpr const char* kLevelKey = "Upgrade Level";
  static constexpr const char* kPendingKey = "Wheel Pending Sector";  // index of a paid, ungranted sector
  static constexpr float kSpinSeconds = 4.f;
  static constexpr float kExtraTurns = 1800.f;  // degrees: five full turns past the sector

  engine::Ref<engine::Button> PaidTurnButton;
  engine::Ref<engine::GameObject> Circle;  // rotates about its Z axis
  int TurnCost = 300;                      // gems; replaced when the wheel is created
  bool _isStarted = false;
  std::vector<FortuneWheelSector> Sectors;  // in wheel order
  float _finalAngle = 0.f;                  // degrees
  float _startAngle = 0.f;                  // degrees
  float _currentLerpRotationTime = 0.f;     // seconds
  bool IsPaidTurnEnabled = true;
  int _finalSector = -1;    // index into Sectors of the current spin
  int intUpgradeCost = 50;  // gems per wheel level
  engine::Ref<engine::Label> txtUpgradeCost;
  int intUpgradeLevel = 1;
  engine::Ref<engine::Label> txtMessage;  // the prize or the refusal; may be absent

  void Start() override;
  void Update() override;

  void Initialize();
  void TriggerPermanentUpgrade(int _intID);
  void TurnWheelButtonClick();
  // Leaves the wheel for another scene (its home button); a spin under way stays owed.
  void OpenScene(const std::string& _scene);
  // The angle at which sector `index` of `count` rests, degrees.
  static int SectorAngle(int index, int count) { return (360 / count) * (index + 1); }
  // A weighted draw: every unit of weight is one ticket, so a sector wins with weight / total.
  int DrawSector() const;
  // The sector a draw r in [1, total] falls on.
  int SectorFor(int r) const;
  bool CanSpin() const;  // the weights allow a draw
  int TotalWeight() const;

 private:
  void TurnWheel();
  void TurnWheelForCoins() { TurnWheel(); }
  void ShowTurnButtons();
  void EnableButton(engine::Button* button, bool affordable);
  void DisableButton(engine::Button* button);
  void FinishSpin();
  void Grant(int sector);
  void GrantPendingTurn();
  void SetCircleAngle(float degrees);
  Vesk::Gameplay::AbstractUpgradeModule* ModuleFor(int id) const;
  void ShowPrize(int sector);
  void ShowMessage(const std::string& text);
  bool refusalReported_ = false;
  bool isPriceKnown_ = false;  // Initialize has read the wheel's level and priced the turn
};
