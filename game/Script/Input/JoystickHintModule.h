#pragma once
// JoystickHintModule: teaches steering on a level that asks for it. Until the player has steered,
// the joystick stands at its rest spot with its thumb circling round, from the level's first frame
// (beside the start control) and then while play runs, and goes back there whenever the finger
// lifts; the first drag that steers ends the hint for good (remembered in the settings store under
// strKey). With the finger down the joystick is the player's, as always.
#include <string>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class CharacterMobileJoystickInput;

class JoystickHintModule : public engine::Component {
  RUMBLE_TYPE(JoystickHintModule, engine::Component)

 public:
  engine::Ref<CharacterMobileJoystickInput> joystick;  // left empty: the one on this object
  bool isShowHint = false;                             // this level teaches steering
  engine::Vec2 posRest{0.5f, 0.2f};  // the base's rest spot, fraction of the screen from its bottom-left
  float fltRadius = 0.3f;            // of the thumb's circle, as a share of the joystick's reach
  float fltTurnTime = 1.4f;          // seconds per turn of the thumb
  std::string strKey = "Tip_Steer";  // store flag: the player has steered once

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  bool IsShowing() const { return isShowing_; }

 private:
  void Finish();
  void Pose();

  bool isDone_ = false;
  bool isShowing_ = false;
  bool hasPlayed_ = false;  // play has run since the level loaded
  float turn_ = 0.f;        // seconds into the thumb's turn
};

}  // namespace Vesk::Gameplay
