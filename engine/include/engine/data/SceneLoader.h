#pragma once
// Scene and prefab files (JSON). A scene file:
//   {"objects": [OBJECT, ...],
//    "prefabDefaults": {"Brawler": {OVERRIDES}}}   (optional: every instance of the prefab that
//                          this file places takes these overrides first, then its own; a name
//                          that no instance of the file places fails the file)
// OBJECT:
//   {"name": "Player", "tag": "Player", "layer": "Player" | 8, "active": true,
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],   (local)
//    "components": [{"type": "Health", "enabled": true, "fields": {"fltHealth": 100}}],
//    "children": [OBJECT, ...]}
// or a prefab instance (content/prefabs/NAME.json holds one OBJECT, which may itself be an
// instance of another prefab, a variant):
//   {"prefab": "Enemy", "name": ..., "active": ..., "position": ..., (any of the above, overriding)
//    "overrides": {"Model/Body:Animator": {"controller": "Boss"},   (a component's fields)
//                  ":Health": {"fltHealth": 300},                  (a component of the root)
//                  "Model/Crown": {"active": true, "position": [0, 2, 0]}},   (object settings:
//                                                    tag, layer, active, position, rotation, scale,
//                                                    and "children" added after the object's own)
//    "components": [{"type": ..., "fields": ...}],  (extra components on the instance's root,
//                                                    after the prefab's own)
//    "children": [OBJECT, ...]}                      (extra objects under the instance's root)
// A key is a path from the instance's root, ':' and a component type; the first component of
// that type (or a type derived from it) is overridden, "Type[1]" the second.
// Prefabs nest: a prefab's objects may be instances of other prefabs (a level is a list of room
// instances, a room holds enemy instances), and override paths reach into the nested copies
// ("Room 2/Enemy 1/Body:Animator"). A prefab that contains itself, at any depth, fails naming
// the files of the chain; so does a chain deeper than kMaxPrefabNesting.
// Field values: see FieldCodec.h. Paths in a prefab start at the prefab's root ("/Model").
//
// Everything is checked while loading: an unknown type, field, reference or method, or a value of
// the wrong type, fails the whole file with one message naming the file, the object path and the
// field. A count outside the range its field declares fails the file too, after every such
// problem of it is named, one per line. Any other number outside its field's range, and a broken
// rule of a type's own check (TypeInfo::check), is logged as an error naming the file, object,
// field, value and range; the component keeps what it was given (and clamps it where it does),
// and the content validation fails on it.
// Before a scene is loaded to run, the shared content files must be sound (ContentFiles.h). Nothing
// of a failed file wakes. A scale part below 0, or 0 on an object that holds colliders, is logged
// like a doubtful value. Every content file (ReadJsonFile) may take at most kMaxFileBytes and
// nest at most JsonText::kMaxDepth levels; a scene or prefab file may build at most
// kMaxObjectsPerFile objects (copies of prefabs included), so that a runaway file is refused by
// name instead of exhausting a phone's memory or stack.
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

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
  static constexpr std::size_t kMaxFileBytes = 1u << 20;
  static constexpr std::size_t kMaxObjectsPerFile = 10000;
  static constexpr std::size_t kMaxPrefabNesting = 16;

  // Checks the shared content files, builds every object of the scene file into `scene` and
  // wakes them. Throws LoadError.
  static void LoadScene(Runtime& runtime, const std::string& file, Scene& scene);
  // Builds a scene file without waking anything and without looking at the shared files
  // (content validation, which checks those once on its own). Throws LoadError.
  static void BuildSceneFile(Runtime& runtime, const std::string& file, Scene& scene);
  // Parses text as a scene (the fuzz target and tests). Throws LoadError; builds nothing awake.
  static void LoadSceneText(Runtime& runtime, const std::string& text, const std::string& fileLabel, Scene& scene);
  // The template of a prefab ("Enemy" is content/prefabs/Enemy.json), loaded once per runtime
  // into the template scene. Throws LoadError.
  static GameObject& Prefab(Runtime& runtime, const std::string& name);
  // While `notes` is set, each file built adds one line to it when some of its values equal what
  // their field held without them (the type's default, or the prefab's value for an override),
  // as a saved scene would leave them out. nullptr stops it.
  static void CollectUnchangedValueNotes(Runtime& runtime, std::vector<std::string>* notes);
  // Reads a content file of at most kMaxFileBytes (JsonText::Parse), naming the file in the error.
  static nlohmann::json ReadJsonFile(const std::string& path);
  // The same, for a scene or prefab file.
  static nlohmann::json ReadContentFile(const std::string& path);
};

}  // namespace engine
