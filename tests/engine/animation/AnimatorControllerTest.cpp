// Reading controllers: from JSON, from content/animators, and as an Animator's scene field.
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "engine/core/TempContent.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneManager.h"

using namespace animtest;

namespace {

// One row of the error table: a controller with a single mistake in it, and the fragments its load
// error must contain. `why` appears only in the test's failure output.
struct BadController {
  const char* why;
  const char* json;
  // Every fragment must appear somewhere in the message; their order and the words between them
  // are left open, so rewording a message breaks a row only when a fragment itself changes.
  std::vector<const char*> mentions;  // what the message must name
};

// The AnimationTest base registers EventSink and PickVariant, which the rows name. Without them a
// row would fail on an unknown method or behaviour instead of the mistake it is there to show.
struct ControllerErrorTest : AnimationTest, ::testing::Test {};

// Feeds each broken controller to the loader and checks the text of the LoadError. The JSON in a
// row must still be well formed, because Controller parses it before the loader sees it.
TEST_F(ControllerErrorTest, ErrorsNameTheFileAndThePlaceInIt) {
  // Apart from its one mistake a row should be valid, so the error can only come from that
  // mistake. The timing rows show the rules in numbers: a key at 0.2 s may not follow one at 0.5
  // s, and an event at 0.7 s does not fit a clip of 0.5 s.
  const std::vector<BadController> cases = {
      {"unknown behaviour",
       R"({"states": [{"name": "Idle"}, {"name": "Punch", "behaviours": ["Nope"]}]})",
       {"state 'Punch'", "Nope"}},
      {"event method no type has",
       R"({"states": [{"name": "Punch", "clip": {"length": 1, "events": [{"time": 0.5, "method": "Explode"}]}}]})",
       {"state 'Punch'", "event 'Explode'"}},
      {"transition to nowhere",
       R"({"parameters": [{"name": "Go", "type": "trigger"}], "states": [{"name": "Idle"}],
           "transitions": [{"from": "Idle", "to": "Ghost", "conditions": [{"param": "Go"}]}]})",
       {"transition 'Idle' -> 'Ghost'", "no state 'Ghost'"}},
      {"unknown parameter",
       R"({"states": [{"name": "A"}, {"name": "B"}],
           "transitions": [{"from": "A", "to": "B", "conditions": [{"param": "Speed", "op": ">", "value": 1}]}]})",
       {"transition 'A' -> 'B'", "'Speed'", "no such parameter"}},
      {"int compared with a fraction",
       R"({"parameters": [{"name": "N", "type": "int"}], "states": [{"name": "A"}, {"name": "B"}],
           "transitions": [{"from": "A", "to": "B", "conditions": [{"param": "N", "op": ">", "value": 1.5}]}]})",
       {"transition 'A' -> 'B'", "whole-number"}},
      {"float compared for equality",
       R"({"parameters": [{"name": "F", "type": "float"}], "states": [{"name": "A"}, {"name": "B"}],
           "transitions": [{"from": "A", "to": "B", "conditions": [{"param": "F", "op": "==", "value": 1}]}]})",
       {"transition 'A' -> 'B'", "> or <"}},
      {"transition taken every frame",
       R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
       {"transition 'A' -> 'B'", "conditions or an exit time"}},
      {"state twice", R"({"states": [{"name": "A"}, {"name": "A"}]})", {"state 'A'", "twice"}},
      {"keys out of order",
       R"({"states": [{"name": "Swing", "clip": {"tracks": [{"path": "Arm", "position": [[0.5, [0, 0, 0]], [0.2, [0, 1, 0]]]}]}}]})",
       {"state 'Swing'", "time order"}},
      {"event after the end",
       R"({"states": [{"name": "Swing", "clip": {"length": 0.5, "events": [{"time": 0.7, "method": "OnHit"}]}}]})",
       {"state 'Swing'", "after the clip's length"}},
      {"behaviour field unknown",
       R"({"states": [{"name": "Pick", "behaviours": [{"type": "PickVariant", "fields": {"intMissing": 1}}]}]})",
       {"state 'Pick'", "behaviour 'PickVariant'", "intMissing"}},
      {"behaviour field of the wrong type",
       R"({"states": [{"name": "Pick", "behaviours": [{"type": "PickVariant", "fields": {"intValue": "two"}}]}]})",
       {"state 'Pick'", "behaviour 'PickVariant'", "whole number"}},
      {"missing shared clip",
       R"({"states": [{"name": "Idle", "clip": "NoSuchClip"}]})",
       {"state 'Idle'", "NoSuchClip"}},
      {"no states", R"({"states": []})", {"states"}},
      {"unknown default", R"({"states": [{"name": "A"}], "defaultState": "Z"})", {"no state 'Z'"}},
  };
  for (const auto& c : cases) {
    try {
      // The label stands in the message as the file name; no file is read under it, since the
      // controller comes from the row's text.
      Controller(c.json, "animators/Broken.json");
      // Reached only when the load did not throw. ADD_FAILURE does not end the test, so the
      // remaining rows still run.
      ADD_FAILURE() << c.why << ": loaded";
    } catch (const engine::LoadError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("animators/Broken.json"), std::string::npos) << c.why << ": " << message;
      for (const char* m : c.mentions) EXPECT_NE(message.find(m), std::string::npos) << c.why << ": " << message;
    }
  }
}

// The short forms load: a behaviour given as a bare name keeps its default fields, and a state may
// have no clip at all.
TEST_F(ControllerErrorTest, ABehaviourWithoutFieldsAndAStateWithoutClipLoad) {
  auto c = Controller(R"({"states": [{"name": "A", "behaviours": ["PickVariant"]}, {"name": "B", "speed": 2}]})");
  ASSERT_EQ(c->states.size(), 2u);
  EXPECT_EQ(c->states[0].behaviours.size(), 1u);
  // A state without a clip counts as 1 s long. B's speed of 2 does not change that length.
  EXPECT_FLOAT_EQ(c->states[1].length(), 1.f);
  // With no defaultState in the JSON, the first state, index 0, is the one to start in.
  EXPECT_EQ(c->defaultState, 0);
}

// Scenes that name controllers from a throw-away content folder.
struct ControllerSceneTest : AnimationTest, ::testing::Test {
  // Declared before the runtime that reads from it, so the folder is made first and destroyed
  // last.
  coretest::TempContent content;
  // A second runtime beside the base's `rt`, pointed at the temporary folder. Tests here must tick
  // this one, so the base's Frames helper, which ticks `rt`, is of no use to them.
  std::unique_ptr<engine::Runtime> local;
  ControllerSceneTest() {
    // Makes both animators and animators/clips in one call, ahead of the controllers and shared
    // clips that the tests write there.
    std::filesystem::create_directories(std::filesystem::path(content.dir()) / "animators" / "clips");
    local = std::make_unique<engine::Runtime>(engine::RuntimeOptions{content.dir(), true});
  }
  ~ControllerSceneTest() override { local.reset(); }
  // Loads the scene with a build list that holds it alone. Returns the error text, empty when the
  // scene loaded.
  std::string Load(const std::string& scene) {
    local->sceneManager().SetBuildList({scene});
    return local->sceneManager().LoadNow(scene);
  }
  // Both arguments are pasted in as raw JSON. A controller name therefore brings its own quotes
  // while null goes without, and extraComponents must end in a comma because the Animator follows
  // it.
  static std::string Fighter(const std::string& controller, const std::string& extraComponents = "") {
    return R"({"objects": [{"name": "Hero", "components": [)" + extraComponents +
           R"({"type": "Animator", "fields": {"controller": )" + controller + "}}]}]}";
  }
  // Takes the bare name a scene uses: "Hero" becomes animators/Hero.json.
  void WriteController(const std::string& name, const std::string& text) {
    content.Write("animators/" + name + ".json", text);
  }
};

// Punch is defined in the controller's own clips, but Breathe is not, so a test using this text
// must also write animators/clips/Breathe.json before it loads the scene.
const char* kPunchController = R"({
  "parameters": [{"name": "Attack", "type": "trigger"}],
  "states": [{"name": "Idle", "loop": true, "clip": "Breathe"},
             {"name": "Punch", "clip": "Punch"}],
  "transitions": [{"from": "Idle", "to": "Punch", "conditions": [{"param": "Attack"}]}],
  "clips": {"Punch": {"length": 0.5, "events": [{"time": 0.1, "method": "ActivateTrigger", "arg": 0}]}}
})";

// Two animators name the same controller: they must hold an equal handle while each keeps its own
// speed.
TEST_F(ControllerSceneTest, AnAnimatorFieldNamesAControllerLoadedOnceWithItsSharedClips) {
  WriteController("Hero", kPunchController);
  content.Write("animators/clips/Breathe.json",
                R"({"length": 2, "tracks": [{"path": "", "scale": [[0, [1, 1, 1]], [2, [1, 2, 1]]]}]})");
  content.Scene("S", R"({"objects": [
    {"name": "Hero", "components": [{"type": "EventSink"}, {"type": "Animator", "fields": {"controller": "Hero"}}]},
    {"name": "Twin", "components": [{"type": "EventSink"}, {"type": "Animator", "fields": {"controller": "Hero", "speed": 0.5}}]}]})");
  ASSERT_EQ(Load("S"), "");
  auto* hero = engine::FindObjectByName("Hero");
  auto* twin = engine::FindObjectByName("Twin");
  ASSERT_TRUE(hero && twin);
  auto* a = hero->GetComponent<engine::Animator>();
  EXPECT_EQ(a->controller, twin->GetComponent<engine::Animator>()->controller);
  EXPECT_FLOAT_EQ(twin->GetComponent<engine::Animator>()->speed, 0.5f);
  // Four frames of 0.25 s make 1 s, half of the 2 s clip, so the y scale is halfway from 1 to 2.
  local->TickFrames(4, 0.25f);
  EXPECT_NEAR(hero->transform().localScale().y, 1.5f, 1e-4f);  // the shared clip keys the object itself
  a->SetTrigger("Attack");
  // Punch starts and plays 0.25 s within this one frame, which carries it past its event at 0.1 s.
  // Comparing the whole list also proves that the event came once and nothing else was called.
  local->TickFrames(1, 0.25f);
  EXPECT_EQ(hero->GetComponent<EventSink>()->calls, std::vector<std::string>{"ActivateTrigger 0"});
}

// The error has to lead from the scene file through the field to the controller file that is not
// there.
TEST_F(ControllerSceneTest, AMissingControllerFailsTheSceneNamingTheFileAndField) {
  content.Scene("S", Fighter("\"Ghost\""));
  const std::string error = Load("S");
  EXPECT_NE(error.find("S.json"), std::string::npos) << error;
  EXPECT_NE(error.find("field 'controller'"), std::string::npos) << error;
  EXPECT_NE(error.find("animators/Ghost.json"), std::string::npos) << error;
  // A scene that fails to load leaves none of its objects behind.
  EXPECT_EQ(engine::FindObjectByName("Hero"), nullptr);
}

// The controller's own error, with its file and state, must survive inside the scene's error about
// the field.
TEST_F(ControllerSceneTest, ABrokenControllerFailsTheSceneWithItsOwnMessage) {
  WriteController("Broken", R"({"states": [{"name": "Idle", "behaviours": ["Nope"]}]})");
  content.Scene("S", Fighter("\"Broken\""));
  const std::string error = Load("S");
  EXPECT_NE(error.find("field 'controller'"), std::string::npos) << error;
  EXPECT_NE(error.find("Broken.json: state 'Idle'"), std::string::npos) << error;
}

// The method is known to the registry, so the controller alone is valid. The failure comes from
// matching its events against the components of the object that holds the Animator.
TEST_F(ControllerSceneTest, AnEventNoComponentOfTheObjectTakesFailsTheScene) {
  WriteController("Hero", kPunchController);
  // Supplies the shared clip so that the unmatched event is the only thing left to fail.
  content.Write("animators/clips/Breathe.json", R"({"length": 1})");
  content.Scene("S", Fighter("\"Hero\""));  // no EventSink for ActivateTrigger
  const std::string error = Load("S");
  EXPECT_NE(error.find("field 'controller'"), std::string::npos) << error;
  EXPECT_NE(error.find("state 'Punch'"), std::string::npos) << error;
  EXPECT_NE(error.find("event 'ActivateTrigger'"), std::string::npos) << error;
  EXPECT_NE(error.find("'Hero'"), std::string::npos) << error;
}

// EventSink is present this time and ActivateTrigger takes an int, so the string "zero" is the
// only misfit. It is found when the scene loads, not when the event would fire.
TEST_F(ControllerSceneTest, AnEventArgumentMustFitTheMethod) {
  WriteController("Words", R"({"states": [{"name": "Talk", "clip": {"length": 1,
      "events": [{"time": 0.5, "method": "ActivateTrigger", "arg": "zero"}]}}]})");
  content.Scene("S", Fighter("\"Words\"", R"({"type": "EventSink"}, )"));
  const std::string error = Load("S");
  EXPECT_NE(error.find("event 'ActivateTrigger'"), std::string::npos) << error;
  EXPECT_NE(error.find("takes"), std::string::npos) << error;
}

// Null is a valid value for the field, unlike a name that cannot be found: the scene loads, frames
// pass, and the state name stays empty.
TEST_F(ControllerSceneTest, ANullControllerLeavesTheAnimatorIdle) {
  content.Scene("S", Fighter("null"));
  ASSERT_EQ(Load("S"), "");
  auto* a = engine::FindObjectByName("Hero")->GetComponent<engine::Animator>();
  local->TickFrames(2, 0.1f);
  EXPECT_EQ(a->GetCurrentStateName(), "");
}

}  // namespace
