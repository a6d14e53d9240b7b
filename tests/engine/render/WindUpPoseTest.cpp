/*
 * Drives the wind-up pose with a warning object that is switched on and off. While one of its cues
 * is active, the pose raises its amount tick by tick, leans the model back and lifts the arms;
 * afterwards it takes both away again. The tests run it alone, on top of a rotation written by
 * other code, on a model without arms and with a destroyed cue.
 */
#include <nlohmann/json.hpp>

#include "RenderFixture.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/WindUpPose.h"

namespace rendertest {

namespace {
const char* kBody = R"({"parts": [{"name": "Torso", "mesh": "box", "position": [0, 1, 0]},
    {"name": "ArmL", "position": [-0.5, 1.3, 0]}, {"name": "ArmR", "position": [0.5, 1.3, 0]}]})";

// Where a part's local "down" points once turned: an arm hangs along it.
engine::Vec3 Down(const engine::Transform& t) { return t.localRotation() * engine::Vec3{0.f, -1.f, 0.f}; }
// The turn about x in degrees; leaning back is negative.
float Pitch(const engine::Transform& t) { return glm::degrees(glm::eulerAngles(t.localRotation()).x); }

// The base class is built first, so its runtime exists when the two objects below are created.
// Their initialisers in turn run before this constructor's body, which uses them.
struct WindUp : Headless {
  WindUp() {
    EXPECT_EQ(engine::ModelBuilder::BuildFromJson(body, nlohmann::json::parse(kBody), "models/body.json"), "");
    // The warning starts switched off, so a test decides when the wind-up begins.
    cue.SetActive(false);
    pose = &body.AddComponent<engine::WindUpPose>();
    pose->cues = {&cue};
    pose->leanDegrees = 15.f;
    pose->armDegrees = 120.f;
    pose->riseSeconds = 0.3f;
    model = body.transform().Find("Model");
    arm = body.transform().Find("Model/ArmL");
  }
  void Run(float seconds) {
    // The half makes the count round to the nearest frame. A product such as 0.99999 would
    // otherwise be cut to no frame at all.
    for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) runtime.Tick(1.f / 60.f);
  }
  engine::GameObject& body = engine::GameObject::Create("Body");
  engine::GameObject& cue = engine::GameObject::Create("Warn");
  engine::WindUpPose* pose = nullptr;
  engine::Transform* model = nullptr;
  engine::Transform* arm = nullptr;
};
}  // namespace

TEST_F(WindUp, GathersWhileTheWarningShowsAndSettlesAfter) {
  Run(0.5f);
  EXPECT_NEAR(Pitch(*model), 0.f, 1e-4f) << "no warning, no wind-up";
  cue.SetActive(true);
  Run(1.f / 60.f);
  EXPECT_GT(pose->amount(), 0.f);
  // A single frame is a small part of the 0.3 s rise, so most of the 15 degrees must still be to
  // come.
  EXPECT_GT(Pitch(*model), -5.f) << "the lean gathers, it does not snap";
  Run(1.f);  // held far past the rise: the turn must not pile up frame on frame
  EXPECT_NEAR(Pitch(*model), -15.f, 0.1f) << "leans back";
  // An arm turned by 120 degrees from hanging passes the horizontal by 30: y is -cos 120 = 0.5 and
  // z is sin 120 = 0.87. The angle is relative to the model, so the lean does not enter here.
  EXPECT_GT(Down(*arm).y, 0.f) << "the arms are raised above the shoulders";
  EXPECT_GT(Down(*arm).z, 0.f) << "in front of the body, where the model faces";
  cue.SetActive(false);
  Run(0.4f);
  // Exactly 0, not merely close: the amount must come to a stop and not fade without end.
  EXPECT_EQ(pose->amount(), 0.f);
  EXPECT_NEAR(Pitch(*model), 0.f, 1e-3f) << "back to standing once the blow is gone";
  EXPECT_NEAR(Down(*arm).y, -1.f, 1e-4f);
}

TEST_F(WindUp, AClipThatKeysThePartStillShowsUnderIt) {
  cue.SetActive(true);
  Run(0.5f);
  // A clip turns the model about its height (a spin) while the wind-up is held.
  const engine::Quat spin = engine::QuatFromEuler({0.f, 90.f, 0.f});
  // Written between ticks, as a clip would do it. The pose must take this as its new base and not
  // put back the rotation it remembered.
  model->SetLocalRotation(spin);
  Run(1.f / 60.f);
  // The lean comes on the right, so it tilts about the model's own x axis after the spin. The
  // other order would lean it the same way in the world whatever it faced.
  const engine::Quat expected = spin * engine::QuatFromEuler({-15.f, 0.f, 0.f});
  // A quaternion and its negative are the same rotation, so the sign of the product is dropped; 1
  // means equal.
  EXPECT_GT(std::fabs(glm::dot(model->localRotation(), expected)), 0.9999f) << "the lean is laid on the spin";
  cue.SetActive(false);
  Run(0.4f);
  // The spin was written only once, so this also shows that the frames of leaning since then left
  // nothing behind.
  EXPECT_GT(std::fabs(glm::dot(model->localRotation(), spin)), 0.9999f) << "the clip's pose is left as it set it";
}

TEST_F(WindUp, AGoneCueOrAModelWithoutArmsIsNoTrouble) {
  auto& plain = engine::GameObject::Create("Plain");
  ASSERT_EQ(
      engine::ModelBuilder::BuildFromJson(
          plain, nlohmann::json::parse(R"({"parts": [{"name": "Head", "mesh": "sphere"}]})"), "models/plain.json"),
      "");
  auto& lean = plain.AddComponent<engine::WindUpPose>();
  // The fixture's own body watches the same cue; several poses may share one.
  lean.cues = {&cue};
  cue.SetActive(true);
  Run(0.5f);
  EXPECT_LT(Pitch(*plain.transform().Find("Model")), -1.f) << "a model without arms still leans";
  // The entry stays in the pose's list, so the component itself has to notice that the object is
  // gone.
  engine::Destroy(cue);
  Run(0.5f);
  EXPECT_EQ(lean.amount(), 0.f) << "a destroyed warning is no warning";
}

}  // namespace rendertest
