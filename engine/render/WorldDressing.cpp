/*
 * Gives a level scene its look: a world style is picked from the WorldBook by the scene's level
 * number or by the world field, then applied in one pass at Start. Dress first recolours what the
 * scene already holds (sky, camera, sun, floors, walls), then settles the ground, and only then
 * adds hills and props, which stand on the ground height found earlier. The floor rectangles
 * gathered while recolouring steer both the ring of hills and the prop scatter. All random choices
 * come from one seeded generator, so the order of its draws is part of the result.
 */
#include "engine/render/WorldDressing.h"

#include <algorithm>
#include <random>
#include <vector>

#include "PropScatter.h"
#include "WorldBook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Layers.h"
#include "engine/data/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/Sky.h"

namespace engine {

namespace {

// Carries the eight corners of a unit cube through the mesh matrix and keeps their extremes in x
// and z, so a turned floor yields the axis-aligned rectangle around it.
FloorRect Footprint(const MeshRenderer& r) {
  const Mat4 m = r.meshMatrix();
  // Starts inside out, so the first corner replaces all four limits.
  FloorRect out{1e9f, -1e9f, 1e9f, -1e9f};
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i choose the signs of x, y and z: i = 5 gives (0.5, -0.5, 0.5).
    const Vec4 corner = m * Vec4{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1.f};
    out = {std::min(out.minX, corner.x), std::max(out.maxX, corner.x), std::min(out.minZ, corner.z),
           std::max(out.maxZ, corner.z)};
  }
  return out;
}

constexpr float kCameraClearance = 7.f;  // world units round the camera's foot kept free of props

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The room pieces of the scene, found by layer: floors on "Ground", walls on "Wall" (the door
// locks keep their own colour), and the ground slab under everything, named "Ground".
struct Surfaces {
  std::vector<MeshRenderer*> floors, walls;
  MeshRenderer* ground = nullptr;
};

Surfaces FindSurfaces() {
  Surfaces s;
  const int groundLayer = Layers::NameToLayer("Ground");
  const int wallLayer = Layers::NameToLayer("Wall");
  for (GameObject* go : Runtime::Current().objects()) {
    if (!go) continue;
    MeshRenderer* r = go->GetComponent<MeshRenderer>();
    if (!r) continue;
    // A "Ground" object counts as the slab only off the ground layer; on that layer it falls
    // through to the floors. The >= 0 tests below keep a negative layer number from matching.
    if (go->name() == "Ground" && go->layer() != groundLayer)
      s.ground = r;
    else if (go->layer() == groundLayer && groundLayer >= 0)
      s.floors.push_back(r);
    else if (go->layer() == wallLayer && wallLayer >= 0 && go->name() != "Lock")
      s.walls.push_back(r);
  }
  return s;
}

}  // namespace

void WorldDressing::Bind(Binder<WorldDressing>& b) {
  b.Field(BIND(world));
  b.Field(BIND(propCount)).Min(0).Max(400);
  b.Field(BIND(hills));
}

// Goes by the level number alone and reads the book anew on each call. A book that fails to load,
// or holds no world for the level, gives an empty string.
std::string WorldDressing::MusicOfScene(const std::string& sceneName) {
  WorldBook book;
  if (!book.Load().empty()) return {};
  const WorldStyle* style = book.ForLevel(LevelOfScene(sceneName));
  return style ? style->music : std::string();
}

// Joins every digit of the name into one number, wherever it stands: "Level2_3" gives 23, and a
// name without digits gives 0. Digits stop counting once the value reaches 100000, so the result
// stays below 1000000.
int WorldDressing::LevelOfScene(const std::string& sceneName) {
  int level = 0;
  bool any = false;
  for (char c : sceneName)
    if (c >= '0' && c <= '9' && level < 100000) {
      level = level * 10 + (c - '0');
      any = true;
    }
  return any ? level : 0;
}

void WorldDressing::Start() {
  WorldBook book;
  if (std::string error = book.Load(); !error.empty()) {
    Log::Error("WorldDressing on " + gameObject().name() + ": " + error);
    return;
  }
  const int level = LevelOfScene(SceneManager::GetActiveScene().name());
  // A world named in the field wins over the level number.
  const WorldStyle* style = world.empty() ? book.ForLevel(level) : book.Named(world);
  if (!style) {
    Log::Warning("WorldDressing on " + gameObject().name() + ", field world: no world " +
                 (world.empty() ? "holds level " + std::to_string(level) : "named \"" + world + "\"") +
                 " in worlds.json; the scene keeps its plain look");
    return;
  }
  Dress(*style, level);
  // Set only after dressing; the early returns above leave it untouched.
  dressed_ = style->name;
}

void WorldDressing::Dress(const WorldStyle& style, int level) {
  Sky* sky = gameObject().GetComponent<Sky>();
  if (!sky) sky = &gameObject().AddComponent<Sky>();
  sky->topColor = style.skyTop;
  sky->horizonColor = style.skyHorizon;
  sky->fogStart = style.fogStart;
  sky->fogEnd = style.fogEnd;
  if (Camera* camera = Camera::main()) camera->backgroundColor = style.skyHorizon;
  if (Light* sun = Light::main()) {
    sun->color = style.sun;
    sun->skyColor = style.ambientSky;
    sun->groundColor = style.ambientGround;
  }

  Surfaces surfaces = FindSurfaces();
  std::vector<FloorRect> floors;
  for (std::size_t i = 0; i < surfaces.floors.size(); ++i) {
    MeshRenderer& r = *surfaces.floors[i];
    r.color = Shade(style.floor, i % 2 ? 0.95f : 1.f);  // neighbouring rooms read apart
    r.pattern = style.floorPattern;
    floors.push_back(Footprint(r));
  }
  for (MeshRenderer* r : surfaces.walls) {
    r->color = r->gameObject().name() == "BackWall" ? style.backWall : style.wall;
    r->pattern = style.wallPattern;
  }
  // Height used when the scene has no slab; the far plane, hills and props all rest on it.
  float groundTop = -1.05f;
  if (surfaces.ground) {
    groundTop = surfaces.ground->transform().position().y + surfaces.ground->offset.y + 0.5f * surfaces.ground->size.y;
  }
  Vec2 centre{0.f}, extent{20.f};
  if (!floors.empty()) {
    FloorRect all = floors.front();
    for (const FloorRect& f : floors)
      all = {std::min(all.minX, f.minX), std::max(all.maxX, f.maxX), std::min(all.minZ, f.minZ),
             std::max(all.maxZ, f.maxZ)};
    centre = {(all.minX + all.maxX) * 0.5f, (all.minZ + all.maxZ) * 0.5f};
    extent = {all.maxX - all.minX, all.maxZ - all.minZ};
  }

  // The ground runs on to the horizon: the scene's slab grows (it has no collider: only its look
  // changes), or a plane of its own lies there. 1200 world units a side reach past the far clip.
  GameObject& dressing = GameObject::Create("World " + style.name, &transform());
  MeshRenderer* ground = surfaces.ground;
  if (!ground) {
    GameObject& far = GameObject::Create("Far Ground", &dressing.transform());
    far.transform().SetPosition({centre.x, groundTop, centre.y});
    ground = &far.AddComponent<MeshRenderer>();
    ground->mesh = "plane";
    ground->size = {120.f, 1.f, 120.f};
    ground->castShadow = false;
  } else {
    const Vec3 at = ground->transform().position();
    // Offset and size are divided by the object's scale because they are applied inside it: with
    // scale 2, centre 10 and position 4, the offset is 3. The y offset and size stay, so groundTop
    // still holds.
    ground->offset = {(centre.x - at.x) / ground->transform().lossyScale().x, ground->offset.y,
                      (centre.y - at.z) / ground->transform().lossyScale().z};
    ground->size = {1200.f / ground->transform().lossyScale().x, ground->size.y,
                    1200.f / ground->transform().lossyScale().z};
  }
  ground->color = style.ground;
  ground->pattern = style.groundPattern;

  // The same level and style name give the same seed on each run: level 2 with a five-letter name
  // gives 15838 + 523645 + 17 = 539500. An added or removed draw changes everything drawn after
  // it, and switching hills off changes the props too.
  std::mt19937 rng(static_cast<std::uint32_t>(level * 7919 + static_cast<int>(style.name.size()) * 104729 + 17));
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  if (hills) {
    const float radius = 0.5f * std::max(extent.x, extent.y) + 55.f;
    constexpr int kHills = 18;
    for (int i = 0; i < kHills; ++i) {
      // Each hill has a 20 degree slot and strays at most 12 degrees into it, so neighbouring
      // angles stay at least 8 degrees apart.
      const float angle = glm::two_pi<float>() * (static_cast<float>(i) + unit(rng) * 0.6f) / kHills;
      // With an extent of 20 the ring runs from 65 to 100 units from the centre.
      const float distance = radius + unit(rng) * 35.f;
      const float h = glm::mix(style.hillHeight.x, style.hillHeight.y, unit(rng));
      const float w = glm::mix(style.hillWidth.x, style.hillWidth.y, unit(rng));
      GameObject& hill = GameObject::Create("Hill", &dressing.transform());
      const bool cone = style.hillMesh == "cone";
      // For h = 20 a cone's centre sits 9.5 above the ground and other meshes' 4 below it, so
      // those show only their upper part. Floors longer in z than in x stretch the ring along z.
      hill.transform().SetPosition({centre.x + std::cos(angle) * distance,
                                    groundTop + (cone ? h * 0.5f - 0.5f : -h * 0.2f),
                                    centre.y + std::sin(angle) * distance * (extent.y > extent.x ? 1.4f : 1.f)});
      auto& r = hill.AddComponent<MeshRenderer>();
      r.mesh = style.hillMesh;
      r.size = cone ? Vec3{w, h, w} : Vec3{w, h, w * 0.8f};
      r.color = Shade(style.hillColor, 0.9f + 0.2f * unit(rng));
      r.castShadow = false;
    }
  }

  const auto spots = PropScatter::Scatter(floors, propCount, rng());
  // Scenes whose camera stands still in front of the floor (the wheel) keep its foot clear too.
  const Camera* camera = Camera::main();
  // Without a camera the eye lies so far off that no spot is skipped.
  const Vec3 eye = camera ? camera->transform().position() : Vec3{1e9f};
  std::vector<std::string> failed;
  for (const PropSpot& spot : spots) {
    // Measured on the floor plane, so camera height doesn't matter. A skipped spot makes no draw,
    // so moving the camera can change the recipes picked for later spots.
    if (glm::distance(spot.position, Vec2{eye.x, eye.z}) < kCameraClearance) continue;
    const auto& list = spot.low ? style.edgeProps : style.farProps;
    // With four recipes a draw of 0.6 picks index 2. The remainder brings a draw that rounds up to
    // 1 back to index 0 instead of past the end.
    const std::string& recipe =
        list[static_cast<std::size_t>(unit(rng) * static_cast<float>(list.size())) % list.size()];
    // A recipe that failed once is passed over from then on, so its error is logged a single time.
    if (std::find(failed.begin(), failed.end(), recipe) != failed.end()) continue;
    GameObject& prop = GameObject::Create(recipe, &dressing.transform());
    prop.transform().SetPosition({spot.position.x, groundTop, spot.position.y});
    prop.transform().SetEulerAngles({0.f, spot.yaw, 0.f});
    prop.transform().SetLocalScale(Vec3{spot.scale});
    if (std::string error = ModelBuilder::Build(prop, recipe); !error.empty()) {
      Log::Error("WorldDressing, world " + style.name + ": " + error);
      failed.push_back(recipe);
    }
  }
}

}  // namespace engine
