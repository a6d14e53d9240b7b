/*
 * Translates between layer names and layer numbers 0 to 31, with the names taken from the content
 * folder's physics.json. Each runtime has its own table. Load fills it, and a lookup that comes
 * earlier triggers the same load.
 */
#include "engine/data/Layers.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"
#include "engine/data/SceneLoader.h"

namespace engine {

namespace {
// Until a file is read, slot 0 is "Default" and the other 31 are empty. Lookups without a runtime
// see this same table.
struct LayerTable {
  std::string loadedFrom;
  bool loaded = false;
  std::array<std::string, 32> names{"Default"};
};

// The current runtime's table, read from its content folder on first use.
const LayerTable& Names() {
  static const LayerTable kNoRuntime;
  Runtime* rt = Runtime::TryCurrent();
  if (!rt) return kNoRuntime;
  LayerTable& t = RuntimeState<LayerTable>(*rt);
  if (!t.loaded) Layers::Load(rt->contentDir());
  return t;
}
}  // namespace

void Layers::Load(const std::string& contentDir) {
  LayerTable& t = RuntimeState<LayerTable>();
  if (t.loaded && t.loadedFrom == contentDir) return;
  // Set before reading, so a file that fails is logged once and not read again at each lookup.
  t.loaded = true;
  t.loadedFrom = contentDir;
  const std::string file = contentDir + "/physics.json";
  try {
    const auto doc = SceneLoader::ReadJsonFile(file);
    const auto& layers = doc.at("layers");
    if (!layers.is_array() || layers.size() != 32) throw LoadError(file + ": \"layers\" must list 32 names");
    for (std::size_t i = 0; i < 32; ++i) {
      if (!layers[i].is_string()) throw LoadError(file + ": layer " + std::to_string(i) + " is not a string");
      t.names[i] = layers[i].get<std::string>();
    }
  } catch (const LoadError& e) {
    // A bad file is logged and the load carries on without it. ContentFiles::CheckPhysics is what
    // refuses it.
    Log::Error(e.what());
  } catch (const nlohmann::json::exception& e) {
    Log::Error(file + ": " + e.what());
  }
}

int Layers::NameToLayer(const std::string& name) {
  // Without this test an empty name would match the first unnamed slot.
  if (name.empty()) return -1;
  const auto& names = Names().names;
  for (int i = 0; i < 32; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  // A number outside the table gives an empty name, the same answer as an unnamed layer.
  if (layer < 0 || layer > 31) return {};
  return Names().names[static_cast<std::size_t>(layer)];
}

}  // namespace engine
