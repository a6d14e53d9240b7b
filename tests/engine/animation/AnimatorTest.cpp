/*
 * Steps an Animator through small controllers written as JSON and checks its state, clip time and
 * parameters after each step. A test builds an object with Animated, sets parameters, advances
 * with Frames and reads the result. Parameters only take effect on the next frame, while Play and
 * enabling act at once. The expected numbers rest on the order within a frame: a transition is
 * decided first, then the state it leads to plays that frame's time. Tests that count time use
 * steps of 0.125 or 0.25 s, which add up exactly in binary.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AnimationFixture.h"

using namespace animtest;

namespace {

// Idle loops for 1 s; Punch plays 0.5 s once and goes back to Idle when it ends.
const char* kFighter = R"({
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Hit", "type": "trigger"},
                 {"name": "Dead", "type": "bool"}, {"name": "Variant", "type": "int", "default": 0}],
  "defaultState": "Idle",
  "states": [{"name": "Idle", "clip": "Idle", "loop": true},
             {"name": "Punch", "clip": "Punch"},
             {"name": "Flinch", "clip": "Punch"},
             {"name": "Death", "clip": "Punch"}],
  "transitions": [{"from": "Idle", "to": "Punch", "conditions": [{"param": "Attack"}]},
                  {"from": "Punch", "to": "Idle", "exitTime": 1},
                  {"from": "Flinch", "to": "Idle", "exitTime": 1},
                  {"from": "Any State", "to": "Flinch", "conditions": [{"param": "Hit"}]},
                  {"from": "Any State", "to": "Death", "conditions": [{"param": "Dead", "value": true}]}],
  "clips": {"Idle": {"length": 1, "events": [{"time": 0.5, "method": "OnHit"}]},
            "Punch": {"length": 0.5, "events": [{"time": 0.25, "method": "ActivateTrigger", "arg": 1}]}}
})";

// The AnimationTest base registers EventSink before a test body runs. The controller below needs
// that, since loading rejects an event whose method no registered type has.
struct AnimatorTest : AnimationTest, ::testing::Test {};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndTakesATriggerInTheSameFrame) {
  auto& a = Animated(kFighter);
  // The default state is entered as soon as the controller is set, before any frame.
  EXPECT_EQ(a.GetCurrentStateName(), "Idle");
  a.SetTrigger("Attack");
  Frames(1, 0.125f);
  EXPECT_TRUE(a.IsInState("Punch"));
  // 0.125 s of the 0.5 s clip is a quarter.
  EXPECT_FLOAT_EQ(a.GetNormalizedTime(), 0.25f);  // the new state played the frame's 0.125 s
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionThatUsesIt) {
  auto& a = Animated(kFighter);
  a.SetTrigger("Attack");
  a.SetTrigger("Attack");  // setting it twice is still one trigger
  Frames(1, 0.125f);
  ASSERT_TRUE(a.IsInState("Punch"));
  // Punch already stands at 0.125 s. Three frames bring it to 0.5 s, and the fourth finds the exit
  // time reached and moves to Idle.
  Frames(4, 0.125f);  // Punch reaches its end, the exit time takes it back
  EXPECT_TRUE(a.IsInState("Idle"));
  Frames(10, 0.125f);
  EXPECT_TRUE(a.IsInState("Idle")) << "a consumed trigger must not punch again";
}

// A trigger outlives states that have no use for it: Attack, set during Punch, is still there when
// Idle comes round again.
TEST_F(AnimatorTest, ATriggerSetWhereNothingTestsItWaitsForATransitionThatDoes) {
  auto& a = Animated(kFighter);
  a.SetTrigger("Attack");
  Frames(1, 0.125f);
  a.SetTrigger("Attack");  // Punch has no transition on Attack: the trigger stays set
  // Three frames finish Punch and the fourth returns to Idle. That frame does not go on to take
  // Attack as well, which is why one more is needed below.
  Frames(4, 0.125f);
  ASSERT_TRUE(a.IsInState("Idle"));
  Frames(1, 0.125f);
  EXPECT_TRUE(a.IsInState("Punch"));
  a.ResetTrigger("Attack");
  // Punch ends after three of these frames and Idle begins on the fourth. An Attack still set
  // would start Punch again on the fifth, and the sixth would still be in it.
  Frames(6, 0.125f);
  EXPECT_TRUE(a.IsInState("Idle"));
}

// Reaching the exit time and leaving are one frame apart: the frame that ends the clip still
// belongs to Punch, and the next one moves on before playing any time.
TEST_F(AnimatorTest, ExitTimeWaitsForTheNormalizedTime) {
  auto& a = Animated(kFighter);
  a.SetTrigger("Attack");
  Frames(4, 0.125f);  // 0.5 s of a 0.5 s clip
  EXPECT_TRUE(a.IsInState("Punch"));
  EXPECT_FLOAT_EQ(a.GetNormalizedTime(), 1.f);
  Frames(1, 0.125f);
  EXPECT_TRUE(a.IsInState("Idle"));
}

TEST_F(AnimatorTest, NormalizedTimeKeepsGrowingPastOne) {
  auto& a = Animated(kFighter);
  Frames(10, 0.25f);
  EXPECT_TRUE(a.IsInState("Idle"));
  EXPECT_FLOAT_EQ(a.GetNormalizedTime(), 2.5f);
  a.speed = 2.f;
  // Speed scales the frame's time: 0.25 s at speed 2 adds 0.5.
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(a.GetNormalizedTime(), 3.f);
}

// Hit leads to Flinch from Idle and from Punch, though neither lists such a transition itself.
TEST_F(AnimatorTest, AnyStateTransitionsLeaveEveryState) {
  auto& a = Animated(kFighter);
  a.SetTrigger("Hit");
  Frames(1, 0.125f);
  EXPECT_TRUE(a.IsInState("Flinch"));
  // Flinch shares Punch's 0.5 s clip, so three frames finish it, the fourth returns to Idle and
  // the fifth stays there.
  Frames(5, 0.125f);
  ASSERT_TRUE(a.IsInState("Idle"));
  a.SetTrigger("Attack");
  Frames(1, 0.125f);
  ASSERT_TRUE(a.IsInState("Punch"));
  a.SetTrigger("Hit");
  // Punch is only a quarter through here; the transition has no exit time and does not wait for
  // the clip to end.
  Frames(1, 0.125f);
  EXPECT_TRUE(a.IsInState("Flinch"));
}

// Unlike a trigger, a bool is not used up, so the condition for Death holds on every frame while
// Death is already playing.
TEST_F(AnimatorTest, AnAnyStateTransitionDoesNotRestartTheStateItLeadsTo) {
  auto& a = Animated(kFighter);
  a.SetBool("Dead", true);
  Frames(1, 0.125f);
  ASSERT_TRUE(a.IsInState("Death"));
  Frames(3, 0.125f);
  EXPECT_TRUE(a.IsInState("Death"));
  // Four frames of 0.125 s fill the 0.5 s clip. Entering again each frame would hold the time at
  // 0.25.
  EXPECT_FLOAT_EQ(a.GetNormalizedTime(), 1.f) << "the held bool must not re-enter Death every frame";
}

// One comparison to try. `param` and `condition` are JSON objects pasted into a two-state
// controller, and `set` runs once that controller is on the animator, so it overrides the declared
// default.
struct ConditionCase {
  const char* name;
  const char* param;      // declaration
  const char* condition;  // the transition's one condition
  std::function<void(engine::Animator&)> set;
  // Whether a single frame must take the animator from A to B.
  bool moves;
};

TEST_F(AnimatorTest, ConditionsCompareParameters) {
  using A = engine::Animator;
  // Rows that move and declare a default start from a value that fails the condition, such as 5
  // for "< 0", so the move proves that the set value was read. The row setting 2 against "> 2"
  // fixes the comparison as strict.
  const std::vector<ConditionCase> cases = {
      {"bool true", R"({"name": "P", "type": "bool"})", R"({"param": "P", "value": true})",
       [](A& a) { a.SetBool("P", true); }, true},
      {"bool true unset", R"({"name": "P", "type": "bool"})", R"({"param": "P", "value": true})", [](A&) {}, false},
      {"bool false", R"({"name": "P", "type": "bool", "default": true})", R"({"param": "P", "value": false})",
       [](A& a) { a.SetBool("P", false); }, true},
      {"int ==", R"({"name": "P", "type": "int"})", R"({"param": "P", "op": "==", "value": 2})",
       [](A& a) { a.SetInteger("P", 2); }, true},
      {"int == other", R"({"name": "P", "type": "int"})", R"({"param": "P", "op": "==", "value": 2})",
       [](A& a) { a.SetInteger("P", 3); }, false},
      {"int !=", R"({"name": "P", "type": "int", "default": 2})", R"({"param": "P", "op": "!=", "value": 2})",
       [](A& a) { a.SetInteger("P", 1); }, true},
      {"int != same", R"({"name": "P", "type": "int"})", R"({"param": "P", "op": "!=", "value": 2})",
       [](A& a) { a.SetInteger("P", 2); }, false},
      {"int >", R"({"name": "P", "type": "int"})", R"({"param": "P", "op": ">", "value": 2})",
       [](A& a) { a.SetInteger("P", 3); }, true},
      {"int > equal", R"({"name": "P", "type": "int"})", R"({"param": "P", "op": ">", "value": 2})",
       [](A& a) { a.SetInteger("P", 2); }, false},
      {"int <", R"({"name": "P", "type": "int", "default": 5})", R"({"param": "P", "op": "<", "value": 0})",
       [](A& a) { a.SetInteger("P", -1); }, true},
      {"float >", R"({"name": "P", "type": "float"})", R"({"param": "P", "op": ">", "value": 0.5})",
       [](A& a) { a.SetFloat("P", 0.75f); }, true},
      {"float > below", R"({"name": "P", "type": "float"})", R"({"param": "P", "op": ">", "value": 0.5})",
       [](A& a) { a.SetFloat("P", 0.25f); }, false},
      {"float <", R"({"name": "P", "type": "float", "default": 1})", R"({"param": "P", "op": "<", "value": 0.5})",
       [](A& a) { a.SetFloat("P", 0.25f); }, true},
  };
  for (const auto& c : cases) {
    const std::string text = std::string(R"({"parameters": [)") + c.param +
                             R"(], "states": [{"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "B", "conditions": [)" +
                             c.condition + "]}]}";
    // Each case adds another object to the same runtime. Earlier ones keep ticking, but parameters
    // belong to one animator, so cases do not affect each other.
    auto& a = Animated(text);
    c.set(a);
    Frames(1);
    EXPECT_EQ(a.IsInState("B"), c.moves) << c.name;
  }
}

// A transition that fails on one condition must leave its trigger set, or Go would be lost before
// Ready turns true.
TEST_F(AnimatorTest, AllConditionsOfATransitionMustHold) {
  auto& a = Animated(R"({"parameters": [{"name": "Go", "type": "trigger"}, {"name": "Ready", "type": "bool"}],
    "states": [{"name": "A"}, {"name": "B"}],
    "transitions": [{"from": "A", "to": "B", "conditions": [{"param": "Go"}, {"param": "Ready", "value": true}]}]})");
  a.SetTrigger("Go");
  Frames(2);
  EXPECT_TRUE(a.IsInState("A"));
  a.SetBool("Ready", true);  // the trigger waited, unconsumed
  Frames(1);
  EXPECT_TRUE(a.IsInState("B"));
}

// Warnings are counted by name within one animator, whichever call used the name: "Jump" as
// trigger and as integer gives one, "Attack" as a bool the second, and the state "Nowhere" the
// third.
TEST_F(AnimatorTest, UnknownNamesWarnOncePerNameAndChangeNothing) {
  auto& a = Animated(kFighter);
  a.SetTrigger("Jump");
  a.SetTrigger("Jump");
  a.SetInteger("Jump", 3);
  a.SetBool("Attack", true);  // a trigger, not a bool
  a.SetBool("Attack", true);
  a.Play("Nowhere");
  EXPECT_EQ(warnings.size(), 3u);
  // An unknown parameter reads as false.
  EXPECT_FALSE(a.GetBool("Jump"));  // already warned about
  EXPECT_EQ(warnings.size(), 3u);
  Frames(2);
  // SetBool on the trigger must not have set it; otherwise Punch would be playing 0.2 s into its
  // clip.
  EXPECT_TRUE(a.IsInState("Idle"));
  // Another animator warns on its own.
  auto& b = Animated(kFighter, "Other");
  b.SetTrigger("Jump");
  EXPECT_EQ(warnings.size(), 4u);
}

// Values read back at once, with no frame in between. Names are case-sensitive, and HasParameter
// finds triggers too.
TEST_F(AnimatorTest, ParametersReadBackWhatWasSet) {
  auto& a = Animated(kFighter);
  EXPECT_EQ(a.GetInteger("Variant"), 0);
  a.SetInteger("Variant", -4);
  a.SetBool("Dead", true);
  EXPECT_EQ(a.GetInteger("Variant"), -4);
  EXPECT_TRUE(a.GetBool("Dead"));
  EXPECT_TRUE(a.HasParameter("Attack"));
  EXPECT_FALSE(a.HasParameter("attack"));
}

// Play needs no transition and no frame: it leaves Idle at 0.75 s and puts Punch at time 0
// immediately.
TEST_F(AnimatorTest, PlaySwitchesAtOnceFromTheStart) {
  auto& a = Animated(kFighter);
  Frames(3, 0.25f);
  a.Play("Punch");
  EXPECT_TRUE(a.IsInState("Punch"));
  EXPECT_FLOAT_EQ(a.GetNormalizedTime(), 0.f);
  Frames(1, 0.125f);
  EXPECT_FLOAT_EQ(a.GetNormalizedTime(), 0.25f);
}

// Disabling freezes state and time; enabling does not resume them but enters the default state
// again.
TEST_F(AnimatorTest, ADisabledAnimatorStandsStillAndStartsOverWhenEnabled) {
  auto& a = Animated(kFighter);
  a.SetTrigger("Attack");
  Frames(1, 0.125f);
  a.SetEnabled(false);
  // Ten frames would be more than enough to finish Punch if the animator were still running.
  Frames(10, 0.125f);
  EXPECT_TRUE(a.IsInState("Punch"));
  EXPECT_FLOAT_EQ(a.GetNormalizedTime(), 0.25f);
  a.SetEnabled(true);
  // Checked before any frame, so the restart happens in SetEnabled itself.
  EXPECT_TRUE(a.IsInState("Idle"));
  a.gameObject().SetActive(false);
  a.gameObject().SetActive(true);
  Frames(1, 0.25f);
  EXPECT_TRUE(a.IsInState("Idle"));
}

}  // namespace
