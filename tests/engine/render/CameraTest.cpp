/*
 * Checks how Camera maps between world and screen, which camera counts as the main one, and how
 * CameraFollow moves with its target, without a graphics context. The screen is 540 x 960 with y
 * upwards, so the view axis lands on (270, 480). Projection can be checked right after a camera is
 * made, while the follow tests need a tick of the runtime before the camera moves.
 */
#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/ScreenProjector.h"

namespace rendertest {

using engine::Vec3;

// Without a position the camera sits at the origin, and the tests rely on it looking along +z
// until it is turned.
engine::Camera& MakeCamera(const char* name, const Vec3& position = Vec3{0.f}) {
  auto& go = engine::GameObject::Create(name);
  go.transform().SetPosition(position);
  return go.AddComponent<engine::Camera>();
}

TEST_F(Headless, WorldToScreenFollowsTheWorldAxes) {
  const auto& cam = MakeCamera("Cam");
  struct Case {
    Vec3 world;
    float x, y;  // expected side: -1 left/below, 0 centre, 1 right/above
  };
  const Case cases[] = {
      {{0, 0, 10}, 0, 0}, {{3, 0, 10}, 1, 0}, {{-3, 0, 10}, -1, 0}, {{0, 3, 10}, 0, 1}, {{0, -3, 10}, 0, -1}};
  for (const Case& c : cases) {
    const Vec3 s = cam.WorldToScreenPoint(c.world);
    // The z of a screen point is the depth along the view axis and not the distance: (3, 0, 10) is
    // about 10.4 away yet gives 10.
    EXPECT_FLOAT_EQ(s.z, 10.f);
    auto side = [](float v, float mid) { return std::abs(v - mid) < 0.5f ? 0.f : (v > mid ? 1.f : -1.f); };
    EXPECT_EQ(side(s.x, 270.f), c.x) << c.world.x << "," << c.world.y;
    EXPECT_EQ(side(s.y, 480.f), c.y) << c.world.x << "," << c.world.y;
  }
  EXPECT_LT(cam.WorldToScreenPoint({0, 0, -5}).z, 0.f) << "behind the camera";
}

// The field of view is the vertical angle, and the width follows from the screen's shape: at depth
// 4 the half height is 4 and the half width 4 x 540 / 960 = 2.25.
TEST_F(Headless, TheTopOfTheFieldOfViewMeetsTheTopOfTheScreen) {
  auto& cam = MakeCamera("Cam");
  cam.fieldOfView = 90.f;  // half-angle 45 degrees: at depth d the top edge is d above the axis
  EXPECT_NEAR(cam.WorldToScreenPoint({0, 4, 4}).y, 960.f, 1e-2f);
  const float halfWidth = 4.f * 540.f / 960.f;
  EXPECT_NEAR(cam.WorldToScreenPoint({halfWidth, 0, 4}).x, 540.f, 1e-2f);
}

// The way back needs the z that WorldToScreenPoint returned, since x and y alone fix a ray and not
// a point. The turned and shifted camera makes a forgotten rotation or offset show.
TEST_F(Headless, ScreenToWorldInvertsWorldToScreen) {
  auto& cam = MakeCamera("Cam", {1.f, 6.f, -7.f});
  cam.transform().SetEulerAngles({35.f, 20.f, 0.f});
  for (const Vec3 world : {Vec3{0, 0, 0}, Vec3{2, 1, 3}, Vec3{-4, 0.5f, 8}}) {
    const Vec3 screen = cam.WorldToScreenPoint(world);
    const Vec3 back = cam.ScreenToWorldPoint(screen);
    EXPECT_NEAR(glm::distance(back, world), 0.f, 1e-3f);
  }
}

// Untagged cameras rank by creation here. The tag is set after both exist and the tagged object is
// then switched off, so the choice has to follow later changes.
TEST_F(Headless, MainCameraPrefersTheTaggedOneAndForgetsDisabledOnes) {
  EXPECT_EQ(engine::Camera::main(), nullptr);
  auto& first = MakeCamera("First");
  auto& tagged = MakeCamera("Tagged");
  EXPECT_EQ(engine::Camera::main(), &first);
  tagged.gameObject().SetTag("MainCamera");
  EXPECT_EQ(engine::Camera::main(), &tagged);
  tagged.gameObject().SetActive(false);
  EXPECT_EQ(engine::Camera::main(), &first);
}

// A projector is there even before any camera, and it then returns points unchanged, so UI code
// can use it without asking whether a camera exists.
TEST_F(Headless, TheMainCameraIsTheUiProjector) {
  ASSERT_NE(engine::ScreenProjector::current(), nullptr);
  const Vec3 p{1.f, 2.f, 0.f};
  EXPECT_EQ(engine::ScreenProjector::current()->WorldToScreen(p), p)
      << "without a camera, positions are screen positions";
  auto& cam = MakeCamera("Cam");
  EXPECT_EQ(engine::ScreenProjector::current()->WorldToScreen({3, 1, 9}), cam.WorldToScreenPoint({3, 1, 9}));
}

TEST_F(Headless, RenderingWithoutAContextDrawsNothing) {
  MakeCamera("Cam");
  runtime.Tick(1.f / 60.f);
  auto& system = runtime.GetSystem<engine::RenderSystem>();
  EXPECT_FALSE(system.hasContext());
  EXPECT_EQ(system.stats().drawCalls, 0);
}

// The target at (2, 0, 3) plus the offset (0, 8, -6) puts the camera's resting place at (2, 8,
// -3).
class Follow : public Headless {
 protected:
  Follow() {
    target.transform().SetPosition({2.f, 0.f, 3.f});
    follow.target = &target;
    follow.offset = {0.f, 8.f, -6.f};
  }
  engine::GameObject& target = engine::GameObject::Create("Target");
  engine::CameraFollow& follow = engine::GameObject::Create("Cam").AddComponent<engine::CameraFollow>();
};

TEST_F(Follow, StartsAtItsRestingPlaceLookingAtTheTarget) {
  runtime.Tick(1.f / 60.f);
  EXPECT_NEAR(glm::distance(follow.transform().position(), Vec3(2.f, 8.f, -3.f)), 0.f, 1e-4f);
  // The camera aims one unit above the target's own position, hence y = 1. A dot product of 1
  // between unit vectors means the same direction.
  const Vec3 toTarget = glm::normalize(Vec3(2.f, 1.f, 3.f) - follow.transform().position());
  EXPECT_NEAR(glm::dot(follow.transform().forward(), toTarget), 1.f, 1e-4f);
}

TEST_F(Follow, CatchesUpSmoothlyAfterTheTargetMoves) {
  follow.smoothTime = 0.3f;
  runtime.Tick(1.f / 60.f);
  target.transform().SetPosition({2.f, 0.f, 13.f});
  runtime.Tick(1.f / 60.f);
  const float afterOne = follow.transform().position().z;
  EXPECT_GT(afterOne, -3.f);
  // The resting z moves from -3 to 7, a gap of 10, and the limit of 2 means that one frame may
  // close less than half of it.
  EXPECT_LT(afterOne, 7.f - 5.f) << "one frame closes only part of the gap";
  // 120 frames are two seconds, more than six times smoothTime, so the rest of the gap has to be
  // gone.
  runtime.TickFrames(120, 1.f / 60.f);
  EXPECT_NEAR(follow.transform().position().z, 7.f, 1e-2f);
}

TEST_F(Follow, ShakeMovesTheCameraForOneFrameOnly) {
  // With no smoothing the camera stands exactly at rest, so x reads 2, then 2.5 with the shake,
  // then 2 again, and the shake must not build up in the followed position.
  follow.smoothTime = 0.f;
  runtime.Tick(1.f / 60.f);
  follow.AddShake({0.5f, 0.f, 0.f});
  runtime.Tick(1.f / 60.f);
  EXPECT_NEAR(follow.transform().position().x, 2.5f, 1e-4f);
  runtime.Tick(1.f / 60.f);
  EXPECT_NEAR(follow.transform().position().x, 2.f, 1e-4f);
}

}  // namespace rendertest
