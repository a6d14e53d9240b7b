#pragma once
// Scene and prefab files (JSON). A scene file:
//   {"objects": [OBJECT, ...]}
// OBJECT:
//   {"name": "Player", "tag": "Player", "layer": "Player" | 8, "active": true,
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],   (local)
//    "components": [{"type": "Health", "enabled": true, "fields": {"fltHealth": 100}}],
//    "children": [OBJECT, ...]}
// or a prefab instance (content/prefabs/NAME.json holds one OBJECT):
//   {"prefab": "Enemy", "name": ..., "active": ..., "position": ..., (any of the above, overriding)
//    "overrides": [{"path": "Body/Arm" ("" for the root), "type": "Health", "fields": {...}}],
//    "children": [OBJECT, ...]}                      (extra objects under the instance's root)
// Field values: see FieldCodec.h. Paths in a prefab start at the prefab's root ("/Model").
//
// Everything is checked while loading: an unknown type, field, reference or method, or a value of
// the wrong type, fails the whole file with one message naming the file, the object path and the
// field. Nothing of a failed file wakes.
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Runtime;
class Scene;

class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SceneLoader {
 public:
  // Builds every object of the scene file into `scene` and wakes them. Throws LoadError.
  static void LoadScene(Runtime& runtime, const std::string& file, Scene& scene);
  // Builds a scene file without waking anything (content validation). Throws LoadError.
  static void BuildSceneFile(Runtime& runtime, const std::string& file, Scene& scene);
  // Parses text as a scene (the fuzz target and tests). Throws LoadError; builds nothing awake.
  static void LoadSceneText(Runtime& runtime, const std::string& text, const std::string& fileLabel, Scene& scene);
  // The template of a prefab ("Enemy" is content/prefabs/Enemy.json), loaded once per runtime
  // into the template scene. Throws LoadError.
  static GameObject& Prefab(Runtime& runtime, const std::string& name);
  // Reads a JSON file, naming the file in the error.
  static nlohmann::json ReadJsonFile(const std::string& path);
};

}  // namespace engine
