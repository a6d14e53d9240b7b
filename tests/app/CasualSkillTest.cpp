// The casual player's limits: late eyes, a drifting thumb, a power-up taken on a whim.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "autoplay/AutoplayBot.h"
#include "autoplay/CasualSkill.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace {

using engine::Input;
using engine::Vec2;
using rumble::autoplay::AutoplayBot;
using rumble::autoplay::CasualSkill;
using rumble::autoplay::GroundPatch;
using rumble::autoplay::SeenPickup;
using rumble::autoplay::SeenProjectile;
using rumble::autoplay::Sight;
using rumble::autoplay::Skill;

// A square patch reaching half to each side of its centre, marked urgent so that a bot has reason
// to leave it.
GroundPatch Warning(Vec2 center, float half) {
  GroundPatch patch;
  patch.center = center;
  patch.halfU = {half, 0.f};
  patch.halfV = {0.f, half};
  patch.danger = 6.f;
  patch.urgent = true;
  return patch;
}

// The signed angle in radians that turns a into b, positive counterclockwise: from (1, 0) to (0,
// 1) it is about 1.57. Neither vector needs unit length, since atan2 uses only the ratio of cross
// and dot product.
float Angle(Vec2 a, Vec2 b) { return std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)); }

TEST(CasualSkill, SeesWarningsAndShotsAQuarterSecondLateButEverythingElseAtOnce) {
  CasualSkill casual(5);
  Sight sight;
  sight.player = {1.f, 2.f};
  // These quiet frames give the skill a past without warnings, which is what its late eyes must
  // show at first.
  for (int frame = 0; frame < 30; ++frame) casual.See(sight);
  sight.hazards = {Warning({0.f, 0.f}, 2.f)};
  sight.projectiles = {SeenProjectile{{3.f, 0.f}, {0.f, 1.f}}};
  sight.enemies = {{4.f, 4.f}};
  for (int late = 0; late < CasualSkill::kSeeLateFrames; ++late) {
    // The fighter moves each frame so that a stale position would be noticed; if he stood still, a
    // late view of him would look the same.
    sight.player.x += 0.1f;
    const Sight seen = casual.See(sight);
    ASSERT_TRUE(seen.hazards.empty()) << "frame " << late << " after the warning showed";
    ASSERT_TRUE(seen.projectiles.empty());
    EXPECT_EQ(seen.enemies.size(), 1u) << "enemies are seen at once";
    EXPECT_EQ(seen.player, sight.player) << "so is the fighter";
  }
  // The delay is exact: kSeeLateFrames calls show nothing, and the very next one shows both the
  // warning and the shot.
  const Sight seen = casual.See(sight);
  ASSERT_EQ(seen.hazards.size(), 1u);
  EXPECT_EQ(seen.projectiles.size(), 1u);

  // A warning that went on showing is still believed in for as long after it is gone.
  sight.hazards.clear();
  sight.projectiles.clear();
  for (int late = 0; late < CasualSkill::kSeeLateFrames; ++late) ASSERT_EQ(casual.See(sight).hazards.size(), 1u);
  EXPECT_TRUE(casual.See(sight).hazards.empty());
}

TEST(CasualSkill, TheThumbDriftsOffTheChosenDirectionByTensOfDegreesAndOneSeedDriftsAlike) {
  // Every Drift call moves the thumb's wander on, so a and b agree only because they are called
  // equally often. The third, seeded differently, must part from them.
  CasualSkill a(11), b(11), other(12);
  const Vec2 east{1.f, 0.f};
  float sumAbs = 0.f, largest = 0.f, differs = 0.f;
  constexpr int kFrames = 3000;
  for (int frame = 0; frame < kFrames; ++frame) {
    const Vec2 pushed = a.Drift(east);
    ASSERT_NEAR(glm::length(pushed), 1.f, 1e-4f) << "the drift turns the push, it does not weaken it";
    ASSERT_EQ(pushed, b.Drift(east)) << "frame " << frame;
    const float angle = std::fabs(Angle(east, pushed));
    sumAbs += angle;
    largest = std::max(largest, angle);
    differs += std::fabs(Angle(pushed, other.Drift(east)));
  }
  const float mean = sumAbs / kFrames;
  // The bounds are in radians: the average drift has to lie between about 6 and 34 degrees.
  EXPECT_GT(mean, 0.1f) << "a thumb on glass is not a frame-exact hand";
  EXPECT_LT(mean, 0.6f) << "but it still goes the way it means";
  EXPECT_LE(largest, CasualSkill::kMostWander + 1e-4f) << "it never pushes sideways or backward";
  EXPECT_GT(differs / kFrames, 0.05f) << "another seed drifts another way";
  EXPECT_EQ(a.Drift(Vec2(0.f)), Vec2(0.f)) << "no push stays no push";
}

TEST(CasualSkill, NowAndThenTakesAnotherPowerUpAndKeepsToItForTheWholeOffer) {
  const std::vector<SeenPickup> offer = {{"PowerUp", {0.f, 0.f}}, {"Knockback", {2.f, 0.f}}, {"GemBag", {4.f, 0.f}}};
  constexpr int kSeeds = 400;
  int missed = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    CasualSkill casual(seed);
    // The second argument is the pick the casual player may depart from. The result is compared by
    // address with entries of offer, so the same vector is passed in each call.
    const SeenPickup* taken = casual.Choose(offer, &offer[0]);
    ASSERT_NE(taken, nullptr);
    for (int frame = 0; frame < 60; ++frame)
      ASSERT_EQ(casual.Choose(offer, &offer[0]), taken) << "seed " << seed << ": the mind changed mid-walk";
    if (taken != &offer[0]) ++missed;
  }
  // The count over 400 seeds may stray by 40 percent either way from kSeeds times the chance, as a
  // random share does not hit its mean exactly.
  EXPECT_GT(missed, kSeeds * CasualSkill::kMissedChoiceChance * 0.6f);
  EXPECT_LT(missed, kSeeds * CasualSkill::kMissedChoiceChance * 1.4f);

  // With one pickup there is nothing else to take, and nothing offered is nothing taken.
  for (int seed = 1; seed <= 50; ++seed) {
    CasualSkill casual(seed);
    const std::vector<SeenPickup> one = {offer[1]};
    EXPECT_EQ(casual.Choose(one, &one[0]), &one[0]);
    EXPECT_EQ(casual.Choose({}, nullptr), nullptr);
  }
}

// The whole bot under either skill, with the same runtime setup as the other bot tests; what
// differs between runs is the Skill given to FramesToDodge.
class CasualBotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt_ = std::make_unique<engine::Runtime>();
    Input::Reset();
    engine::Screen::Reset();
  }
  void TearDown() override { rt_.reset(); }
  std::unique_ptr<engine::Runtime> rt_;

  // Frames from a warning's showing under a fighter that walks north until the stick turns
  // away from north by more than 60 degrees.
  int FramesToDodge(Skill skill) {
    AutoplayBot bot(3, skill);
    Sight sight;
    sight.hasPlayer = sight.playing = true;
    sight.health = sight.maxHealth = 100.f;
    sight.enemies = {{0.f, 12.f}};
    Frame(bot, sight);
    const Vec2 anchor = Input::mousePosition();  // where the thumb came down
    // These frames let the walk settle and give the casual player's late view a past without the
    // warning.
    for (int frame = 1; frame < 40; ++frame) Frame(bot, sight);
    // The patch spans -0.5 to 2.5 northward, so it covers the origin as well as the way ahead.
    sight.hazards = {Warning({0.f, 1.f}, 1.5f)};
    for (int frame = 0; frame < 60; ++frame) {
      Frame(bot, sight);
      const Vec2 drag = Input::mousePosition() - anchor;
      // A limit of 1.05 radians is about 60 degrees, and a drag of a pixel or less has no
      // direction worth judging. Frame 0 is the one in which the warning first shows.
      if (glm::length(drag) > 1.f && std::fabs(Angle({0.f, 1.f}, drag)) > 1.05f) return frame;
    }
    return -1;
  }
  static void Frame(AutoplayBot& bot, const Sight& sight) {
    bot.Act(sight);
    Input::BeginFrame();
  }
};

// Both runs share one seed and one scene. The expert may take up to 2 frames; the casual player
// cannot turn before the warning reaches its late eyes and then has 3 more frames to do so.
TEST_F(CasualBotTest, TheExpertStepsOffAWarningAtOnceTheCasualPlayerAQuarterSecondLater) {
  const int expert = FramesToDodge(Skill::Expert);
  const int casual = FramesToDodge(Skill::Casual);
  ASSERT_GE(expert, 0);
  ASSERT_GE(casual, 0) << "the casual player dodges too, only later";
  EXPECT_LE(expert, 2);
  EXPECT_GE(casual, CasualSkill::kSeeLateFrames);
  EXPECT_LE(casual, CasualSkill::kSeeLateFrames + 3);
}

}  // namespace
