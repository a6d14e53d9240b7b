/*
 * Edits the collision table and fills it from a JSON file. Load checks the document's structure,
 * LayerOf turns each name or number into a layer, and Set clears the pair. Errors in the content
 * are thrown as LoadError inside and end as a log line in Load, so the caller carries on with
 * whatever was applied.
 */
#include "LayerMatrix.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/data/Layers.h"
#include "engine/data/SceneLoader.h"

namespace engine {

void LayerMatrix::Set(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Error("layer collision: layers must be 0..31, got " + std::to_string(a) + " and " + std::to_string(b));
    return;
  }
  // Both rows change together to keep the table symmetric: Set(2, 5, false) clears bit 5 of row 2
  // and bit 2 of row 5. With a == b both references name one row and one bit.
  const auto bitA = 1u << a, bitB = 1u << b;
  auto& rowA = collides_[static_cast<std::size_t>(a)];
  auto& rowB = collides_[static_cast<std::size_t>(b)];
  if (collide) {
    rowA |= bitB;
    rowB |= bitA;
  } else {
    rowA &= ~bitB;
    rowB &= ~bitA;
  }
}

namespace {
int LayerOf(const nlohmann::json& entry, const std::string& where) {
  if (entry.is_number_integer()) {
    const int layer = entry.get<int>();
    if (layer >= 0 && layer < 32) return layer;
  } else if (entry.is_string()) {
    const int layer = Layers::NameToLayer(entry.get<std::string>());
    if (layer >= 0) return layer;
    throw LoadError(where + ": unknown layer \"" + entry.get<std::string>() + "\"");
  }
  // Integers outside 0..31 land here too, along with other JSON types.
  throw LoadError(where + ": expected a layer name or a number 0..31, got " + JsonText::Excerpt(entry));
}
}  // namespace

void LayerMatrix::Load(const std::string& file) {
  try {
    const auto doc = SceneLoader::ReadJsonFile(file);
    if (!doc.contains("collision")) return;
    const auto& collision = doc.at("collision");
    if (!collision.is_object()) throw LoadError(file + ": \"collision\" must be an object");
    if (!collision.contains("ignore")) return;
    const auto& ignore = collision.at("ignore");
    if (!ignore.is_array()) throw LoadError(file + ": \"collision.ignore\" must be a list of layer pairs");
    for (std::size_t i = 0; i < ignore.size(); ++i) {
      const std::string where = file + ": collision.ignore[" + std::to_string(i) + "]";
      const auto& pair = ignore[i];
      if (!pair.is_array() || pair.size() != 2) throw LoadError(where + ": expected a pair [layerA, layerB]");
      // Both layers are resolved before Set runs, so a bad entry changes nothing itself; it ends
      // the loop, while pairs before it stay applied.
      Set(LayerOf(pair[0], where), LayerOf(pair[1], where), false);
    }
  } catch (const LoadError& e) {
    Log::Error(e.what());
  } catch (const nlohmann::json::exception& e) {
    Log::Error(file + ": " + e.what());
  }
}

}  // namespace engine
