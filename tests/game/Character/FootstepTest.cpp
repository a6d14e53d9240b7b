// Footfalls from the walk animation: a random clip at a random pitch on that foot's source, and
// nothing at all without clips.
#include <vector>

#include "Script/Character/Effects/FootSFXPlayerModule.h"
#include "Script/Character/Effects/FootVFXPlayerModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "game/GameFixture.h"

namespace {

using Vesk::Module::FootSFXPlayerModule;

class FootstepTest : public gametest::GameTest {
 protected:
  FootstepTest() {
    engine::GameObject& rig = engine::GameObject::Create("Rig");
    steps = &rig.AddComponent<FootSFXPlayerModule>();
    steps->fltMinPitch = 0.8f;
    steps->fltMaxPitch = 1.2f;
    for (const char* name : {"Left", "Right"}) {
      auto& source = engine::GameObject::Create(name, &rig.transform()).AddComponent<engine::AudioSource>();
      source.playOnAwake = false;
      (name[0] == 'L' ? steps->audioLeftFoot : steps->audioRightFoot) = &source;
    }
  }
  static engine::AudioClipRef Clip(const char* name) {
    return engine::AudioClip::FromFloat(name, 1, 8000, std::vector<float>(2000, 0.2f));
  }
  FootSFXPlayerModule* steps = nullptr;
};

TEST_F(FootstepTest, EachFootPlaysOneOfTheClipsOnItsOwnSourceAtAPitchInRange) {
  steps->arrClipFootSteps = {Clip("a"), Clip("b")};
  Tick();
  bool sawA = false, sawB = false;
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
  EXPECT_FALSE(steps->audioLeftFoot->clip);
}

TEST_F(FootstepTest, DustPlaysUnderTheFootThatLands) {
  auto& dust = engine::GameObject::Create("Dust").AddComponent<Vesk::Module::FootVFXPlayerModule>();
  auto& left = engine::GameObject::Create("DustLeft").AddComponent<engine::ParticleSystem>();
  auto& right = engine::GameObject::Create("DustRight").AddComponent<engine::ParticleSystem>();
  dust.vfxFootLeft = &left;
  dust.vfxFootRight = &right;
  Tick();
  left.StopAndClear();
  right.StopAndClear();
  ASSERT_FALSE(left.isPlaying());
  dust.OnLeftFoot();
  EXPECT_TRUE(left.isPlaying());
  EXPECT_FALSE(right.isPlaying());
}

}  // namespace
