/*
 * Translates between layer names and mask bits, for code and for loaded data. Each name lookup
 * first has the layer table load from the current runtime's content directory, when there is a
 * runtime. GetMask skips an unknown name with a warning; the field reader reports it to its load
 * context instead.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Layers.h"
#include "engine/data/SceneLoader.h"

namespace engine {

namespace {
void EnsureLayers() {
  if (Runtime* rt = Runtime::TryCurrent()) Layers::Load(rt->contentDir());
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  EnsureLayers();
  return Layers::NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer) {
  EnsureLayers();
  return Layers::LayerToName(layer);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(std::string(name));
    if (layer < 0) {
      Log::Warning("LayerMask::GetMask: no layer is named \"" + std::string(name) + "\"");
      continue;
    }
    mask |= 1 << layer;
  }
  return mask;
}

void FieldCodec<LayerMask>::Read(const nlohmann::json& j, LayerMask& mask, LoadContext& ctx) {
  if (j.is_number_integer()) {
    const long long bits = j.get<long long>();
    // Signed and unsigned spellings of the same 32 bits are both accepted: -1 and 4294967295 each
    // keep the low bits 0xFFFFFFFF, so both end up selecting all layers.
    if (bits < -2147483648LL || bits > 4294967295LL) detail::FailType(ctx, "a 32-bit layer mask", j);
    mask.value = static_cast<int>(static_cast<unsigned>(bits & 0xFFFFFFFFLL));
    return;
  }
  if (!j.is_array()) detail::FailType(ctx, "a layer mask (a number or a list of layer names)", j);
  int bits = 0;
  for (const auto& name : j) {
    if (!name.is_string()) detail::FailType(ctx, "a layer name", name);
    const int layer = LayerMask::NameToLayer(name.get<std::string>());
    if (layer < 0) ctx.Fail("unknown layer \"" + name.get<std::string>() + "\"");
    bits |= 1 << layer;
  }
  mask.value = bits;
}

}  // namespace engine
