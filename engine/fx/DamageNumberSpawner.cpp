/*
 * Shows rising, fading numbers from a pool whose first live_ entries are on show and whose rest
 * are spares. Spawn fills the next spare, and Step ages the live ones and swaps a finished one
 * behind them. Between OnEnable and OnDisable the component is registered with FxSystem, whose
 * pass calls Step.
 */
#include "engine/fx/DamageNumberSpawner.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/data/ComfortSettings.h"
#include "engine/fx/FxSystem.h"

namespace engine {

namespace {
constexpr double kLargest = 999999999.0;  // keeps the text within its buffer

void Format(float number, DamageNumber& d) {
  // Infinity and NaN become 0. The clamp works in double because a float would round 999999999 up
  // to 1000000000, one digit more.
  const double clamped = std::isfinite(number) ? std::clamp(static_cast<double>(number), -kLargest, kLargest) : 0.0;
  const long value = std::lround(clamped);
  auto [end, ec] = std::to_chars(d.text, d.text + sizeof(d.text) - 1, value);
  d.textLength = ec == std::errc() ? static_cast<int>(end - d.text) : 0;
  d.text[d.textLength] = '\0';
}
}  // namespace

void DamageNumberSpawner::Bind(Binder<DamageNumberSpawner>& b) {
  using enum FieldUnit;
  b.Field(BIND(fltRiseSpeed)).Unit(WorldUnitsPerSecond).Min(0);
  b.Field(BIND(fltLifetime)).Unit(Seconds).Min(0);
  b.Field(BIND(fltFadeStart)).Range(0, 1);
  b.Field(BIND(fltScale)).Unit(WorldUnits).Min(0);
  b.Field(BIND(color));
  b.Field(BIND(intPrewarm)).Unit(Count).Min(0);
  b.Method(BIND(Prewarm));
  b.Method(BIND(Clear));
}

void DamageNumberSpawner::Awake() { Prewarm(intPrewarm); }

void DamageNumberSpawner::OnEnable() {
  system_ = &FxSystem::Get();
  system_->Add(*this);
}

void DamageNumberSpawner::OnDisable() {
  if (system_) system_->Remove(*this);
  system_ = nullptr;
  Clear();
}

// Only grows the pool; a count of zero or below the present size changes nothing.
void DamageNumberSpawner::Prewarm(int count) {
  if (count > static_cast<int>(numbers_.size())) numbers_.resize(static_cast<std::size_t>(count));
}

// The entries stay allocated for the next Spawn.
void DamageNumberSpawner::Clear() { live_ = 0; }

void DamageNumberSpawner::Spawn(const Vec3& worldPosition, float number) { Spawn(worldPosition, number, color); }

void DamageNumberSpawner::Spawn(const Vec3& worldPosition, float number, const Color& tint) {
  if (!ComfortSettings::damageNumbers()) return;
  if (live_ == numbers_.size()) numbers_.emplace_back();  // the pool ran dry: it grows
  DamageNumber& d = numbers_[live_++];
  d.position = worldPosition;
  d.color = tint;
  d.startAlpha = tint.a;
  d.scale = fltScale;
  d.age = 0.f;
  Format(number, d);
}

void DamageNumberSpawner::Spawn(const Vec3& worldPosition, float number, DamageKind kind) {
  switch (kind) {
    case DamageKind::Normal:
      Spawn(worldPosition, number, color);
      return;
    case DamageKind::ToPlayer:
      Spawn(worldPosition, number, kToPlayerColor);
      return;
    case DamageKind::Critical:
      Spawn(worldPosition, number, kCriticalColor);
      numbers_[live_ - 1].scale = fltScale * kCriticalScale;
      return;
  }
}

void DamageNumberSpawner::Step(float dt) {
  const float life = std::max(fltLifetime, 1e-4f);
  // Stopping short of 1 keeps the divisor in the fade below above zero.
  const float fadeFrom = std::clamp(fltFadeStart, 0.f, 0.999f);
  // Walking backwards, the entry swapped in from the end of the live part has already been
  // stepped, so none is skipped or aged twice.
  for (std::size_t i = live_; i-- > 0;) {
    DamageNumber& d = numbers_[i];
    d.age += dt;
    if (d.age >= life) {
      std::swap(d, numbers_[--live_]);
      continue;
    }
    d.position.y += fltRiseSpeed * dt;
    const float t = d.age / life;
    // With fadeFrom 0.5, t = 0.75 gives 1 - 0.25 / 0.5 = 0.5, half the starting alpha.
    const float fade = t <= fadeFrom ? 1.f : 1.f - (t - fadeFrom) / (1.f - fadeFrom);
    d.color.a = d.startAlpha * fade;
  }
}

}  // namespace engine
