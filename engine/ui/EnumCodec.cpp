/*
 * Reads an enum from JSON by exact name or by integer, accepting only listed values. Anything else
 * leaves the value untouched and reports the allowed names through FailType.
 */
#include "engine/ui/EnumCodec.h"

namespace engine::detail {

void ReadNamedEnum(const nlohmann::json& j, int& value, std::span<const EnumName> names, LoadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    for (const EnumName& n : names)
      if (n.name == s) {
        value = n.value;
        return;
      }
  } else if (j.is_number_integer()) {
    const long long v = j.get<long long>();
    for (const EnumName& n : names)
      if (n.value == v) {
        value = n.value;
        return;
      }
  }
  std::string expected = "one of";
  // Builds text such as "one of A, B (or its number)".
  for (std::size_t i = 0; i < names.size(); ++i) expected += (i ? ", " : " ") + std::string(names[i].name);
  expected += " (or its number)";
  FailType(ctx, expected.c_str(), j);
}

}  // namespace engine::detail
