#include "engine/motion/ScreenEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Runtime.h"
#include "engine/data/ComfortSettings.h"

namespace engine {

ScreenEffects& ScreenEffects::Get() { return Runtime::Current().GetSystem<ScreenEffects>(); }

void ScreenEffects::Shake(float amplitude, float seconds, float frequency, std::uint64_t source) {
  // Refresh divides by the duration, so a source with no length must not get into the list.
  if (seconds <= 0.f || amplitude == 0.f) return;
  // A player who asked for calmer effects gets the same shake, much smaller.
  shakes_.push_back({amplitude * ComfortSettings::EffectStrength(), seconds, frequency, 0.f, source});
}

void ScreenEffects::Flash(const Color& color, float seconds, std::uint64_t source) {
  if (seconds <= 0.f || !ComfortSettings::suddenEffects()) return;
  flashes_.push_back({color, seconds, 0.f, source});
}

void ScreenEffects::Kick(const Vec3& push, float seconds) {
  if (seconds <= 0.f || push == Vec3(0.f) || !ComfortSettings::suddenEffects()) return;
  KickSource* slot = &kicks_[0];
  for (auto& k : kicks_) {
    if (!k.live()) {
      slot = &k;
      break;
    }
    if (glm::length(k.push) * k.strength() < glm::length(slot->push) * slot->strength()) slot = &k;
  }
  *slot = {push, seconds, 0.f};
  Refresh();
}

bool ScreenEffects::isKicking() const {
  return std::any_of(kicks_.begin(), kicks_.end(), [](const KickSource& k) { return k.live(); });
}

// Out at once, back on a curve that slows as it settles: the jolt is sharp, the return soft.
float ScreenEffects::KickSource::strength() const {
  if (!live()) return 0.f;
  const float left = 1.f - age / seconds;
  return left * left;
}

void ScreenEffects::Stop(std::uint64_t source) {
  std::erase_if(shakes_, [source](const ShakeSource& s) { return s.source == source; });
  std::erase_if(flashes_, [source](const FlashSource& f) { return f.source == source; });
  Refresh();
}

void ScreenEffects::Clear() {
  shakes_.clear();
  flashes_.clear();
  kicks_ = {};
  Refresh();
}

void ScreenEffects::Animate(float deltaTime) {
  for (auto& s : shakes_) s.age += deltaTime;
  for (auto& f : flashes_) f.age += deltaTime;
  for (auto& k : kicks_)
    if (k.live()) k.age += deltaTime;
  std::erase_if(shakes_, [](const ShakeSource& s) { return s.age >= s.seconds; });
  std::erase_if(flashes_, [](const FlashSource& f) { return f.age >= f.seconds; });
  Refresh();
}

void ScreenEffects::Refresh() {
  constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
  constexpr float kAxis = 0.70710678f;  // two axes at this share keep the offset within the amplitude
  offset_ = Vec3(0.f);
  for (const auto& s : shakes_) {
    const float strength = s.amplitude * (1.f - s.age / s.seconds);
    const float phase = kTwoPi * s.frequency * s.age;
    // Two frequencies a little apart, so the camera wanders instead of tracing a line.
    offset_ += strength * kAxis * Vec3(std::sin(phase + 0.5f), std::sin(phase * 1.31f + 1.7f), 0.f);
  }
  for (const auto& k : kicks_) offset_ += k.push * k.strength();
  flash_ = Colors::Clear;
  if (!flashes_.empty()) {
    const FlashSource& f = flashes_.back();
    flash_ = f.color;
    flash_.a = f.color.a * (1.f - f.age / f.seconds);
  }
}

}  // namespace engine
