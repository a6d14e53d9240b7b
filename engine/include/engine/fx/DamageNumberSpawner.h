#pragma once
// DamageNumberSpawner: floating hit numbers. Spawn shows a number (rounded to a whole number) at a
// world position; it rises, fades out over `fltLifetime` seconds and goes back to the pool. The
// pool grows when it runs dry; Prewarm fills it up front so that spawning during play allocates
// nothing. The FxSystem moves the numbers each frame (scaled game time); the renderer draws
// `liveNumbers()`.
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class FxSystem;

// What a number tells: a plain hit keeps the spawner's colour; a critical hit is larger and warm;
// damage taken by the player is red.
enum class DamageKind { Normal, Critical, ToPlayer };

struct DamageNumber {
  Vec3 position{0.f};           // world units
  Color color = Colors::White;  // alpha fades to 0 over the lifetime
  float scale = 1.f;            // text height, world units
  float age = 0.f;              // seconds
  float startAlpha = 1.f;
  char text[16] = {};
  int textLength = 0;
  std::string_view str() const { return {text, static_cast<std::size_t>(textLength)}; }
};

class DamageNumberSpawner : public Component {
  RUMBLE_TYPE(DamageNumberSpawner, Component)

 public:
  float fltRiseSpeed = 1.5f;  // world units per second
  float fltLifetime = 1.f;    // seconds until a number is gone
  float fltFadeStart = 0.5f;  // fraction of the lifetime after which the number fades
  float fltScale = 0.5f;      // text height, world units
  Color color = Colors::White;
  int intPrewarm = 16;  // numbers made when the spawner wakes

  void Spawn(const Vec3& worldPosition, float number);
  void Spawn(const Vec3& worldPosition, float number, const Color& tint);
  void Spawn(const Vec3& worldPosition, float number, DamageKind kind);
  static constexpr float kCriticalScale = 1.4f;  // times fltScale
  static constexpr Color kCriticalColor{1.f, 0.72f, 0.18f, 1.f};
  static constexpr Color kToPlayerColor{1.f, 0.22f, 0.18f, 1.f};
  // Makes sure at least `count` numbers can be shown at once without allocating.
  void Prewarm(int count);
  void Clear();

  std::span<const DamageNumber> liveNumbers() const { return {numbers_.data(), live_}; }
  int liveCount() const { return static_cast<int>(live_); }
  int pooledCount() const { return static_cast<int>(numbers_.size() - live_); }

  void Step(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class FxSystem;
  // Live numbers first, then the free ones: spawning takes the first free slot.
  std::vector<DamageNumber> numbers_;
  std::size_t live_ = 0;
  FxSystem* system_ = nullptr;
  std::size_t liveSlot_ = 0;
};

}  // namespace engine
