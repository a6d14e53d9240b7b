#pragma once
// ModelBuilder: builds a character from a small JSON recipe (content/models/NAME.json) as child
// objects of primitives, so that animation clips can key the parts by path ("Model/ArmL").
//
// Recipe:
//   {"parts": [
//     {"name": "Body", "mesh": "capsule", "position": [0, 1, 0], "rotation": [0, 0, 0],
//      "size": [0.7, 0.5, 0.5], "offset": [0, 0, 0], "color": "#3070d0",
//      "emissive": "#000000", "children": [PART, ...]}]}
// "position" and "rotation" (Euler degrees) are the part's local pose, the pivot that clips
// animate; "size" and "offset" shape only the part's own mesh, so children are not stretched.
// A part without "mesh" is an empty pivot. An optional top-level "scale" (a number) grows the
// whole character into the parts' poses and sizes, leaving the Model object's own scale free for
// the animation clips that key it (breathing, squash). "walkCycle": true adds a WalkCycle to the
// owner, for characters whose clips never key the legs.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class GameObject;

class ModelBuilder {
 public:
  // Builds "Model" under `owner` from content/models/<recipe>.json of the running content folder.
  // Returns an error naming the file and the part, or empty on success.
  static std::string Build(GameObject& owner, const std::string& recipe);
  // Same, from a parsed recipe; `label` names it in errors.
  static std::string BuildFromJson(GameObject& owner, const nlohmann::json& recipe, const std::string& label);
};

}  // namespace engine
