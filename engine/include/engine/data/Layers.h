#pragma once
// Layers: the names of the 32 object layers (content/physics.json "layers": 32 names, "" for
// unused). Each runtime reads the table of its own content folder the first time it needs a name;
// until then, and without a runtime, only layer 0 has a name ("Default").
#include <string>

namespace engine {

class Layers {
 public:
  static int NameToLayer(const std::string& name);  // -1 when unknown
  static std::string LayerToName(int layer);
  // Reads <contentDir>/physics.json into the current runtime's table, once per folder.
  static void Load(const std::string& contentDir);
};

}  // namespace engine
