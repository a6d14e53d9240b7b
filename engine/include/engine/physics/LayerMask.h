#pragma once
// LayerMask: a set of the 32 physics layers, one bit each. Scene files write a mask as a number or
// as a list of layer names (["Enemy", "Player"]).
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace engine {

struct LayerMask {
  int value = -1;  // every layer

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1; }

  // The mask of the named layers; unknown names add nothing (and log a warning).
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }
  static int NameToLayer(const std::string& name);  // -1 when unknown
  static std::string LayerToName(int layer);
};

template <>
struct FieldCodec<LayerMask> {
  static void Read(const nlohmann::json& j, LayerMask& mask, LoadContext& ctx);
  static void Visit(LayerMask&, RefVisitor&) {}
};

}  // namespace engine
