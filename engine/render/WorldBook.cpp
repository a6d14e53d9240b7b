/*
 * Turns the worlds JSON into checked WorldStyle entries and looks them up by name or level. Load
 * hands the parsed file to Read, which makes a WorldReader for each world; its getters throw a
 * LoadError on the first bad field, and Read turns that into the returned text and an emptied
 * book. Pointers from Named and ForLevel point into the stored vector, so they are good until the
 * next Read.
 */
#include "WorldBook.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// Reads the fields of one world; a bad one throws a LoadError naming file, world and field.
class WorldReader {
 public:
  // Keeps a reference to the JSON, so the document must outlive the reader and its children.
  WorldReader(const nlohmann::json& j, std::string where) : j_(j), where_(std::move(where)) {}

  Color Colour(const char* key) const {
    Color c;
    const auto& v = Need(key);
    if (!v.is_string() || !ParseHexColor(v.get<std::string>().c_str(), c))
      Fail(key, "expected \"#rrggbb\", got " + v.dump());
    return c;
  }
  float Number(const char* key) const {
    const auto& v = Need(key);
    if (!v.is_number()) Fail(key, "expected a number, got " + v.dump());
    return v.get<float>();
  }
  Vec2 Span(const char* key) const {
    const auto& v = Need(key);
    // Size and types are tested first because reading a float from another type throws nlohmann's
    // own error. Equal ends pass, as in [5, 5].
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() ||
        v[0].get<float>() > v[1].get<float>())
      Fail(key, "expected [smallest, largest], got " + v.dump());
    return {v[0].get<float>(), v[1].get<float>()};
  }
  int Pattern(const char* key) const {
    // A name's position is the returned value, so the order must agree with the MeshPattern
    // values: "ripples" gives 2.
    static const char* kNames[kPatternCount] = {"none", "tiles", "ripples", "blocks", "drifts", "cracks"};
    const auto& v = Need(key);
    for (int i = 0; i < kPatternCount; ++i)
      if (v.is_string() && v.get<std::string>() == kNames[i]) return i;
    Fail(key, "no pattern named " + v.dump() + " (none, tiles, ripples, blocks, drifts, cracks)");
  }
  std::string Mesh(const char* key) const {
    const auto& v = Need(key);
    if (!v.is_string() || !MeshLibrary::Find(v.get<std::string>())) Fail(key, "no mesh named " + v.dump());
    return v.get<std::string>();
  }
  // Checks the form alone; whether a recipe of that name exists isn't tested here.
  std::vector<std::string> Recipes(const char* key) const {
    const auto& v = Need(key);
    if (!v.is_array() || v.empty()) Fail(key, "expected a non-empty list of model recipes");
    std::vector<std::string> out;
    for (const auto& r : v) {
      if (!r.is_string() || r.get<std::string>().empty()) Fail(key, "a recipe is a name, got " + r.dump());
      out.push_back(r.get<std::string>());
    }
    return out;
  }
  std::string OptionalName(const char* key) const {
    // A missing key is fine and gives an empty name, but a key holding null or "" fails.
    auto it = j_.find(key);
    if (it == j_.end()) return {};
    if (!it->is_string() || it->get<std::string>().empty()) Fail(key, "expected a name, got " + it->dump());
    return it->get<std::string>();
  }
  WorldReader Child(const char* key) const {
    const auto& v = Need(key);
    if (!v.is_object()) Fail(key, "expected an object");
    // The path grows with nesting, so an error reads like "worlds.json: world Ice, hills, field
    // height: missing".
    return WorldReader(v, where_ + ", " + key);
  }
  [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
    throw LoadError(where_ + ", field " + field + ": " + what);
  }

 private:
  const nlohmann::json& Need(const char* key) const {
    auto it = j_.find(key);
    if (it == j_.end()) Fail(key, "missing");
    return *it;
  }
  const nlohmann::json& j_;
  std::string where_;
};

WorldStyle ReadWorld(const nlohmann::json& j, const std::string& where) {
  const WorldReader r(j, where);
  WorldStyle w;
  w.firstLevel = static_cast<int>(r.Number("firstLevel"));
  w.lastLevel = static_cast<int>(r.Number("lastLevel"));
  w.skyTop = r.Colour("skyTop");
  w.skyHorizon = r.Colour("skyHorizon");
  w.fogStart = r.Number("fogStart");
  w.fogEnd = r.Number("fogEnd");
  if (w.fogStart < 0.f || w.fogEnd <= w.fogStart) r.Fail("fogEnd", "the fog must end beyond where it starts");
  w.sun = r.Colour("sun");
  w.ambientSky = r.Colour("ambientSky");
  w.ambientGround = r.Colour("ambientGround");
  w.ground = r.Colour("ground");
  w.floor = r.Colour("floor");
  w.wall = r.Colour("wall");
  w.backWall = r.Colour("backWall");
  w.groundPattern = r.Pattern("groundPattern");
  w.floorPattern = r.Pattern("floorPattern");
  w.wallPattern = r.Pattern("wallPattern");
  const WorldReader hills = r.Child("hills");
  w.hillMesh = hills.Mesh("mesh");
  w.hillColor = hills.Colour("color");
  w.hillHeight = hills.Span("height");
  w.hillWidth = hills.Span("width");
  w.edgeProps = r.Recipes("edgeProps");
  w.farProps = r.Recipes("farProps");
  w.music = r.OptionalName("music");
  return w;
}

}  // namespace

std::string WorldBook::Read(const nlohmann::json& j, const std::string& label) {
  worlds_.clear();
  try {
    if (!j.is_object() || !j.contains("worlds") || !j["worlds"].is_array())
      throw LoadError(label + ", field worlds: the file is {\"worlds\": [WORLD, ...]}");
    for (const auto& world : j["worlds"]) {
      const auto name = world.is_object() ? world.find("name") : world.end();
      if (!world.is_object() || name == world.end() || !name->is_string() || name->get<std::string>().empty())
        throw LoadError(label + ", field name: every world needs a non-empty name");
      const std::string where = label + ": world " + name->get<std::string>();
      // Named searches the worlds accepted so far, so the second of two equal names is the one
      // reported.
      if (Named(name->get<std::string>())) throw LoadError(where + ", field name: named twice");
      WorldStyle w = ReadWorld(world, where);
      w.name = name->get<std::string>();
      // Both ends are inclusive: 1-5 and 5-8 clash, as 5 <= 5 and 1 <= 8, while 1-5 and 6-8 pass.
      for (const WorldStyle& other : worlds_)
        if (w.firstLevel <= other.lastLevel && other.firstLevel <= w.lastLevel)
          throw LoadError(where + ", field firstLevel: its levels overlap those of world " + other.name);
      worlds_.push_back(std::move(w));
    }
  } catch (const LoadError& e) {
    // Worlds accepted before the error go too, so a LoadError leaves the book empty rather than
    // half filled.
    worlds_.clear();
    return e.what();
  }
  return {};
}

std::string WorldBook::Load() {
  try {
    // The file is read before Read is entered, so an exception there leaves the worlds loaded
    // earlier in place.
    return Read(SceneLoader::ReadJsonFile(Runtime::Current().contentDir() + "/worlds.json"), "worlds.json");
  } catch (const std::exception& e) {
    return e.what();
  }
}

const WorldStyle* WorldBook::Named(const std::string& name) const {
  for (const WorldStyle& w : worlds_)
    if (w.name == name) return &w;
  return nullptr;
}

const WorldStyle* WorldBook::ForLevel(int level) const {
  // At most one world can match, since Read refuses overlapping ranges, so the order of worlds_
  // doesn't matter.
  for (const WorldStyle& w : worlds_)
    if (level >= w.firstLevel && level <= w.lastLevel) return &w;
  return nullptr;
}

}  // namespace engine
