// Where a floor decal lies and the floor rectangle it draws into.
#include <gtest/gtest.h>

#include <algorithm>

#include "RenderFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/FloorDecal.h"
#include "engine/render/RenderSystem.h"

namespace rendertest {
namespace {

using engine::Vec2;
using engine::Vec3;

// One decal, the transform of its object, and the rectangle that should be left after the cut to
// the floor.
struct Placement {
  const char* name;
  int shape;
  // Both lie in the object's own axes and turn with it: a 1 x 6 box with offset z 3, turned by 90
  // degrees, has its centre at world x 3, spans x from 0 to 6 and is cut at 4.
  Vec2 size, offset;
  Vec3 position;
  float turn;  // degrees about the vertical
  Vec3 scale;
  // Here x is world x and y is world z. An eighth turn of a 2 x 2 box reaches half its diagonal,
  // 1.41421, on both axes.
  Vec2 wantMin, wantMax;
};

// The floor of every case: x and z from -4 to 4.
const Placement kPlacements[] = {
    {"DiscInsideTheFloor",
     engine::FloorDecal::kDisc,
     {2.f, 2.f},
     {0.f, 0.f},
     {1.f, 0.5f, 1.f},
     0.f,
     {1.f, 1.f, 1.f},
     {0.f, 0.f},
     {2.f, 2.f}},
    {"DiscOverTheEdgeIsCut",
     engine::FloorDecal::kDisc,
     {3.f, 3.f},
     {0.f, 0.f},
     {3.5f, 0.f, 0.f},
     0.f,
     {1.f, 1.f, 1.f},
     {2.f, -1.5f},
     {4.f, 1.5f}},
    {"ScaledDiscGrowsWithItsObject",
     engine::FloorDecal::kDisc,
     {2.f, 2.f},
     {0.f, 0.f},
     {0.f, 0.f, 0.f},
     0.f,
     {0.5f, 1.f, 0.5f},
     {-0.5f, -0.5f},
     {0.5f, 0.5f}},
    {"LaneReachesAlongItsOffset",
     engine::FloorDecal::kBox,
     {1.f, 6.f},
     {0.f, 3.f},
     {0.f, 0.f, -3.f},
     0.f,
     {1.f, 1.f, 1.f},
     {-0.5f, -3.f},
     {0.5f, 3.f}},
    {"TurnedLaneSpansTheOtherAxisAndIsCut",
     engine::FloorDecal::kBox,
     {1.f, 6.f},
     {0.f, 3.f},
     {0.f, 0.f, 0.f},
     90.f,
     {1.f, 1.f, 1.f},
     {0.f, -0.5f},
     {4.f, 0.5f}},
    {"BoxAtAnEighthTurnSpansItsCorners",
     engine::FloorDecal::kBox,
     {2.f, 2.f},
     {0.f, 0.f},
     {0.f, 0.f, 0.f},
     45.f,
     {1.f, 1.f, 1.f},
     {-1.41421f, -1.41421f},
     {1.41421f, 1.41421f}},
};

// Headless is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
struct DecalPlacement : Headless, ::testing::WithParamInterface<Placement> {};

TEST_P(DecalPlacement, DrawsIntoItsShapeCutToTheFloor) {
  const Placement& c = GetParam();
  auto& go = engine::GameObject::Create("Decal");
  go.transform().SetPosition(c.position);
  go.transform().SetEulerAngles({0.f, c.turn, 0.f});
  go.transform().SetLocalScale(c.scale);
  auto& decal = go.AddComponent<engine::FloorDecal>();
  decal.shape = c.shape;
  decal.size = c.size;
  decal.offset = c.offset;
  // The floor's height, 0.25, differs from the height of every object in the table, so a decal
  // that took its object's height would fail below.
  decal.SetFloor({-4.f, -4.f}, {4.f, 4.f}, 0.25f);
  const engine::DecalFootprint f = decal.footprint();
  EXPECT_FLOAT_EQ(f.floorHeight, 0.25f) << "it lies on the floor, whatever its object's height";
  Vec2 lo, hi;
  // The bounds come back already cut: a disc 3 wide at x 3.5 would reach 5, but its upper x is 4.
  f.DrawnBounds(lo, hi);
  EXPECT_NEAR(lo.x, c.wantMin.x, 1e-3f);
  EXPECT_NEAR(lo.y, c.wantMin.y, 1e-3f);
  EXPECT_NEAR(hi.x, c.wantMax.x, 1e-3f);
  EXPECT_NEAR(hi.y, c.wantMax.y, 1e-3f);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(FloorDecal, DecalPlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Headless, ADecalOffItsFloorCoversNothingAndOneWithoutAFloorLiesAtItsObject) {
  auto& go = engine::GameObject::Create("Decal");
  go.transform().SetPosition({9.f, 1.5f, 9.f});
  auto& decal = go.AddComponent<engine::FloorDecal>();
  const engine::DecalFootprint free = decal.footprint();
  EXPECT_FLOAT_EQ(free.floorHeight, 1.5f);
  Vec2 lo, hi;
  free.DrawnBounds(lo, hi);
  // With no floor set there is nothing to cut against, so the decal keeps its width even far from
  // the origin.
  EXPECT_LT(lo.x, hi.x);
  decal.SetFloor({-4.f, -4.f}, {4.f, 4.f}, 0.f);
  decal.footprint().DrawnBounds(lo, hi);
  // The decal is centred at 9, 9 and the floor ends at 4. A cut that leaves nothing shows as low
  // not below high on at least one axis, so a drawer must test both.
  EXPECT_FALSE(lo.x < hi.x && lo.y < hi.y);
}

TEST_F(Headless, DecalsJoinTheSystemOnlyWhileEnabled) {
  auto& go = engine::GameObject::Create("Decal");
  auto& decal = go.AddComponent<engine::FloorDecal>();
  // Held by reference, so the same variable shows the list change when the object is switched off.
  const auto& listed = runtime.GetSystem<engine::RenderSystem>().decals();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), &decal), 1);
  go.SetActive(false);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), &decal), 0);
}

}  // namespace
}  // namespace rendertest
