/*
 * Binds the fields of four particle records, some with units and limits, and turns a JSON choice,
 * written as a name or an index, into an index.
 */
#include "engine/fx/ParticleTypes.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void ParticleBurst::Bind(Binder<ParticleBurst>& b) {
  using enum FieldUnit;
  b.Field(BIND(time)).Unit(Seconds).Min(0);
  b.Field(BIND(count)).Unit(Count).Min(0);
}

void ParticleShape::Bind(Binder<ParticleShape>& b) {
  using enum FieldUnit;
  b.Field(BIND(type));
  b.Field(BIND(radius)).Unit(WorldUnits).Min(0);
  b.Field(BIND(angle)).Unit(Degrees).Range(0, 90);
  b.Field(BIND(boxSize)).Unit(WorldUnits);
}

void LifetimeFloat::Bind(Binder<LifetimeFloat>& b) {
  b.Field(BIND(start));
  b.Field(BIND(end));
}

void LifetimeColor::Bind(Binder<LifetimeColor>& b) {
  b.Field(BIND(start));
  b.Field(BIND(end));
}

}  // namespace engine

namespace engine::detail {

int ReadChoice(const nlohmann::json& j, const std::string_view* names, int count, LoadContext& ctx) {
  std::string all;
  for (int i = 0; i < count; ++i) all += (i ? ", " : "") + std::string(names[i]);
  if (j.is_string()) {
    const std::string text = j.get<std::string>();
    // The match is exact and case-sensitive; if a name is listed twice, the lower index wins.
    for (int i = 0; i < count; ++i)
      if (names[i] == text) return i;
    ctx.Fail("unknown choice '" + text + "' (one of " + all + ")");
  }
  if (j.is_number_integer()) {
    // Compared at full width before narrowing: 4294967296 cast straight to int would become 0 and
    // pass as the first choice.
    const long long v = j.get<long long>();
    if (v >= 0 && v < count) return static_cast<int>(v);
  }
  // Integers outside the list also land here, as does 1.0, which JSON parses as a float.
  FailType(ctx, ("one of " + all).c_str(), j);
}

}  // namespace engine::detail
