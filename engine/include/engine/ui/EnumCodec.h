#pragma once
// EnumCodec: reads a UI enum from a scene file by its name ("Loop", "MiddleCenter") or by its
// number, so designers can write either. Each enum lists its names beside its own code.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace engine::detail {

struct EnumName {
  std::string_view name;
  int value;
};
// Accepts a listed name or a listed number; anything else fails naming the choices.
void ReadNamedEnum(const nlohmann::json& j, int& value, std::span<const EnumName> names, LoadContext& ctx);

}  // namespace engine::detail

// Declares FieldCodec<E> for an enum whose names are given by `NamesFn()`; use it inside
// namespace engine, right after the enum.
#define ENGINE_UI_NAMED_ENUM_CODEC(E, NamesFn)                          \
  template <>                                                           \
  struct FieldCodec<E> {                                                \
    static void Read(const nlohmann::json& j, E& v, LoadContext& ctx) { \
      int raw = static_cast<int>(v);                                    \
      ::engine::detail::ReadNamedEnum(j, raw, NamesFn(), ctx);          \
      v = static_cast<E>(raw);                                          \
    }                                                                   \
    static void Visit(E&, RefVisitor&) {}                               \
  }
