/*
 * Walks a model made of two bare legs and watches their swing. The recipe's walkCycle flag makes
 * ModelBuilder add the component, which reads the object's movement from one tick to the next and
 * turns the legs, so a test must move the object before it ticks the runtime.
 */
#include <nlohmann/json.hpp>

#include "RenderFixture.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/WalkCycle.h"

namespace rendertest {

namespace {
// The legs have no mesh, since only their rotation is tested. Their names and places under Model
// are what the test looks up.
const char* kLegs = R"({"walkCycle": true, "parts": [{"name": "LegL", "position": [-0.2, 0.5, 0]},
    {"name": "LegR", "position": [0.2, 0.5, 0]}]})";

// The turn about x in degrees, which swings a leg forward or back.
float Pitch(const engine::Transform& t) { return glm::degrees(glm::eulerAngles(t.localRotation()).x); }
}  // namespace

TEST_F(Headless, LegsSwingOppositeWhileWalkingAndSettleWhenStopped) {
  auto& walker = engine::GameObject::Create("Walker");
  ASSERT_EQ(engine::ModelBuilder::BuildFromJson(walker, nlohmann::json::parse(kLegs), "models/walker.json"), "");
  auto* cycle = walker.GetComponent<engine::WalkCycle>();
  ASSERT_NE(cycle, nullptr);
  const engine::Transform& left = *walker.transform().Find("Model/LegL");
  const engine::Transform& right = *walker.transform().Find("Model/LegR");
  float widest = 0.f;
  for (int i = 0; i < 40; ++i) {
    // The first pass stays at the origin; each later one moves 0.04 units, and 0.04 x 60 = 2.4.
    walker.transform().SetPosition({0.f, 0.f, 0.04f * static_cast<float>(i)});  // 2.4 units a second
    runtime.Tick(1.f / 60.f);
    EXPECT_NEAR(Pitch(left), -Pitch(right), 1e-3f);
    // The swing passes through zero, so the widest angle is kept and not the last one.
    widest = std::max(widest, std::fabs(Pitch(left)));
  }
  EXPECT_GT(widest, 15.f) << "a stride swings the legs";
  // One second without movement. The swing fades over this time, so the legs are judged at its
  // end.
  for (int i = 0; i < 60; ++i) runtime.Tick(1.f / 60.f);
  EXPECT_LT(cycle->amount(), 0.05f);
  EXPECT_LT(std::fabs(Pitch(left)), 2.f) << "standing, the legs come to rest";
  const float phase = cycle->phase();
  // If the phase followed the distance, 30 units at once would spin it through many steps; a limit
  // of 1 shows that the jump is not taken as walking.
  walker.transform().SetPosition({30.f, 0.f, 0.f});  // thrown across the room in one frame
  runtime.Tick(1.f / 60.f);
  EXPECT_LT(std::fabs(cycle->phase() - phase), 1.f) << "a knock-back is not a run of steps";
}

TEST_F(Headless, ARecipeWithoutTheFlagGetsNoWalkCycleAndABadFlagIsNamed) {
  auto& still = engine::GameObject::Create("Still");
  ASSERT_EQ(engine::ModelBuilder::BuildFromJson(still, nlohmann::json::parse(R"({"parts": [{"name": "LegL"}]})"),
                                                "models/still.json"),
            "");
  // The part is called LegL, yet the name alone must not switch the cycle on.
  EXPECT_EQ(still.GetComponent<engine::WalkCycle>(), nullptr);
  auto& bad = engine::GameObject::Create("Bad");
  const std::string error = engine::ModelBuilder::BuildFromJson(
      bad, nlohmann::json::parse(R"({"walkCycle": "yes", "parts": []})"), "models/bad.json");
  // The flag belongs to the recipe as a whole, so the error gives the root, written as a single
  // slash, in place of a part's path.
  EXPECT_NE(error.find("models/bad.json: part /, field walkCycle"), std::string::npos) << error;
}

}  // namespace rendertest
