#pragma once
// SpriteRef: a sprite named by a string ("icon_attack", "rank_s"). The renderer resolves names to
// its generated textures; the UI only carries the name. An empty name draws a plain quad of the
// image's colour. In a scene file a sprite is a string, or null for none.
#include <string>

#include "engine/core/FieldCodec.h"

namespace engine {

struct SpriteRef {
  std::string name;

  SpriteRef() = default;
  SpriteRef(std::string n) : name(std::move(n)) {}
  SpriteRef(const char* n) : name(n ? n : "") {}
  bool empty() const { return name.empty(); }
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const SpriteRef&) const = default;
};

template <>
struct FieldCodec<SpriteRef> {
  static void Read(const nlohmann::json& j, SpriteRef& v, LoadContext& ctx) {
    if (j.is_null()) {
      v.name.clear();
      return;
    }
    if (!j.is_string()) detail::FailType(ctx, "a sprite name (string) or null", j);
    v.name = j.get<std::string>();
  }
  static void Visit(SpriteRef&, RefVisitor&) {}
};

}  // namespace engine
