// The worlds of content/worlds.json, where their props may stand, and what dressing a scene
// changes (and leaves alone).
#include <algorithm>
#include <nlohmann/json.hpp>

#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/data/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/Sky.h"
#include "engine/render/WorldDressing.h"
#include "render/PropScatter.h"
#include "render/WorldBook.h"

namespace rendertest {

using engine::FloorRect;
using engine::PropScatter;
using engine::PropSpot;
using engine::Vec2;
using engine::Vec3;

// Checks both ends of each run, 1 to 7, 8 to 14, 15 to 21 and 22 to 28, since an off-by-one in the
// level table shows there first. The loop after them only looks for gaps, and 0 and 29 pin down
// that a level outside the table yields null, not the nearest world.
TEST_F(Headless, EveryLevelHasOneWorldInRunsOfSeven) {
  engine::WorldBook book;
  ASSERT_EQ(book.Load(), "");
  const std::pair<int, const char*> cases[] = {{1, "meadow"}, {7, "meadow"}, {8, "desert"}, {14, "desert"},
                                               {15, "snow"},  {21, "snow"},  {22, "lava"},  {28, "lava"}};
  for (const auto& [level, name] : cases) {
    // A null here has to end the test, because the next line reads the name through the pointer.
    ASSERT_NE(book.ForLevel(level), nullptr) << level;
    EXPECT_EQ(book.ForLevel(level)->name, name) << level;
  }
  for (int level = 1; level <= 28; ++level) EXPECT_NE(book.ForLevel(level), nullptr) << level;
  EXPECT_EQ(book.ForLevel(0), nullptr);
  EXPECT_EQ(book.ForLevel(29), nullptr);
}

// Edge props stand beside the walls and between camera and floor: they must stay low.
TEST_F(Headless, EveryPropBuildsOutlinedAndEdgePropsStayLow) {
  engine::WorldBook book;
  ASSERT_EQ(book.Load(), "");
  for (const engine::WorldStyle& world : book.worlds())
    for (const auto* list : {&world.edgeProps, &world.farProps})
      for (const std::string& recipe : *list) {
        // The recipe name doubles as the object's name, so failures inside the nested loops can be
        // traced back to one recipe. The props stay in the scene until the test ends, which does
        // no harm because each is measured through its own renderers.
        auto& prop = engine::GameObject::Create(recipe);
        ASSERT_EQ(engine::ModelBuilder::Build(prop, recipe), "") << world.name;
        float top = 0.f;
        const auto renderers = prop.GetComponentsInChildren<engine::MeshRenderer>();
        ASSERT_FALSE(renderers.empty()) << recipe;
        for (const engine::MeshRenderer* r : renderers) {
          EXPECT_TRUE(r->outline) << recipe << " " << r->gameObject().name();
          // Takes the two ends of the mesh's own y axis, -0.5 and 0.5, through the mesh matrix and
          // keeps the greater height. Both ends are tried because a part may be turned upside
          // down, and top starts at 0, so a prop counts as at least ground high.
          for (float y : {-0.5f, 0.5f}) top = std::max(top, (r->meshMatrix() * engine::Vec4{0.f, y, 0.f, 1.f}).y);
        }
        // The lists are told apart by address, not by content, so the height limit applies to edge
        // props alone; far props may be taller.
        if (list == &world.edgeProps) {
          EXPECT_LE(top, 2.f) << recipe << " stands " << top << " high";
        }
      }
}

// Each case changes one field of a world that loads cleanly, so the error can only come from that
// field. Without the check that the unchanged world reads without error, a mistake in the sample
// itself could pass for the expected failure.
TEST(WorldBook, ErrorsNameTheFileTheWorldAndTheField) {
  engine::Runtime runtime;
  const nlohmann::json good = R"({"name": "moor", "firstLevel": 1, "lastLevel": 3,
    "skyTop": "#000000", "skyHorizon": "#000000", "fogStart": 10, "fogEnd": 50, "sun": "#ffffff",
    "ambientSky": "#ffffff", "ambientGround": "#000000", "ground": "#00ff00", "groundPattern": "drifts",
    "floor": "#00ff00", "floorPattern": "tiles", "wall": "#808080", "backWall": "#404040", "wallPattern": "blocks",
    "hills": {"mesh": "ball", "color": "#00aa00", "height": [5, 9], "width": [20, 30]},
    "edgeProps": ["prop_rock"], "farProps": ["prop_tree"]})"_json;
  engine::WorldBook book;
  // The braces build JSON: the outer pair an object with the key "worlds", the inner one an array
  // holding a single world.
  ASSERT_EQ(book.Read({{"worlds", {good}}}, "worlds.json"), "");
  struct Case {
    const char* field;
    nlohmann::json value;  // null: the field is left out
    const char* expected;
  };
  // The expected texts are fragments searched for in the message, so they need not be whole. Two
  // cases break a relation rather than a type: fogEnd 5 lies before the sample's fogStart 10, and
  // the height range [9, 2] runs backwards.
  const Case cases[] = {
      {"skyTop", nullptr, "world moor, field skyTop: missing"},
      {"floorPattern", "plaid", "world moor, field floorPattern: no pattern named"},
      {"fogEnd", 5, "world moor, field fogEnd"},
      {"hills", R"({"mesh": "teapot", "color": "#000000", "height": [1, 2], "width": [1, 2]})"_json,
       "world moor, hills, field mesh"},
      {"hills", R"({"mesh": "ball", "color": "#000000", "height": [9, 2], "width": [1, 2]})"_json,
       "hills, field height"},
      {"edgeProps", nlohmann::json::array(), "world moor, field edgeProps"},
      {"wall", "grey", "world moor, field wall: expected \"#rrggbb\""},
  };
  for (const Case& c : cases) {
    nlohmann::json world = good;
    // Assigning the null would leave the key in the object with a null value; erasing it is what
    // makes the field really missing.
    if (c.value.is_null())
      world.erase(c.field);
    else
      world[c.field] = c.value;
    const std::string error = book.Read({{"worlds", {world}}}, "worlds.json");
    EXPECT_NE(error.find("worlds.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    // The same book has already read the good world without error, so an empty list means a failed
    // read keeps neither the broken world nor the earlier one.
    EXPECT_TRUE(book.worlds().empty()) << "a broken file dresses nothing";
  }
  // Moor covers levels 1 to 3 and fen 3 to 5. They share only level 3, which shows that lastLevel
  // is inclusive and that the later entry is the one blamed.
  nlohmann::json overlapping = good;
  overlapping["name"] = "fen";
  overlapping["firstLevel"] = 3;
  overlapping["lastLevel"] = 5;
  EXPECT_NE(book.Read({{"worlds", {good, overlapping}}}, "worlds.json")
                .find("world fen, field firstLevel: its levels overlap"),
            std::string::npos);
  // Two identical entries clash in their levels as well as in their name; the message has to
  // report the name.
  EXPECT_NE(book.Read({{"worlds", {good, good}}}, "worlds.json").find("world moor, field name: named twice"),
            std::string::npos);
}

// Two rooms in a row, the second wider, as levels chain them.
const std::vector<FloorRect> kFloors = {{-5.f, 5.f, 0.f, 10.f}, {-7.f, 7.f, 10.f, 24.f}};

// Spots are flat points: their y is the world's z, as with the floor rectangles, which list x from
// and to, then z from and to.
TEST(PropScatter, SpotsKeepOffTheFloorsAndOnlyLowOnesStandBeforeTheCamera) {
  const auto spots = PropScatter::Scatter(kFloors, 90, 11);
  ASSERT_GE(spots.size(), 60u) << "the free ground around two rooms holds most of them";
  int tall = 0;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const PropSpot& s = spots[i];
    const float distance = PropScatter::DistanceToFloors(kFloors, s.position);
    EXPECT_GE(distance, PropScatter::kWallClearance) << s.position.x << ", " << s.position.y;
    // The strip in front of the first room, whose near edge lies at z = 0. Here, and in the band
    // along the walls, a spot must be low; elsewhere it may be either.
    const bool beforeCamera = s.position.x > -6.f && s.position.x < 6.f && s.position.y < 0.f && s.position.y > -7.f;
    if (beforeCamera || distance < PropScatter::kWallClearance + PropScatter::kEdgeBand) {
      EXPECT_TRUE(s.low) << s.position.x << ", " << s.position.y;
    }
    if (beforeCamera) {
      EXPECT_LE(s.position.y, -PropScatter::kStripGap) << "the edge right before a floor stays clear";
    }
    tall += !s.low;
    // Comparing with earlier spots only is enough to cover each pair once; 90 spots make 4005
    // pairs.
    for (std::size_t j = 0; j < i; ++j) EXPECT_GE(glm::distance(s.position, spots[j].position), PropScatter::kSpacing);
  }
  EXPECT_GT(tall, 10) << "further out, trees and pillars may stand";
}

TEST(PropScatter, TheSameFloorsAndSeedGiveTheSameSpots) {
  const auto a = PropScatter::Scatter(kFloors, 40, 5);
  const auto b = PropScatter::Scatter(kFloors, 40, 5);
  const auto c = PropScatter::Scatter(kFloors, 40, 6);
  ASSERT_EQ(a.size(), b.size());
  // Exact equality is intended: the same seed must repeat the same calculation, not merely come
  // close.
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
  EXPECT_NE(a.front().position, c.front().position);
  EXPECT_TRUE(PropScatter::Scatter({}, 40, 5).empty());
}

// A scene with one 10 by 10 room, a camera and a sun, all pieces white. Tests set the world's name
// first and then tick, since the dressing happens during the tick. Lock shares the Wall layer with
// WallLeft, so colouring by layer alone would be caught.
class Dressing : public Headless {
 protected:
  Dressing() {
    auto& camera = engine::GameObject::Create("Camera");
    camera.AddComponent<engine::Camera>();
    engine::GameObject::Create("Sun").AddComponent<engine::Light>();
    ground = &Piece("Ground", "Default", {0.f, -1.3f, 5.f}, {60.f, 0.5f, 60.f});
    floor = &Piece("Floor", "Ground", {0.f, -0.5f, 5.f}, {10.f, 1.f, 10.f});
    wall = &Piece("WallLeft", "Wall", {-5.f, 0.7f, 5.f}, {0.5f, 1.4f, 10.f});
    lock = &Piece("Lock", "Wall", {0.f, 1.1f, 10.f}, {2.4f, 2.2f, 0.6f});
    dressing = &engine::GameObject::Create("Level").AddComponent<engine::WorldDressing>();
  }
  // White marks a piece as not yet dressed; the tests compare against it to see what was left
  // alone.
  engine::MeshRenderer& Piece(const char* name, const char* layer, Vec3 at, Vec3 size) {
    auto& go = engine::GameObject::Create(name);
    go.SetLayer(engine::Layers::NameToLayer(layer));
    go.transform().SetPosition(at);
    auto& r = go.AddComponent<engine::MeshRenderer>();
    r.size = size;
    r.color = engine::Colors::White;
    return r;
  }
  engine::MeshRenderer *ground, *floor, *wall, *lock;
  engine::WorldDressing* dressing;
};

TEST_F(Dressing, ANamedWorldColoursTheRoomsAndRaisesPropsOutsideThem) {
  dressing->world = "desert";
  engine::WorldBook book;
  // The expected colours come from the same content file the dressing uses, so retuning a world
  // does not break this test.
  ASSERT_EQ(book.Load(), "");
  const engine::WorldStyle& desert = *book.Named("desert");
  runtime.Tick(1.f / 60.f);
  EXPECT_EQ(dressing->dressedWorld(), "desert");
  EXPECT_EQ(floor->color, desert.floor);
  EXPECT_EQ(floor->pattern, desert.floorPattern);
  EXPECT_EQ(wall->color, desert.wall);
  EXPECT_EQ(wall->pattern, desert.wallPattern);
  EXPECT_EQ(lock->color, engine::Colors::White) << "the door's lock keeps its own colour";
  EXPECT_EQ(ground->color, desert.ground);
  EXPECT_GE(ground->size.x, 1000.f) << "the ground reaches the horizon";
  // The fixture makes no sky, so a main sky after the tick was raised by the dressing.
  ASSERT_NE(engine::Sky::main(), nullptr);
  EXPECT_EQ(engine::Sky::main()->horizonColor, desert.skyHorizon);
  EXPECT_EQ(engine::Light::main()->color, desert.sun);
  const engine::Transform* world = dressing->transform().Find("World desert");
  ASSERT_NE(world, nullptr);
  int props = 0;
  for (int i = 0; i < world->childCount(); ++i) {
    const engine::Transform& child = *world->GetChild(i);
    if (!child.Find("Model")) continue;  // a hill
    ++props;
    const Vec3 at = child.position();
    // The rectangle repeats the fixture's floor: centre (0, 5) and size 10 give x from -5 to 5 and
    // z from 0 to 10.
    EXPECT_GE(PropScatter::DistanceToFloors({{-5.f, 5.f, 0.f, 10.f}}, {at.x, at.z}), PropScatter::kWallClearance);
  }
  EXPECT_GT(props, 30);
}

// A seeded run must play the same with or without the scenery.
TEST_F(Dressing, DressingDrawsNothingFromTheGamesRandomNumbers) {
  dressing->world = "meadow";
  // The first number after the seed is noted, the seed is set again, and the scene is dressed. If
  // dressing drew even one number, the next value would be the second of the sequence instead of
  // the first.
  engine::Random::Seed(42);
  const float expected = engine::Random::value();
  engine::Random::Seed(42);
  runtime.Tick(1.f / 60.f);
  // Without this check the test would also pass if nothing had been dressed.
  ASSERT_EQ(dressing->dressedWorld(), "meadow");
  EXPECT_EQ(engine::Random::value(), expected);
}

TEST_F(Dressing, AnUnknownWorldLeavesTheSceneAsItWas) {
  dressing->world = "moon";
  runtime.Tick(1.f / 60.f);
  EXPECT_EQ(dressing->dressedWorld(), "");
  EXPECT_EQ(floor->color, engine::Colors::White);
  EXPECT_EQ(engine::Sky::main(), nullptr);
  // A scene name without a level gives 0, for which the world book has no world either.
  EXPECT_EQ(engine::WorldDressing::LevelOfScene("Level 23"), 23);
  EXPECT_EQ(engine::WorldDressing::LevelOfScene("Title"), 0);
}

}  // namespace rendertest
