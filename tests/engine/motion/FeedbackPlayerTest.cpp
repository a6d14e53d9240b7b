/*
 * Checks a component that plays a list of feedback entries, and the screen shakes and flashes it
 * drives. A test fills `feedbacks`, calls PlayFeedbacks, then ticks the runtime by hand, so each
 * expected value follows from the frame count times the step. Results are read from the shared
 * ScreenEffects object, from the target objects, or from a list that a replaced sound player
 * fills. The last tests load the same entries from scene JSON and check both the parsed fields and
 * the error text.
 */
#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "MotionFixture.h"
#include "engine/core/TempContent.h"
#include "engine/data/SceneManager.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/motion/FeedbackSound.h"
#include "engine/motion/ScreenEffects.h"

using namespace motiontest;
using engine::FeedbackEntry;
using engine::FeedbackKind;
using engine::ScreenEffects;

namespace {

struct Heard {
  std::string clip;
  float volume, pitch;
};

// MotionTest must stay the first base: it builds the runtime and registers the types before the
// member initializers below create the hero and its player.
struct FeedbackPlayerTest : MotionTest, ::testing::Test {
  engine::GameObject& hero = engine::GameObject::Create("Hero");
  engine::FeedbackPlayer& player = hero.AddComponent<engine::FeedbackPlayer>();
  std::vector<Heard> heard;
  FeedbackPlayerTest() {
    // The lambda captures this fixture, so it may stay installed only while `heard` exists; the
    // destructor takes it out before the members go.
    engine::FeedbackSound::SetPlayer([this](const std::string& c, float v, float p) { heard.push_back({c, v, p}); });
  }
  ~FeedbackPlayerTest() override { engine::FeedbackSound::SetPlayer(nullptr); }
  static FeedbackEntry Entry(FeedbackKind kind, float duration = 0.5f, float delay = 0.f) {
    FeedbackEntry e;
    e.kind = kind;
    e.duration = duration;
    e.delay = delay;
    return e;
  }
  const engine::Vec3& offset() { return ScreenEffects::Get().cameraOffset(); }
};

TEST_F(FeedbackPlayerTest, AShakeMovesTheCameraWithinItsAmplitudeAndDiesAway) {
  auto shake = Entry(FeedbackKind::Shake, 0.5f);
  shake.amplitude = 0.3f;
  shake.frequency = 13.f;
  player.feedbacks = {shake};
  player.PlayFeedbacks();
  EXPECT_TRUE(player.isPlaying());
  float early = 0.f, late = 0.f;
  // Twelve frames cover 0.2 s of the 0.5 s shake. The bound is checked on each frame, while the
  // peak is kept separately for the first and second 0.1 s.
  for (int i = 0; i < 12; ++i) {
    Frames(1, 1.f / 60.f);
    const float length = glm::length(offset());
    EXPECT_LE(length, 0.3f + 1e-5f);
    (i < 6 ? early : late) = std::max(i < 6 ? early : late, length);
  }
  EXPECT_GT(early, 0.05f);
  // With the 12 frames before, this reaches 42/60 = 0.7 s.
  Frames(30, 1.f / 60.f);  // past the 0.5 s
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(offset(), engine::Vec3(0.f));
  EXPECT_FALSE(ScreenEffects::Get().isShaking());
}

TEST_F(FeedbackPlayerTest, AFlashFadesFromItsColourToNothing) {
  auto flash = Entry(FeedbackKind::Flash, 0.4f);
  flash.color = {1.f, 0.f, 0.f, 0.8f};
  player.feedbacks = {flash};
  player.PlayFeedbacks();
  Frames(1, 0.1f);
  engine::Color c = ScreenEffects::Get().flashColor();
  EXPECT_FLOAT_EQ(c.r, 1.f);
  // The fade is linear in alpha: after 0.1 of 0.4 s three quarters remain, 0.8 * 0.75 = 0.6. At
  // 0.3 s a quarter remains, 0.2, and at 0.4 s nothing.
  EXPECT_NEAR(c.a, 0.8f * 0.75f, 1e-5f);
  Frames(2, 0.1f);
  EXPECT_NEAR(ScreenEffects::Get().flashColor().a, 0.8f * 0.25f, 1e-5f);
  Frames(1, 0.1f);
  EXPECT_FLOAT_EQ(ScreenEffects::Get().flashColor().a, 0.f);
}

TEST_F(FeedbackPlayerTest, EntriesStartAfterTheirDelays) {
  auto sound = Entry(FeedbackKind::Sound, 0.f, 0.25f);
  sound.clip = "Punch";
  sound.volume = 0.6f;
  sound.pitchMin = 0.8f;
  sound.pitchMax = 1.2f;
  auto& sparks = engine::GameObject::Create("Sparks");
  sparks.SetActive(false);
  auto show = Entry(FeedbackKind::SetActive, 0.f, 0.5f);
  show.target = &sparks;
  player.feedbacks = {sound, show};
  player.PlayFeedbacks();
  // Steps of 0.2 s straddle the delays: at 0.2 neither entry is due, at 0.4 the sound (0.25) has
  // fired, and at 0.6 the activation (0.5) has too.
  Frames(1, 0.2f);
  EXPECT_TRUE(heard.empty());
  Frames(1, 0.2f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].clip, "Punch");
  EXPECT_FLOAT_EQ(heard[0].volume, 0.6f);
  EXPECT_GE(heard[0].pitch, 0.8f);
  EXPECT_LE(heard[0].pitch, 1.2f);
  EXPECT_FALSE(sparks.activeSelf());
  Frames(1, 0.2f);
  EXPECT_TRUE(sparks.activeSelf());
  // Both entries have zero duration, so the play is over once the later one has fired.
  EXPECT_FALSE(player.isPlaying());
  Frames(5, 0.2f);
  EXPECT_EQ(heard.size(), 1u) << "each entry fires once per play";
}

TEST_F(FeedbackPlayerTest, StopEndsShakesAndPunchesAndPlayingAgainStartsOver) {
  auto shake = Entry(FeedbackKind::Shake, 1.f);
  auto punch = Entry(FeedbackKind::PunchScale, 1.f);
  punch.punch = engine::Vec3(0.5f);
  auto late = Entry(FeedbackKind::Sound, 0.f, 0.5f);
  late.clip = "Late";
  player.feedbacks = {shake, punch, late};
  player.PlayFeedbacks();
  Frames(2, 0.05f);
  EXPECT_NE(offset(), engine::Vec3(0.f));
  // The punch names no target, so it scales the player's own object.
  EXPECT_NE(hero.transform().localScale().x, 1.f);
  player.StopFeedbacks();
  // The offset and scale are read after one more frame, so the test doesn't require StopFeedbacks
  // to reset them within the call.
  Frames(1, 0.05f);
  EXPECT_EQ(offset(), engine::Vec3(0.f));
  EXPECT_FLOAT_EQ(hero.transform().localScale().x, 1.f);
  // One more second carries the clock well past the 0.5 s at which the stopped sound was due.
  Frames(20, 0.05f);
  EXPECT_TRUE(heard.empty()) << "a stopped sequence fires nothing more";
  player.PlayFeedbacks();
  player.PlayFeedbacks();  // a second play restarts instead of stacking
  // 0.6 s passes the sound's 0.5 s delay; two stacked plays would have been heard twice.
  Frames(12, 0.05f);
  EXPECT_EQ(heard.size(), 1u);
  // Now 1.6 s after the restart, the 1 s punch has ended and must leave the scale exactly where it
  // began.
  Frames(20, 0.05f);
  EXPECT_FLOAT_EQ(hero.transform().localScale().x, 1.f);
}

TEST_F(FeedbackPlayerTest, ParticlesPlayOnTheTargetAndIntensityScalesTheScreen) {
  auto& sparks = engine::GameObject::Create("Sparks");
  auto& ps = sparks.AddComponent<ParticleSystem>();
  auto particles = Entry(FeedbackKind::Particles);
  particles.target = &sparks;
  auto flash = Entry(FeedbackKind::Flash, 1.f);
  flash.color = {1.f, 1.f, 1.f, 1.f};
  player.feedbacks = {particles, flash};
  player.intensity = 0.5f;
  player.PlayFeedbacks();
  // No frame has run yet: an entry without delay starts inside PlayFeedbacks itself.
  EXPECT_EQ(ps.plays, 1);
  // A zero-length frame updates the effects without fading them, so alpha is the full 1.0 times
  // the intensity 0.5.
  Frames(1, 0.f);
  EXPECT_FLOAT_EQ(ScreenEffects::Get().flashColor().a, 0.5f);
}

TEST(ScreenEffects, ShakesAddUpAndStopByTheirTag) {
  engine::Runtime rt;
  auto& fx = ScreenEffects::Get();
  fx.Shake(0.2f, 1.f, 10.f, 1);
  fx.Shake(0.1f, 1.f, 7.f, 2);
  float widest = 0.f;
  for (int i = 0; i < 30; ++i) {
    rt.Tick(1.f / 60.f);
    widest = std::max(widest, glm::length(fx.cameraOffset()));
    // Two shakes can at most line up, 0.2 + 0.1 = 0.3.
    EXPECT_LE(glm::length(fx.cameraOffset()), 0.3f + 1e-5f);
  }
  EXPECT_GT(widest, 0.2f);  // more than the larger shake alone could reach at this point
  // Only the shake tagged 2 is left, so the bound drops to its own amplitude, 0.1.
  fx.Stop(1);
  for (int i = 0; i < 10; ++i) {
    rt.Tick(1.f / 60.f);
    EXPECT_LE(glm::length(fx.cameraOffset()), 0.1f + 1e-5f);
  }
  // Just 40/60 s of the 1 s shake has passed, so the zero offset below comes from Clear and not
  // from the shake running out.
  fx.Clear();
  EXPECT_EQ(fx.cameraOffset(), engine::Vec3(0.f));
}

// Scenes are loaded through a second runtime that reads from the temporary content directory.
// `content` is declared before `local` because the runtime's options need its path.
struct FeedbackSceneTest : MotionTest, ::testing::Test {
  coretest::TempContent content;
  std::unique_ptr<engine::Runtime> local =
      std::make_unique<engine::Runtime>(engine::RuntimeOptions{content.dir(), true});
  ~FeedbackSceneTest() override { local.reset(); }
  // Splices the given JSON array into a one-hero scene, rewrites scene "S" with it and returns
  // what LoadNow reports: empty on success, otherwise the error text. The child "Model" gives
  // entries something to target by name.
  std::string Load(const std::string& feedbacks) {
    content.Scene(
        "S", R"({"objects": [{"name": "Hero", "components": [{"type": "FeedbackPlayer", "fields": {"feedbacks": )" +
                 feedbacks + R"(}}], "children": [{"name": "Model"}]}]})");
    local->sceneManager().SetBuildList({"S"});
    return local->sceneManager().LoadNow("S");
  }
};

TEST_F(FeedbackSceneTest, ScenesSetTheEntries) {
  ASSERT_EQ(Load(R"([{"kind": "shake", "amplitude": 0.3, "duration": 0.2, "frequency": 25},
                     {"kind": "flash", "color": "#ff000080", "duration": 0.15, "delay": 0.1},
                     {"kind": "punchScale", "target": "Model", "punch": [0.2, 0.2, 0.2]}])"),
            "");
  auto* p = engine::FindObjectByName("Hero")->GetComponent<engine::FeedbackPlayer>();
  ASSERT_EQ(p->feedbacks.size(), 3u);
  EXPECT_EQ(p->feedbacks[1].kind, FeedbackKind::Flash);
  // The last hex pair of the colour is alpha: 0x80 = 128, about 0.502.
  EXPECT_NEAR(p->feedbacks[1].color.a, 128.f / 255.f, 1e-3f);
  EXPECT_EQ(p->feedbacks[2].target.get(), engine::FindObjectByName("Model"));
}

TEST_F(FeedbackSceneTest, BadEntriesFailTheSceneNamingTheField) {
  // In turn: a sound without a clip, an unknown kind, no kind at all, a negative duration, and a
  // pitchMin of 2 with no pitchMax given.
  for (const char* bad :
       {R"([{"kind": "sound"}])", R"([{"kind": "rumble"}])", R"([{"amplitude": 1}])",
        R"([{"kind": "shake", "duration": -1}])", R"([{"kind": "sound", "clip": "A", "pitchMin": 2}])"}) {
    const std::string error = Load(bad);
    EXPECT_NE(error.find("field 'feedbacks'"), std::string::npos) << bad << ": " << error;
  }
}

}  // namespace
