// A camera kick jumps the camera the blow's way and eases it back; the comfort switch drops it.
#include <gtest/gtest.h>

#include "MotionFixture.h"
#include "engine/data/ComfortSettings.h"
#include "engine/data/SettingsStore.h"
#include "engine/motion/ScreenEffects.h"

namespace {

using engine::ScreenEffects;
using engine::Vec3;

class CameraKickTest : public ::testing::Test, public motiontest::MotionTest {
 protected:
  CameraKickTest() { engine::SettingsStore::OpenMemory(); }
  ~CameraKickTest() override { engine::SettingsStore::Close(); }
  // Set up after the MotionTest base but before the constructor body, so Get() runs before the
  // settings store is opened.
  ScreenEffects& fx = ScreenEffects::Get();
};

TEST_F(CameraKickTest, TheCameraJumpsAtOnceThenSettlesBackByTheEnd) {
  fx.Kick(Vec3(0.f, 0.f, 0.4f), 0.4f);
  EXPECT_EQ(fx.cameraOffset(), Vec3(0.f, 0.f, 0.4f)) << "the whole push on the frame of the blow";
  float last = fx.cameraOffset().z;
  // Three steps of 0.1 s stay inside the 0.4 s kick; the fourth, after the loop, reaches its end
  // and must leave exactly zero.
  for (int i = 0; i < 3; ++i) {
    fx.Animate(0.1f);
    EXPECT_LT(fx.cameraOffset().z, last);
    EXPECT_GT(fx.cameraOffset().z, 0.f) << "it eases back without overshooting";
    EXPECT_FLOAT_EQ(fx.cameraOffset().x, 0.f);
    last = fx.cameraOffset().z;
  }
  fx.Animate(0.1f);
  EXPECT_EQ(fx.cameraOffset(), Vec3(0.f));
  EXPECT_FALSE(fx.isKicking());
}

TEST_F(CameraKickTest, ManyBlowsKeepTheStrongestKicksAndAddThemUp) {
  fx.Kick(Vec3(0.1f, 0.f, 0.f), 1.f);
  fx.Kick(Vec3(0.f, 0.2f, 0.f), 1.f);
  EXPECT_NEAR(fx.cameraOffset().x, 0.1f, 1e-6f);
  EXPECT_NEAR(fx.cameraOffset().y, 0.2f, 1e-6f);
  // More kicks than run at once: the weakest running one gives way, never a stronger one.
  for (int i = 0; i < 4; ++i) fx.Kick(Vec3(0.f, 0.f, 0.5f), 1.f);
  // Four kicks can run at once. The third push replaces the 0.1, the fourth the 0.2, which leaves
  // four of 0.5 that add up to 2. No time passes, so none has begun to fade.
  EXPECT_NEAR(fx.cameraOffset().x, 0.f, 1e-6f);
  EXPECT_NEAR(fx.cameraOffset().y, 0.f, 1e-6f);
  EXPECT_NEAR(fx.cameraOffset().z, 2.f, 1e-5f);
}

TEST_F(CameraKickTest, ReducedEffectsDropKicksAndFlashesButOnlyToneShakesDown) {
  engine::ComfortSettings::SetReduceShakeAndFlash(true);
  fx.Kick(Vec3(0.f, 0.f, 0.4f), 0.4f);
  fx.Flash({1.f, 1.f, 1.f, 0.8f}, 0.4f);
  // A step of zero updates the effects without letting time pass, so a flash that had been
  // accepted would still be near full strength.
  fx.Animate(0.f);
  EXPECT_EQ(fx.cameraOffset(), Vec3(0.f));
  EXPECT_FALSE(fx.isKicking());
  EXPECT_FLOAT_EQ(fx.flashColor().a, 0.f);
  fx.Shake(1.f, 1.f, 5.f);
  fx.Animate(0.05f);
  EXPECT_TRUE(fx.isShaking());
  // The shake has strength 1, so the reduced factor is itself the upper bound. The check after it
  // makes sure the shake is toned down and not dropped.
  EXPECT_LE(glm::length(fx.cameraOffset()), engine::ComfortSettings::kReducedStrength + 1e-5f);
  EXPECT_GT(glm::length(fx.cameraOffset()), 0.f);
  fx.Clear();
  engine::ComfortSettings::SetReduceShakeAndFlash(false);
  // The same kick now runs, with no other set-up than turning the switch back.
  fx.Kick(Vec3(0.f, 0.f, 0.4f), 0.4f);
  EXPECT_TRUE(fx.isKicking());
}

}  // namespace
