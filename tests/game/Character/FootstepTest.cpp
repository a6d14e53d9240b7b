// Footfalls from the walk animation: a random clip at a random pitch on that foot's source, and
// nothing at all without clips.
#include <vector>

#include "Script/Character/Effects/FootSFXPlayerModule.h"
#include "Script/Character/Effects/FootVFXPlayerModule.h"
#include "Script/Character/Effects/RunDustModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "game/GameFixture.h"

namespace {

using Vesk::Module::FootSFXPlayerModule;

// The rig carries the module and one child audio source per foot. The constructor wires them
// before the first Tick, so a test may still set clips before anything runs.
class FootstepTest : public gametest::GameTest {
 protected:
  FootstepTest() {
    engine::GameObject& rig = engine::GameObject::Create("Rig");
    steps = &rig.AddComponent<FootSFXPlayerModule>();
    steps->fltMinPitch = 0.8f;
    steps->fltMaxPitch = 1.2f;
    for (const char* name : {"Left", "Right"}) {
      auto& source = engine::GameObject::Create(name, &rig.transform()).AddComponent<engine::AudioSource>();
      // With playing on waking turned off, isPlaying reports a footfall and not the source's own
      // start.
      source.playOnAwake = false;
      (name[0] == 'L' ? steps->audioLeftFoot : steps->audioRightFoot) = &source;
    }
  }
  static engine::AudioClipRef Clip(const char* name) {
    // 2000 samples at 8000 a second make a quarter second of sound, all at one constant level.
    return engine::AudioClip::FromFloat(name, 1, 8000, std::vector<float>(2000, 0.2f));
  }
  FootSFXPlayerModule* steps = nullptr;
};

TEST_F(FootstepTest, EachFootPlaysOneOfTheClipsOnItsOwnSourceAtAPitchInRange) {
  steps->arrClipFootSteps = {Clip("a"), Clip("b")};
  Tick();
  bool sawA = false, sawB = false;
  // The draw is random, so one step proves little. With two equally likely clips, forty steps miss
  // one of them about twice in a million million runs. No Tick runs in between, so a new step must
  // take over a source that is still playing.
  for (int step = 0; step < 40; ++step) {
    steps->OnLeftFoot();
    engine::AudioSource& left = *steps->audioLeftFoot;
    ASSERT_TRUE(left.isPlaying());
    EXPECT_GE(left.pitch, 0.8f);
    EXPECT_LE(left.pitch, 1.2f);
    sawA |= left.clip == steps->arrClipFootSteps[0];
    sawB |= left.clip == steps->arrClipFootSteps[1];
  }
  EXPECT_TRUE(sawA && sawB) << "both clips are drawn";
  EXPECT_FALSE(steps->audioRightFoot->isPlaying());
  steps->OnRightFoot();
  EXPECT_TRUE(steps->audioRightFoot->isPlaying());
}

TEST_F(FootstepTest, WithoutClipsAFootfallIsSilent) {
  Tick();
  steps->OnLeftFoot();
  steps->OnRightFoot();
  EXPECT_FALSE(steps->audioLeftFoot->isPlaying());
  EXPECT_FALSE(steps->audioRightFoot->isPlaying());
  // The clip is still empty, so the module left the source alone instead of starting it with
  // nothing to play.
  EXPECT_FALSE(steps->audioLeftFoot->clip);
}

TEST_F(FootstepTest, DustPlaysUnderTheFootThatLands) {
  auto& dust = engine::GameObject::Create("Dust").AddComponent<Vesk::Module::FootVFXPlayerModule>();
  auto& left = engine::GameObject::Create("DustLeft").AddComponent<engine::ParticleSystem>();
  auto& right = engine::GameObject::Create("DustRight").AddComponent<engine::ParticleSystem>();
  dust.vfxFootLeft = &left;
  dust.vfxFootRight = &right;
  Tick();
  // Both effects are stopped after the Tick, because a particle system may start by itself on
  // waking. From here on, isPlaying can be put down to the footfall.
  left.StopAndClear();
  right.StopAndClear();
  ASSERT_FALSE(left.isPlaying());
  dust.OnLeftFoot();
  EXPECT_TRUE(left.isPlaying());
  EXPECT_FALSE(right.isPlaying());
}

}  // namespace

namespace {

using gametest::kFrame;
using Vesk::Module::RunDustModule;

// A body moved by hand at a steady speed, raising dust from an effect whose every puff stays
// alive, so the particles count the puffs.
class RunDustTest : public gametest::GameTest {
 protected:
  // Makes a new body and points dust at it. Bodies of earlier calls stay in the scene, but their
  // particles are not counted.
  void MakeBody() {
    engine::GameObject& body = engine::GameObject::Create("Body");
    dust = &body.AddComponent<RunDustModule>();
    auto& puff = engine::GameObject::Create("Dust", &body.transform()).AddComponent<engine::ParticleSystem>();
    puff.StopAndClear();
    puff.duration = 0.001f;
    puff.rateOverTime = 0.f;
    // One particle at time zero and none by rate: a puff adds exactly one. The 100 seconds of life
    // outlast the two-second runs, and the cap of 100 is far above the eight puffs expected.
    puff.bursts = {{0.f, 1}};
    puff.startLifetime = 100.f;
    puff.maxParticles = 100;
    dust->vfxDust = &puff;
    Tick();
  }
  int PuffsMoving(const engine::Vec3& velocity, float seconds) {
    // Adding a half rounds to the nearest frame. A plain cast would lose a frame if the division
    // came out just below a whole number.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
      engine::Transform& t = dust->transform();
      // The body gets no rigidbody here, so its speed shows only as a change of position from one
      // frame to the next.
      t.SetPosition(t.position() + velocity * kFrame);
      Tick();
    }
    return dust->vfxDust->particleCount();
  }
  RunDustModule* dust = nullptr;
};

TEST_F(RunDustTest, ARunOverTheGroundPuffsEveryStrideAndNothingElseDoes) {
  // Whole strides count: 12 / 1.4 is 8.6 and gives 8 puffs, 6 / 1.4 is 4.3 and gives 4.
  struct Case {
    const char* motion;
    engine::Vec3 velocity;
    int puffs;
  } cases[] = {
      {"running", {6.f, 0.f, 0.f}, 8},                 // 12 units at 1.4 a stride
      {"running the other way", {0.f, 0.f, -3.f}, 4},  // 6 units
      {"walking in place", {1.f, 0.f, 0.f}, 0},        // below the running speed
      {"leaping", {6.f, 3.f, 0.f}, 0},                 // climbing fast: in the air
      {"standing", {0.f, 0.f, 0.f}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.motion);
    // A new body for each case starts with no distance covered and no particles left over.
    MakeBody();
    EXPECT_EQ(PuffsMoving(c.velocity, 2.f), c.puffs);
  }
}

}  // namespace
