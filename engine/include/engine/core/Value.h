#pragma once
// Value: the optional argument of a by-name call (designer events, animation events, SendMessage).
#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

enum class ArgKind { None, Bool, Int, Float, String, Object };

inline ArgKind KindOf(const Value& v) { return static_cast<ArgKind>(v.index()); }
const char* ArgKindName(ArgKind kind);

}  // namespace engine
