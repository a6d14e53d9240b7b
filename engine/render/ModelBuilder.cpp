/*
 * Turns a JSON recipe into a tree of game objects under an owner. Build reads the file, and
 * BuildFromJson makes a "Model" child and passes it each entry of "parts"; RecipeReader::Part
 * creates the object for an entry and calls itself for the children. A bad value is thrown by Fail
 * as a LoadError and caught in BuildFromJson, which removes the partial model and returns the
 * message. An empty result means success.
 */
#include "engine/render/ModelBuilder.h"

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/data/JsonText.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WalkCycle.h"

namespace engine {

namespace {

// Reading one recipe; errors carry the recipe label and the part's path.
class RecipeReader {
 public:
  explicit RecipeReader(std::string label) : label_(std::move(label)) {}
  void SetScale(float scale) { scale_ = scale; }

  void Part(const nlohmann::json& j, Transform& parent, const std::string& parentPath) {
    if (!j.is_object()) Fail(parentPath, "", "a part must be an object");
    // The name is checked before the other fields because the path in their error messages is
    // built from it.
    const auto name = j.find("name");
    if (name == j.end() || !name->is_string() || name->get<std::string>().empty())
      Fail(parentPath, "name", "every part needs a non-empty name");
    const std::string path = parentPath + "/" + name->get<std::string>();
    static const char* kKnown[] = {"name",   "mesh",  "position", "rotation", "size",
                                   "offset", "color", "emissive", "children"};
    // A misspelt key such as "colour" stops the build here instead of leaving the part at its
    // default.
    for (auto it = j.begin(); it != j.end(); ++it)
      if (std::find_if(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return it.key() == k; }) ==
          std::end(kKnown))
        Fail(path, it.key(), "unknown key");
    GameObject& go = GameObject::Create(name->get<std::string>(), &parent);
    // The layer is handed down from parent to child, so the root must have its own before the
    // first part is read.
    go.SetLayer(parent.gameObject().layer());
    // The recipe's scale multiplies positions, sizes and offsets but is not set on a transform, so
    // children do not get it twice. At scale 2, a part at height 1 inside another at height 1 ends
    // at 2 + 2 = 4.
    go.transform().SetLocalPosition(Vector(j, "position", path, Vec3{0.f}) * scale_);
    go.transform().SetLocalRotation(QuatFromEuler(Vector(j, "rotation", path, Vec3{0.f})));
    // The look is checked on every part, so a typo on an empty pivot is not silently dropped.
    const Vec3 size = Vector(j, "size", path, Vec3{1.f}) * scale_;
    const Vec3 offset = Vector(j, "offset", path, Vec3{0.f}) * scale_;
    const Color color = Colour(j, "color", path, Colors::White);
    const Color emissive = Colour(j, "emissive", path, Colors::Black);
    // A part without a mesh is a bare pivot for its children.
    if (auto mesh = j.find("mesh"); mesh != j.end()) {
      // The name must resolve now, so a generated mesh has to be registered before a recipe that
      // uses it is built.
      if (!mesh->is_string() || !MeshLibrary::Find(mesh->get<std::string>()))
        Fail(path, "mesh", "no mesh named " + JsonText::Excerpt(*mesh));
      auto& r = go.AddComponent<MeshRenderer>();
      r.mesh = mesh->get<std::string>();
      // Size and offset go to the renderer and not to the transform, so they shape this part's
      // mesh without stretching or moving its children.
      r.size = size;
      r.offset = offset;
      r.color = color;
      r.emissive = emissive;
      r.outline = true;  // characters and props read by their dark edge
    }
    if (auto children = j.find("children"); children != j.end()) {
      if (!children->is_array()) Fail(path, "children", "must be an array of parts");
      for (const auto& c : *children) Part(c, go.transform(), path);
    }
  }

  // Puts label, path and field in front of the message, as in "models/crab.json: part Model/arm,
  // field size: ...". It does not return, so callers may use the checked value right after the
  // call.
  [[noreturn]] void Fail(const std::string& path, const std::string& field, const std::string& what) const {
    std::string where = label_ + ": part " + (path.empty() ? "/" : path);
    if (!field.empty()) where += ", field " + field;
    throw LoadError(where + ": " + what);
  }

 private:
  Vec3 Vector(const nlohmann::json& j, const char* key, const std::string& path, Vec3 fallback) const {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // Tested as a double first: 1e39 is finite there but above FLT_MAX, so it would not fit a
    // float.
    const auto isFloat = [](const nlohmann::json& n) {
      return n.is_number() && std::isfinite(n.get<double>()) && std::abs(n.get<double>()) <= FLT_MAX;
    };
    if (!it->is_array() || it->size() != 3 || !isFloat((*it)[0]) || !isFloat((*it)[1]) || !isFloat((*it)[2]))
      Fail(path, key, "expected [x, y, z] of numbers a float holds, got " + JsonText::Excerpt(*it));
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
  }
  Color Colour(const nlohmann::json& j, const char* key, const std::string& path, Color fallback) const {
    // Only a missing key gives the fallback; a key with a wrong value is an error.
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    Color c;
    if (!it->is_string() || !ParseHexColor(it->get<std::string>().c_str(), c))
      Fail(path, key, "expected \"#rrggbb\", got " + JsonText::Excerpt(*it));
    return c;
  }
  std::string label_;
  float scale_ = 1.f;
};

}  // namespace

std::string ModelBuilder::BuildFromJson(GameObject& owner, const nlohmann::json& recipe, const std::string& label) {
  RecipeReader reader(label);
  // Declared outside the try so that the handler can see it; null means the recipe failed before
  // an object was made.
  GameObject* model = nullptr;
  try {
    // The order matters: operator[] on a const json object requires the key to exist, so
    // contains() has to be asked first.
    if (!recipe.is_object() || !recipe.contains("parts") || !recipe["parts"].is_array())
      reader.Fail("", "parts", "a recipe is {\"parts\": [PART, ...]}");
    if (auto scale = recipe.find("scale"); scale != recipe.end()) {
      if (!scale->is_number() || scale->get<float>() <= 0.f)
        reader.Fail("", "scale", "expected a number above 0, got " + scale->dump());
      reader.SetScale(scale->get<float>());
    }
    model = &GameObject::Create("Model", &owner.transform());
    model->SetLayer(owner.layer());
    for (const auto& part : recipe["parts"]) reader.Part(part, model->transform(), "Model");
    if (auto walk = recipe.find("walkCycle"); walk != recipe.end()) {
      if (!walk->is_boolean()) reader.Fail("", "walkCycle", "expected true or false, got " + walk->dump());
      // The component goes on the owner, not on the model, and is added last. A recipe that fails
      // therefore leaves none behind, and an owner that already has one does not get a second.
      if (walk->get<bool>() && !owner.GetComponent<WalkCycle>()) owner.AddComponent<WalkCycle>();
    }
  } catch (const LoadError& e) {
    // A half-built model would animate wrongly; leave none.
    if (model) Runtime::Current().DestroyImmediate(*model);
    return e.what();
  }
  return {};
}

std::string ModelBuilder::Build(GameObject& owner, const std::string& recipe) {
  const std::string file = Runtime::Current().contentDir() + "/models/" + recipe + ".json";
  nlohmann::json j;
  // A file that cannot be read or parsed comes back as text too, just like an error in the recipe.
  try {
    j = SceneLoader::ReadJsonFile(file);
  } catch (const std::exception& e) {
    return e.what();
  }
  // The label is relative to the content folder, so messages do not depend on where that folder
  // lies.
  return BuildFromJson(owner, j, "models/" + recipe + ".json");
}

}  // namespace engine
