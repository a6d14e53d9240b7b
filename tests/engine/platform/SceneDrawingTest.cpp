/*
 * Places a few meshes in front of a camera at the origin, draws a frame and checks the picture by
 * single pixels or by counting pixels of a colour. The scenes cover the clear colour, axis
 * directions, light direction, face culling and the grouping of meshes into draw calls. Each
 * change to an object needs another Draw before it shows, since At and Count read the pixels kept
 * from the last one.
 */
#include "OffscreenFixture.h"
#include "engine/render/Light.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderSystem.h"

namespace platformtest {

using engine::Vec3;

TEST_F(Offscreen, ClearColourIsNotEverywhereOnceSomethingIsInView) {
  const engine::Color background{0.1f, 0.2f, 0.3f, 1.f};
  MakeCamera(background);
  auto& light = engine::GameObject::Create("Light");
  light.transform().SetEulerAngles({50.f, 30.f, 0.f});
  light.AddComponent<engine::Light>();
  auto& floor = engine::GameObject::Create("Floor");
  floor.transform().SetPosition({0.f, -2.f, 7.f});
  floor.AddComponent<engine::MeshRenderer>().mesh = "plane";
  Draw();
  const Pixel clear = Of(background);
  const int total = session.width() * session.height();
  const int cleared = Count(0, 0, session.width(), session.height(), [&](Pixel p) { return Near(p, clear); });
  EXPECT_GT(cleared, 0) << "the sky above the floor shows the clear colour";
  EXPECT_LT(cleared, total * 9 / 10) << "the floor covers the lower part of the view";
  // The middle of the second row from the bottom must show floor, which pins the floor to the
  // lower part of the picture instead of just counting covered pixels.
  EXPECT_FALSE(Near(At(session.width() / 2, session.height() - 2), clear));
}

TEST_F(Offscreen, RedCubeAheadCoversTheScreenCentre) {
  MakeCamera();
  MakeUnlit("box", {0.f, 0.f, 4.f}, engine::Colors::Red);
  Draw();
  // An unlit mesh shows its colour unchanged, so the comparison can be exact.
  EXPECT_EQ(At(session.width() / 2, session.height() / 2), (Pixel{255, 0, 0}));
  EXPECT_FALSE(Near(At(2, 2), Pixel{255, 0, 0})) << "a 1-unit cube 4 units away does not fill the view";
}

TEST_F(Offscreen, WorldAxesShowRightAndUpOnScreen) {
  MakeCamera();
  MakeUnlit("box", {1.5f, 0.f, 8.f}, engine::Colors::Red);
  MakeUnlit("sphere", {0.f, 2.5f, 8.f}, {0.f, 1.f, 0.f, 1.f});
  Draw();
  const int w = session.width(), h = session.height();
  auto red = [](Pixel p) { return p.r > 200 && p.g < 50 && p.b < 50; };
  auto green = [](Pixel p) { return p.g > 200 && p.r < 50 && p.b < 50; };
  EXPECT_GT(Count(w / 2, 0, w, h, red), 100) << "+X is on the right";
  // The empty left half rules out a mirrored picture, which the count on the right alone would
  // not.
  EXPECT_EQ(Count(0, 0, w / 2, h, red), 0);
  EXPECT_GT(Count(0, 0, w, h / 2, green), 100) << "+Y is at the top";
  EXPECT_EQ(Count(0, h / 2, w, h, green), 0);
}

TEST_F(Offscreen, FacesTowardTheLightAreBrighter) {
  MakeCamera();
  auto& light = engine::GameObject::Create("Light");
  light.transform().SetForward({0.f, 0.f, -1.f});  // shining from behind the sphere toward the camera
  light.AddComponent<engine::Light>().intensity = 1.f;
  auto& sphere = MakeUnlit("sphere", {0.f, 0.f, 3.f}, engine::Colors::White);
  // MakeUnlit turns lighting off; this sphere needs it back on or both draws would look the same.
  sphere.unlit = false;
  Draw();
  // The camera sees the sphere's unlit side: only ambient light reaches it.
  const Pixel centre = At(session.width() / 2, session.height() / 2);
  EXPECT_LT(centre.r, 200);
  light.transform().SetForward({0.f, 0.f, 1.f});  // now from behind the camera: the seen side is lit
  Draw();
  // Compared with the pixel saved from the first draw, so the test does not depend on exact
  // shading values.
  EXPECT_GT(At(session.width() / 2, session.height() / 2).r, centre.r + 40);
}

TEST_F(Offscreen, OnlyOutwardFacesAreDrawn) {
  const engine::Color background{0.1f, 0.2f, 0.3f, 1.f};
  MakeCamera(background);
  // From inside a box only its back faces would show; they are culled.
  auto& room = MakeUnlit("box", {0.f, 0.f, 0.f}, engine::Colors::Red);
  // A 20-unit box around the origin reaches 10 units each way, so the camera is well inside it.
  room.size = Vec3{20.f};
  Draw();
  EXPECT_TRUE(Near(At(session.width() / 2, session.height() / 2), Of(background)));
  // The same box, shrunk and moved ahead, must appear; otherwise a mesh that never draws would
  // pass the first check.
  room.size = Vec3{1.f};
  room.transform().SetPosition({0.f, 0.f, 5.f});
  Draw();
  EXPECT_EQ(At(session.width() / 2, session.height() / 2), (Pixel{255, 0, 0}));
}

TEST_F(Offscreen, OpaqueMeshesOfOneKindShareADrawCall) {
  MakeCamera();
  for (int i = 0; i < 30; ++i)
    MakeUnlit("box", {static_cast<float>(i % 5) - 2.f, static_cast<float>(i / 5) - 2.f, 12.f}, engine::Colors::Red);
  for (int i = 0; i < 10; ++i) MakeUnlit("sphere", {static_cast<float>(i) - 5.f, -4.f, 12.f}, engine::Colors::White);
  Draw();
  const auto& stats = runtime.GetSystem<engine::RenderSystem>().stats();
  // One call for the boxes and one for the spheres, however many there are; the statistics panel
  // is off by default and adds none.
  EXPECT_EQ(stats.drawCalls, 2);
  EXPECT_EQ(stats.meshInstances, 40);
  // A box has 6 faces of 2 triangles, so the 30 boxes give 30 * 12 = 360; the sphere's count is
  // asked of the library, so its tessellation may change freely.
  EXPECT_EQ(stats.triangles, 30 * 12 + 10 * engine::MeshLibrary::Find("sphere")->triangleCount());
}

}  // namespace platformtest
