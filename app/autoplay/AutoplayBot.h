#pragma once
// AutoplayBot: plays a level as a thumb would, from what each frame showed. It taps the start
// control, holds the floating joystick and drags it toward the nearest standing enemy (through a
// room's guide ring first), steps off warning patches, traps and shots' paths, walks into the
// power-up it likes best once a room is clear (punching a reshuffle slot first when it can pay and
// nothing it wants much is offered), and on death pays for a continue when the button can be
// pressed. An enemy that keeps up a warning patch around itself for long is punched from inside it. Its only hands are
// the Finger; its only randomness is its own seeded stream, so one seed plays the same game every time.
// The expert sees and steers within a frame; the casual one plays through a CasualSkill's limits.
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "CasualSkill.h"
#include "Finger.h"
#include "Sight.h"
#include "SteeringPlanner.h"

namespace rumble::autoplay {

enum class Outcome { Playing, Won, Lost };

class AutoplayBot {
 public:
  static constexpr float kDragPixels = 80.f;   // how far the thumb pushes the stick
  static constexpr int kPanelReadFrames = 45;  // frames a panel is looked at before it is answered
  static constexpr float kPunchReach = 1.2f;   // world units from an enemy where the fighter stops

  explicit AutoplayBot(std::uint32_t seed, Skill skill = Skill::Expert);

  // The input of the coming frame, from what the last one showed.
  void Act(const Sight& sight);
  Outcome outcome() const { return outcome_; }
  int continuesUsed() const { return continues_; }  // continues paid for

  // The bot's liking of a power-up: lower is better; a heal is best when health runs low.
  static int Preference(const std::string& powerUp, float healthRatio);

 private:
  void AnswerContinue(const Sight& sight);
  void NoteContinuePaid(const Sight& sight);
  void Tap(engine::Vec2 at);
  bool Tapping();
  void Steer(const Sight& sight);
  std::optional<Goal> ChooseGoal(const Sight& sight);
  std::optional<Goal> SlotGoal(const Sight& sight, int bestOffered);
  std::optional<Goal> WalkThroughPickup(const Sight& sight);
  static const SeenPickup* BestPickup(const std::vector<SeenPickup>& pickups, float healthRatio);
  engine::Vec2 Unstick(const Sight& sight, const std::optional<Goal>& goal, engine::Vec2 direction);
  engine::Vec2 Anchor() const;
  Sight Braved(const Sight& sight, const std::optional<Goal>& goal);

  std::mt19937 random_;
  std::optional<CasualSkill> casual_;
  Finger finger_;
  SteeringPlanner planner_;
  Outcome outcome_ = Outcome::Playing;
  int continues_ = 0;
  int startDelay_ = 0;   // frames the thumb waits before tapping start
  int panelFrames_ = 0;  // frames the continue offer has shown
  bool continueTapped_ = false;
  int gemsAtTap_ = 0;  // the gem count when the continue was tapped
  std::optional<engine::Vec2> tapAt_;
  int tapStep_ = 0;
  engine::Vec2 anchorJitter_{0.f};

  std::set<const void*> slotsDone_;
  const void* slotTarget_ = nullptr;
  int slotPrice_ = 0;
  int slotFrames_ = 0;
  std::vector<engine::Vec2> guidesVisited_;
  int waitedFrames_ = 0;  // frames a cleared room has shown only the next room's idle enemies

  engine::Vec2 stuckFrom_{0.f};
  int stuckFrames_ = 0;
  engine::Vec2 detour_{0.f};
  int detourFrames_ = 0;

  int heldOffFrames_ = 0;  // frames an enemy's own standing patch has kept the fighter from it
  int braveFrames_ = 0;    // frames left of walking through that patch to punch
};

}  // namespace rumble::autoplay
