#pragma once
// ScreenEffects: the camera shake and screen flash of this runtime, which the renderer reads each
// frame. Feedback players (and any code) start shakes and flashes here; the state advances in the
// animation step of the frame, in scaled game time.
//
//   Renderer: eye = camera position + ScreenEffects::Get().cameraOffset();
//             draw a full-screen quad of ScreenEffects::Get().flashColor() when its alpha > 0.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace engine {

class ScreenEffects final : public System {
 public:
  // The current runtime's effects (created on first use).
  static ScreenEffects& Get();

  // A shake of `amplitude` world units that dies away linearly over `seconds`, oscillating
  // `frequency` times per second. `source` tags it so that its starter can stop it (0: untagged).
  void Shake(float amplitude, float seconds, float frequency, std::uint64_t source = 0);
  // A flash of `color` whose alpha falls linearly from color.a to 0 over `seconds`. The most
  // recently started flash is the one shown. None starts while the player asked for calm.
  void Flash(const Color& color, float seconds, std::uint64_t source = 0);
  // A camera kick: the camera jumps by `push` (world units) and eases back over `seconds`, so a
  // blow reads in its direction. None starts while the player asked for calm. A few kicks run
  // at once; a new one beyond that replaces the weakest.
  void Kick(const Vec3& push, float seconds);
  // Ends the shakes and flashes started with this tag.
  void Stop(std::uint64_t source);
  void Clear();

  // Offset to add to the camera's position this frame, world units (zero when nothing shakes);
  // its length stays within the sum of the running amplitudes and kick pushes.
  const Vec3& cameraOffset() const { return offset_; }
  // Colour to lay over the screen this frame; alpha 0 when no flash runs.
  const Color& flashColor() const { return flash_; }
  bool isShaking() const { return !shakes_.empty(); }
  bool isKicking() const;

  void Animate(float deltaTime) override;

 private:
  struct ShakeSource {
    float amplitude, seconds, frequency, age;
    std::uint64_t source;
  };
  struct FlashSource {
    Color color;
    float seconds, age;
    std::uint64_t source;
  };
  struct KickSource {
    Vec3 push{0.f};
    float seconds = 0.f, age = 0.f;
    bool live() const { return age < seconds; }
    float strength() const;  // share of the push still applied
  };
  static constexpr int kMaxKicks = 4;  // fixed, so a fight of many blows allocates nothing
  void Refresh();

  std::vector<ShakeSource> shakes_;
  std::vector<FlashSource> flashes_;
  std::array<KickSource, kMaxKicks> kicks_{};
  Vec3 offset_{0.f};
  Color flash_ = Colors::Clear;
};

}  // namespace engine
