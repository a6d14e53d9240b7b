#include "engine/fx/ParticleTypes.h"

namespace engine::detail {

int ReadChoice(const nlohmann::json& j, const std::string_view* names, int count, LoadContext& ctx) {
  std::string all;
  for (int i = 0; i < count; ++i) all += (i ? ", " : "") + std::string(names[i]);
  if (j.is_string()) {
    const std::string text = j.get<std::string>();
    for (int i = 0; i < count; ++i)
      if (names[i] == text) return i;
    ctx.Fail("unknown choice '" + text + "' (one of " + all + ")");
  }
  if (j.is_number_integer()) {
    const long long v = j.get<long long>();
    if (v >= 0 && v < count) return static_cast<int>(v);
  }
  FailType(ctx, ("one of " + all).c_str(), j);
}

}  // namespace engine::detail
