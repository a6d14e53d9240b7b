// A warning's decals follow the floor beneath them: its top face inside the walls along its sides,
// its height, and nothing where there is no floor.
#include "Script/Module/FloorFitModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/FloorDecal.h"
#include "game/GameFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class FloorFitTest : public gametest::GameTest {
 protected:
  // A 10 x 6 ground slab whose top is at height 0.5, centred on (x, z).
  engine::GameObject& MakeFloor(float x, float z, const char* layer = "Ground") {
    auto& floor = engine::GameObject::Create("Floor");
    floor.SetLayer(engine::LayerMask::NameToLayer(layer));
    floor.transform().SetPosition({x, 0.f, z});
    floor.AddComponent<engine::BoxCollider>().size = {10.f, 1.f, 6.f};
    return floor;
  }
  // A warning marker with a decal on itself and one on a child, inactive until shown.
  engine::GameObject& MakeMarker(const Vec3& at) {
    auto& marker = engine::GameObject::Create("Marker");
    marker.SetActive(false);
    marker.transform().SetPosition(at);
    outer = &marker.AddComponent<engine::FloorDecal>();
    auto& fill = engine::GameObject::Create("Fill");
    fill.transform().SetParent(&marker.transform(), false);
    inner = &fill.AddComponent<engine::FloorDecal>();
    marker.AddComponent<Vesk::Module::FloorFitModule>();
    return marker;
  }
  engine::FloorDecal* outer = nullptr;
  engine::FloorDecal* inner = nullptr;
};

TEST_F(FloorFitTest, AShownMarkerTakesTheTopOfTheFloorUnderIt) {
  MakeFloor(0.f, 0.f);
  MakeFloor(20.f, 0.f);
  Tick();
  engine::GameObject& marker = MakeMarker({1.f, 1.02f, 2.f});
  marker.SetActive(true);
  for (const engine::FloorDecal* d : {outer, inner}) {
    EXPECT_TRUE(d->clipped);
    EXPECT_FLOAT_EQ(d->floorHeight, 0.5f);
    EXPECT_FLOAT_EQ(d->clipMin.x, -5.f);
    EXPECT_FLOAT_EQ(d->clipMin.y, -3.f);
    EXPECT_FLOAT_EQ(d->clipMax.x, 5.f);
    EXPECT_FLOAT_EQ(d->clipMax.y, 3.f);
  }
  marker.transform().SetPosition({19.f, 0.5f, 0.f});  // carried onto the next floor
  Tick();
  EXPECT_FLOAT_EQ(outer->clipMin.x, 15.f);
  EXPECT_FLOAT_EQ(inner->clipMax.x, 25.f);
}

TEST_F(FloorFitTest, TheWallsAlongTheFloorsSidesCutItButACrateInTheRoomDoesNot) {
  MakeFloor(0.f, 0.f);
  auto wall = [](Vec3 at, Vec3 size) {
    auto& go = engine::GameObject::Create("Wall");
    go.SetLayer(engine::LayerMask::NameToLayer("Wall"));
    go.transform().SetPosition(at);
    go.AddComponent<engine::BoxCollider>().size = size;
  };
  wall({4.5f, 1.f, 0.f}, {1.f, 2.f, 6.f});      // along the right side, its face at x 4
  wall({0.f, 1.f, -2.75f}, {10.f, 2.f, 0.5f});  // along the near side, its face at z -2.5
  wall({-2.f, 1.f, 0.f}, {0.8f, 2.f, 0.8f});    // a crate on the way to the left side
  Tick();
  engine::GameObject& marker = MakeMarker({1.f, 0.5f, 0.f});
  marker.SetActive(true);
  EXPECT_NEAR(outer->clipMax.x, 4.f, 1e-3f);
  EXPECT_NEAR(outer->clipMin.y, -2.5f, 1e-3f);
  EXPECT_FLOAT_EQ(outer->clipMin.x, -5.f) << "the crate leaves the floor whole";
  EXPECT_FLOAT_EQ(outer->clipMax.y, 3.f) << "no wall on the far side";
}

TEST_F(FloorFitTest, WithoutGroundBeneathTheDecalsCoverNothing) {
  MakeFloor(30.f, 0.f);
  MakeFloor(0.f, 0.f, "Wall");  // not a floor, though right under the marker
  Tick();
  engine::GameObject& marker = MakeMarker({0.f, 0.6f, 0.f});
  marker.SetActive(true);
  for (const engine::FloorDecal* d : {outer, inner}) {
    Vec2 lo, hi;
    d->footprint().DrawnBounds(lo, hi);
    EXPECT_FALSE(lo.x < hi.x && lo.y < hi.y);
  }
}

}  // namespace
