#pragma once
// Tween: tweens made from code (a room rising into place, a number counting up). Each runs in
// scaled game time from the frame's animation step, unless told to ignore the time scale, and
// stops silently when its target is destroyed. A finished code tween is removed (its handle then
// reads inactive); tweens set up on objects by TweenAnimation live as long as their component.
//
//   Tween::LocalMoveY(room.transform(), -5.f, 0.5f).OnComplete([&] { room.SetActive(false); });
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/motion/Ease.h"

namespace engine {

class Object;
class Transform;

namespace detail {
struct TweenCore;
}

// Restart: every loop runs from start to end. Yoyo: every other loop runs back from end to start.
enum class LoopType { Restart, Yoyo };

template <>
struct FieldCodec<LoopType> {
  static void Read(const nlohmann::json& j, LoopType& t, LoadContext& ctx);
  static void Visit(LoopType&, RefVisitor&) {}
};

// A weak handle to one tween; every call on a handle whose tween is gone does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // Runs once when the tween reaches its end playing forward (not when killed or rewound).
  TweenHandle& OnComplete(std::function<void()> callback);
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // loops: how many times it runs, -1 for ever.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenHandle& SetIgnoreTimeScale(bool ignore = true);
  // Keeps the finished tween (so it can be rewound or played backwards) instead of removing it.
  TweenHandle& SetAutoKill(bool autoKill);

  void Play();
  void PlayBackwards();
  void Pause();
  void Rewind();    // back to the start at once, delay included, and paused
  void Complete();  // to the end at once (tweens that loop for ever do not complete)
  void Kill();      // stops where it stands; no completion callback

  bool IsActive() const;  // not killed, not removed, target alive
  bool IsPlaying() const;
  // Seconds played since the start, delay excluded, across loops.
  float Elapsed() const;

 private:
  std::weak_ptr<detail::TweenCore> core_;
};

class Tween {
 public:
  // Ease defaults to OutQuad, like the tweens set up on objects.
  static TweenHandle LocalMoveY(Transform& target, float y, float seconds);
  static TweenHandle LocalMove(Transform& target, const Vec3& localPosition, float seconds);
  static TweenHandle Move(Transform& target, const Vec3& worldPosition, float seconds);
  static TweenHandle ScaleTo(Transform& target, const Vec3& localScale, float seconds);
  // Shakes the scale around its current value by `punch`, dying away over `seconds`; it ends on
  // the scale it started from. vibrato: oscillations over the punch; elasticity 0..1: how far it
  // swings back past the start.
  static TweenHandle PunchScale(Transform& target, const Vec3& punch, float seconds, int vibrato = 10,
                                float elasticity = 1.f);
  // A float from getter() to `end`. With a `target`, the tween stops when the target is destroyed.
  static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float seconds,
                        Object* target = nullptr);

  // Kills the code tweens of a transform; returns how many. Tweens set up on objects are left to
  // their TweenAnimation.
  static int Kill(Transform& target);
  // Rewinds every tween of a transform, code tweens and tweens set up on objects alike, to its
  // start, delays included; returns how many.
  static int Rewind(Transform& target);
  // Running tweens of this runtime (code tweens and those set up on objects).
  static int ActiveCount();
};

}  // namespace engine
