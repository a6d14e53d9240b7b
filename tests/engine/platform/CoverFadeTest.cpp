// A wall or a body between the camera and the fighter fades, so the fighter stays in view.
#include "OffscreenFixture.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/RenderSystem.h"

namespace platformtest {

using engine::Vec3;

// Each test starts from this scene and lets Draw advance it, reading the fade back from each
// mesh's coverAlpha.
struct CoverFade : Offscreen {
  // A red fighter the camera follows from behind and above, and a grey wall square between them.
  CoverFade() {
    engine::Camera& camera = MakeCamera();
    fighter = &MakeUnlit("box", {0.f, 0.5f, 0.f}, engine::Colors::Red);
    follow = &camera.gameObject().AddComponent<engine::CameraFollow>();
    follow->target = &fighter->gameObject();
    follow->offset = {0.f, 3.f, -8.f};
    follow->lookOffset = {0.f, 0.5f, 0.f};
    follow->smoothTime = 0.f;
    // The wall spans y from -0.5 to 3.5. The sight line drops from the camera at height 3.5 to the
    // look point at height 1, passing z = -4 at 2.25, so it goes through the wall.
    wall = &MakeUnlit("box", {0.f, 1.5f, -4.f}, {0.5f, 0.5f, 0.5f, 1.f});
    wall->size = {6.f, 4.f, 0.5f};
    aside = &MakeUnlit("box", {5.f, 0.5f, 0.f}, {0.f, 0.f, 1.f, 1.f});
  }
  engine::MeshRenderer* fighter = nullptr;
  engine::MeshRenderer* wall = nullptr;
  engine::MeshRenderer* aside = nullptr;
  engine::CameraFollow* follow = nullptr;
};

TEST_F(CoverFade, AWallBetweenCameraAndFighterFadesAndTheFighterShowsThroughIt) {
  // The fade takes several frames; twenty let it settle, so that the end value can be compared
  // exactly.
  for (int i = 0; i < 20; ++i) Draw();
  EXPECT_FLOAT_EQ(wall->coverAlpha, engine::CameraFollow::kCoverOpacity);
  EXPECT_FLOAT_EQ(aside->coverAlpha, 1.f) << "a mesh beside the sight line stays solid";
  EXPECT_FLOAT_EQ(fighter->coverAlpha, 1.f) << "the fighter itself never fades";
  const int w = session.width(), h = session.height();
  // Grey has equal channels and fails the margin of 60, so neither the wall nor the blue box is
  // counted; red must come through the wall.
  auto reddish = [](Pixel p) { return p.r > p.g + 60 && p.r > p.b + 60; };
  EXPECT_GT(Count(w / 4, h / 4, 3 * w / 4, 3 * h / 4, reddish), 50) << "the fighter is hidden behind the wall";
}

TEST_F(CoverFade, AWallThatNoLongerCoversComesBack) {
  for (int i = 0; i < 20; ++i) Draw();
  // Without this check a wall that had never faded would pass the test too.
  ASSERT_LT(wall->coverAlpha, 1.f);
  wall->transform().SetPosition({20.f, 1.5f, -4.f});
  for (int i = 0; i < 20; ++i) Draw();
  EXPECT_FLOAT_EQ(wall->coverAlpha, 1.f);
}

struct CoverCase {
  const char* what;
  Vec3 position, size;
  bool fades;
};

// The low wall tops out at 1.4, just under the line to the chest, which is at about 1.47 where z =
// -1.5. A line to the feet is at about 0.66 there and hits it, so testing the chest alone would
// miss this case.
TEST_F(CoverFade, WhatCoversTheChestOrTheFeetFadesAndNothingElse) {
  // The fixture's wall is taken away so that each case places its own mesh in an otherwise open
  // view.
  wall->gameObject().SetActive(false);
  const CoverCase cases[] = {
      {"a low wall in front of the feet, below the line to the chest", {0.f, 0.7f, -1.5f}, {6.f, 1.4f, 0.1f}, true},
      {"a body standing between camera and fighter", {0.f, 0.9f, -2.f}, {0.9f, 1.8f, 0.9f}, true},
      {"the floor the fighter stands on", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f}, false},
      {"a wall behind the fighter", {0.f, 1.5f, 3.f}, {6.f, 4.f, 0.5f}, false},
  };
  for (const CoverCase& c : cases) {
    engine::MeshRenderer& other = MakeUnlit("box", c.position, {0.5f, 0.5f, 0.5f, 1.f});
    other.size = c.size;
    for (int i = 0; i < 20; ++i) Draw();
    EXPECT_FLOAT_EQ(other.coverAlpha, c.fades ? engine::CameraFollow::kCoverOpacity : 1.f) << c.what;
    // Switched off so that it does not stand in the view of the next case.
    other.gameObject().SetActive(false);
  }
}

}  // namespace platformtest
