// Clip events and state behaviours of the Animator.
#include <gtest/gtest.h>

#include "AnimationFixture.h"

using namespace animtest;

namespace {

// One looping state of 1 s with an event half-way and one at its start.
const char* kLoop = R"({
  "states": [{"name": "Walk", "loop": true, "clip": {"length": 1, "events": [
      {"time": 0.5, "method": "OnHit"}, {"time": 0, "method": "Say", "arg": "step"}]}}]
})";

// Joins the shared animation fixture, which is a plain class, to ::testing::Test. gtest builds a
// new fixture object for each test, with the AnimationTest part constructed before the gtest part
// and destroyed after it.
struct AnimatorEventTest : AnimationTest, ::testing::Test {};

TEST_F(AnimatorEventTest, AnEventFiresOncePerLoopAtItsTime) {
  Animated(kLoop);
  Frames(1, 0.25f);
  EXPECT_EQ(sink->Count("OnHit"), 0);
  Frames(1, 0.25f);  // reaches 0.5 exactly
  EXPECT_EQ(sink->Count("OnHit"), 1);
  Frames(1, 0.25f);  // the frame starting on the event does not fire it again
  EXPECT_EQ(sink->Count("OnHit"), 1);
  // Five frames go from 0.75 to 2.0 s, which passes the mark at 1.5 once; the next one, at 2.5, is
  // not reached.
  Frames(5, 0.25f);  // through 2.0 s
  EXPECT_EQ(sink->Count("OnHit"), 2);
}

TEST_F(AnimatorEventTest, AnEventAtZeroFiresOnEntryAndAtEveryLoop) {
  Animated(kLoop);
  Frames(1, 0.25f);
  EXPECT_EQ(sink->Count("Say step"), 1);
  Frames(3, 0.25f);  // 1.0 s: the second loop begins
  EXPECT_EQ(sink->Count("Say step"), 2);
}

TEST_F(AnimatorEventTest, AFrameThatJumpsPastEventsFiresEachOncePerLoopCrossed) {
  Animated(kLoop);
  Frames(1, 0.75f);  // jumps over 0.5 in one frame
  EXPECT_EQ(sink->Count("OnHit"), 1);
  // Event times repeat at 0.5 plus whole loops, so what counts is the span the frame covers and
  // not where in the loop it ends.
  Frames(1, 2.f);  // 0.75 to 2.75 crosses 1.5 and 2.5
  EXPECT_EQ(sink->Count("OnHit"), 3);
  EXPECT_EQ(sink->calls.size(), 6u);  // and "step" at 0, 1 and 2
}

TEST_F(AnimatorEventTest, AHugeFrameFiresAtMostTheCappedNumberOfLoops) {
  Animated(kLoop);
  Frames(1, 0.25f);
  // Drops the "Say step" recorded on entry, so that the list holds nothing but the calls of the
  // huge frame.
  sink->calls.clear();
  // The jump from 0.25 to 100.25 s passes the 0.5 mark 100 times. The cap bounds the work of one
  // frame after a long stall, at the price of dropped events.
  Frames(1, 100.f);
  EXPECT_EQ(sink->Count("OnHit"), engine::Animator::kMaxEventLoopsPerFrame);
}

TEST_F(AnimatorEventTest, ANonLoopingClipFiresItsEventsOnlyOnce) {
  auto& a = Animated(R"({"states": [{"name": "Punch", "clip": {"length": 0.5, "events": [
      {"time": 0.25, "method": "ActivateTrigger", "arg": 1}, {"time": 0.5, "method": "OnHit"}]}}]})");
  Frames(1, 3.f);  // far past the end in one frame
  // Comparing the whole list checks the order too: by event time, with the event that sits exactly
  // on the clip's end still included.
  EXPECT_EQ(sink->calls, (std::vector<std::string>{"ActivateTrigger 1", "OnHit"}));
  // Another 5 s pass and the normalized time keeps growing, but a clip that does not loop has no
  // second pass to fire from.
  Frames(10, 0.5f);
  EXPECT_EQ(sink->calls.size(), 2u);
  EXPECT_GT(a.GetNormalizedTime(), 1.f);
}

TEST_F(AnimatorEventTest, EventsReachEveryComponentWithTheMethodAndStopWhenTheStateChanges) {
  auto& a = Animated(R"({"parameters": [{"name": "Go", "type": "trigger"}],
    "states": [{"name": "A", "clip": {"length": 1, "events": [{"time": 0.1, "method": "OnHit"},
                                                              {"time": 0.2, "method": "Say", "arg": "late"}]}},
               {"name": "B"}],
    "transitions": [{"from": "A", "to": "B", "conditions": [{"param": "Go"}]}]})");
  // A second receiver on the same object: the event must go to both components, not just to the
  // first that has the method.
  auto& second = a.gameObject().AddComponent<EventSink>();
  Frames(1, 0.15f);
  EXPECT_EQ(sink->Count("OnHit"), 1);
  EXPECT_EQ(second.Count("OnHit"), 1);
  // Playing the state it is already in restarts it at 0. The next frame therefore ends at 0.15
  // again; without the restart it would run from 0.15 to 0.30 and fire "late" at 0.2.
  a.Play("A");
  Frames(1, 0.15f);
  a.Play("B");  // leaves A before its second event
  Frames(1, 0.15f);
  EXPECT_EQ(sink->Count("Say late"), 0);
}

// An event handler that switches the animator's state from inside the event.
class Switcher : public engine::Component {
  RUMBLE_TYPE(Switcher, engine::Component)

 public:
  // Runs while the animator is still working through the events of the frame, so the state changes
  // under that loop.
  void OnHit() { GetComponent<engine::Animator>()->Play("B"); }
};

void Switcher::Bind(engine::Binder<Switcher>& b) { b.Method(BIND(OnHit)); }

TEST_F(AnimatorEventTest, AnEventThatSwitchesTheStateEndsTheEventsOfTheOldOne) {
  engine::TypeRegistry::Get().Register<Switcher>();
  auto& go = engine::GameObject::Create("S");
  // The single 0.5 s frame covers both events of A. OnHit at 0.1 reaches the Switcher, which moves
  // to B, and the event at 0.2 must then be dropped although its time has also been passed.
  go.AddComponent<Switcher>();
  auto& sinkHere = go.AddComponent<EventSink>();
  auto& a = go.AddComponent<engine::Animator>();
  a.SetController(Controller(R"({"states": [
      {"name": "A", "clip": {"length": 1, "events": [{"time": 0.1, "method": "OnHit"}, {"time": 0.2, "method": "Say", "arg": "x"}]}},
      {"name": "B", "loop": true}]})"));
  Frames(1, 0.5f);
  EXPECT_TRUE(a.IsInState("B"));
  EXPECT_EQ(sinkHere.Count("Say x"), 0);
}

// Idle names its behaviour alone and keeps the default field value, seen below as 7. Punch uses
// the object form to give its own instance intValue 3, so Variant tells which state was entered
// last.
const char* kWithBehaviour = R"({
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Variant", "type": "int"}],
  "states": [{"name": "Idle", "behaviours": ["PickVariant"]},
             {"name": "Punch", "clip": {"length": 0.5},
              "behaviours": [{"type": "PickVariant", "fields": {"intValue": 3}}]}],
  "transitions": [{"from": "Idle", "to": "Punch", "conditions": [{"param": "Attack"}]},
                  {"from": "Punch", "to": "Idle", "exitTime": 1}]
})";

TEST_F(AnimatorEventTest, AStateBehaviourRunsWhenItsStateIsEntered) {
  auto& a = Animated(kWithBehaviour);
  // Setting the controller does not enter a state yet: Variant still has its default of 0.
  EXPECT_EQ(a.GetInteger("Variant"), 0);
  Frames(1);  // the default state is entered on the first frame
  EXPECT_EQ(a.GetInteger("Variant"), 7);
  a.SetTrigger("Attack");
  Frames(1);
  EXPECT_EQ(a.GetInteger("Variant"), 3);  // the Punch state's own field value
  // Long enough to play out the 0.5 s of Punch and leave through its exit time; entering Idle
  // again runs its behaviour a second time and brings the 7 back.
  Frames(6);
  ASSERT_TRUE(a.IsInState("Idle"));
  EXPECT_EQ(a.GetInteger("Variant"), 7);
}

// Counts entries per behaviour instance through the parameter it writes.
class CountingPick : public PickVariant {
 public:
  RUMBLE_RECORD(CountingPick)
  void OnStateEnter(engine::Animator& a, const engine::StateInfo& info) override {
    ++entered;
    // Packs two facts into one number: the tens come from the field and the units from the entry
    // count, so intValue 4 on the second entry gives 42. This reads cleanly for fewer than ten
    // entries.
    a.SetInteger(strParameterName, intValue * 10 + entered);
    lastState = info.name;
  }
  std::string lastState;
};

// Binding intValue lets the "fields" object in the controller text set it.
void CountingPick::Bind(engine::Binder<CountingPick>& b) { b.Field(BIND(intValue)); }

TEST_F(AnimatorEventTest, EachAnimatorHasItsOwnBehaviourInstances) {
  // Must come before the controller text is read, since that text refers to the behaviour by its
  // type name.
  engine::RegisterStateBehaviour<CountingPick>(engine::TypeRegistry::Get());
  const char* text = R"({"parameters": [{"name": "Variant", "type": "int"}],
    "states": [{"name": "Spin", "loop": true, "behaviours": [{"type": "CountingPick", "fields": {"intValue": 4}}]}]})";
  auto controller = Controller(text);
  auto& one = Animated(text);
  // Both animators get the same controller object. If behaviour instances lived in it, the first
  // frame would count two entries and the later Play a third, giving 43 instead of 42.
  one.SetController(controller);
  auto& two = Animated(text, "Two");
  two.SetController(controller);
  Frames(1);
  // Re-enters the current state for this animator alone, so its count goes to 2 while the other
  // stays at 1.
  one.Play("Spin");
  Frames(1);
  EXPECT_EQ(one.GetInteger("Variant"), 42);
  EXPECT_EQ(two.GetInteger("Variant"), 41);
}

TEST_F(AnimatorEventTest, ClipKeysMoveANamedChild) {
  auto& a = Animated(R"({"states": [{"name": "Swing", "clip": {"tracks": [
      {"path": "Model/ArmL", "position": [[0, [0, 0, 0]], [1, [0, 2, 0]]],
       "rotation": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}]}}]})");
  // The children are made after the animator got its controller, so the track's path has to be
  // looked up later than that.
  auto& model = engine::GameObject::Create("Model", &a.transform());
  auto& arm = engine::GameObject::Create("ArmL", &model.transform());
  arm.transform().SetLocalScale(engine::Vec3(3.f));
  // At 0.5 s, half-way between the keys at 0 and 1, the height is 1 of 2 and the turn 45 of 90
  // degrees. Model is just a step on the path and must stay where it is.
  Frames(2, 0.25f);
  EXPECT_NEAR(arm.transform().localPosition().y, 1.f, 1e-5f);
  EXPECT_NEAR(arm.transform().localEulerAngles().y, 45.f, 1e-3f);
  EXPECT_FLOAT_EQ(arm.transform().localScale().x, 3.f) << "scale is not keyed";
  EXPECT_FLOAT_EQ(model.transform().localPosition().y, 0.f);
  Frames(4, 0.25f);  // past the end of the clip: it holds its last pose
  EXPECT_NEAR(arm.transform().localPosition().y, 2.f, 1e-5f);
}

TEST_F(AnimatorEventTest, AKeyedPartThatIsMissingWarnsOnce) {
  Animated(R"({"states": [{"name": "Swing", "loop": true, "clip": {"tracks": [
      {"path": "Model/Tail", "position": [[0, [0, 0, 0]], [1, [0, 2, 0]]]}]}}]})");
  // Each of the five frames would pose the missing part, yet the warning comes once and the
  // animator goes on.
  Frames(5, 0.25f);
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
