#pragma once
// TweenAnimation: a tween set up on an object by a designer (a hit flash, a panel sliding in, a
// pulsing badge). The tween is built from the current pose on the component's first frame (or on
// the first operation before that) and then lives as long as the component: finishing does not
// remove it, so it can be rewound, played backwards or restarted.
//
// Like the common tweening add-ons, the operations of one component act on every TweenAnimation
// of its object ("the object's tweens"); the ...ById forms narrow that to one id, and the static
// ...ById forms (and the ...AllById methods for designer events) reach every tween with that id
// whose object has been active at least once.
// Play (and PlayForward) always run toward the end, also after a backwards play or a smooth
// rewind; a finished tween plays again only after a rewind or restart. A smooth rewind leaves the
// delay spent, so the next play starts at once; a rewind or restart runs the delay again.
// Tweens keep running while their object is inactive; they stop when it is destroyed.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeDecl.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"

namespace engine {

class GameObject;
class Tintable;
class Transform;

// What the tween drives. Move and LocalMove: position (world or local), endValueV3. Rotate and
// LocalRotate: Euler degrees, endValueV3. Scale: local scale, endValueV3. Fade: the alpha of the
// target's Tintable, endValueFloat. Colour: its whole tint, endValueColor. PunchScale: the scale
// swings by endValueV3 and settles back.
enum class TweenKind { Move, LocalMove, Rotate, LocalRotate, Scale, Fade, Colour, PunchScale };

template <>
struct FieldCodec<TweenKind> {
  static void Read(const nlohmann::json& j, TweenKind& k, LoadContext& ctx);
  static void Visit(TweenKind&, RefVisitor&) {}
};

enum class TweenOp { Play, PlayForward, PlayBackwards, Pause, Rewind, SmoothRewind, Restart, Complete };

class TweenAnimation : public Component {
  RUMBLE_TYPE(TweenAnimation, Component)

 public:
  TweenKind animationType = TweenKind::LocalMove;
  Ref<GameObject> target;     // what moves; empty: this object
  Vec3 endValueV3{0.f};       // world units, Euler degrees or scale factors, by kind
  float endValueFloat = 0.f;  // alpha 0..1 for Fade
  Color endValueColor = Colors::White;
  bool isRelative = false;  // the end is the start plus the end value
  float duration = 1.f;     // seconds of one loop
  float delay = 0.f;        // seconds before the first loop, after a rewind or restart
  Ease easeType = Ease::OutQuad;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  std::string id;
  bool autoPlay = true;          // plays on the first frame
  bool autoKill = false;         // drops the tween once it completes (later operations do nothing)
  bool ignoreTimeScale = false;  // runs in unscaled time
  int vibrato = 10;              // PunchScale: oscillations
  float elasticity = 1.f;        // PunchScale: 0..1, how far it swings back past the start

  ~TweenAnimation() override;
  void Prepare() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The object's tweens.
  void DOPlay() { ApplyToObject(TweenOp::Play); }
  void DOPlayForward() { ApplyToObject(TweenOp::PlayForward); }
  void DOPlayBackwards() { ApplyToObject(TweenOp::PlayBackwards); }
  void DOPause() { ApplyToObject(TweenOp::Pause); }
  void DORewind() { ApplyToObject(TweenOp::Rewind); }              // to the start at once, delay included
  void DOSmoothRewind() { ApplyToObject(TweenOp::SmoothRewind); }  // runs back to the start, no delay
  void DORestart() { ApplyToObject(TweenOp::Restart); }            // rebuilds from the current pose, plays
  void DOComplete() { ApplyToObject(TweenOp::Complete); }
  // The object's tweens with this id.
  void DOPlayById(const std::string& tweenId) { ApplyToObject(TweenOp::Play, tweenId); }
  void DOPlayForwardById(const std::string& tweenId) { ApplyToObject(TweenOp::PlayForward, tweenId); }
  void DOPlayBackwardsById(const std::string& tweenId) { ApplyToObject(TweenOp::PlayBackwards, tweenId); }
  void DOPauseById(const std::string& tweenId) { ApplyToObject(TweenOp::Pause, tweenId); }
  void DORewindById(const std::string& tweenId) { ApplyToObject(TweenOp::Rewind, tweenId); }
  void DOSmoothRewindById(const std::string& tweenId) { ApplyToObject(TweenOp::SmoothRewind, tweenId); }
  void DORestartById(const std::string& tweenId) { ApplyToObject(TweenOp::Restart, tweenId); }
  void DOCompleteById(const std::string& tweenId) { ApplyToObject(TweenOp::Complete, tweenId); }
  // Every tween of the runtime with this id (also as methods for designer events).
  static int PlayById(const std::string& tweenId) { return ApplyToAll(TweenOp::Play, tweenId); }
  static int PlayForwardById(const std::string& tweenId) { return ApplyToAll(TweenOp::PlayForward, tweenId); }
  static int PlayBackwardsById(const std::string& tweenId) { return ApplyToAll(TweenOp::PlayBackwards, tweenId); }
  static int PauseById(const std::string& tweenId) { return ApplyToAll(TweenOp::Pause, tweenId); }
  static int RewindById(const std::string& tweenId) { return ApplyToAll(TweenOp::Rewind, tweenId); }
  static int SmoothRewindById(const std::string& tweenId) { return ApplyToAll(TweenOp::SmoothRewind, tweenId); }
  static int RestartById(const std::string& tweenId) { return ApplyToAll(TweenOp::Restart, tweenId); }
  static int CompleteById(const std::string& tweenId) { return ApplyToAll(TweenOp::Complete, tweenId); }

  // The same for designer events, which call methods of a component.
  void DOPlayAllById(const std::string& tweenId) { PlayById(tweenId); }
  void DOPlayBackwardsAllById(const std::string& tweenId) { PlayBackwardsById(tweenId); }
  void DOPauseAllById(const std::string& tweenId) { PauseById(tweenId); }
  void DORewindAllById(const std::string& tweenId) { RewindById(tweenId); }
  void DOSmoothRewindAllById(const std::string& tweenId) { SmoothRewindById(tweenId); }
  void DORestartAllById(const std::string& tweenId) { RestartById(tweenId); }
  void DOCompleteAllById(const std::string& tweenId) { CompleteById(tweenId); }

  // Applies `op` to every TweenAnimation of this object (with that id when one is given); returns
  // how many tweens it reached.
  int ApplyToObject(TweenOp op, const std::string& tweenId = {});
  static int ApplyToAll(TweenOp op, const std::string& tweenId);
  // This component's tween alone.
  void Apply(TweenOp op);

  bool IsPlaying() const;
  bool IsComplete() const;  // at its end, forward
  // Seconds played since the start, delay excluded.
  float Elapsed() const;
  TweenHandle handle() const { return TweenHandle(core_); }

 private:
  void Build();
  void MakeCore();
  void Capture(GameObject& go);  // the start and end values from where `go` stands now
  void Write(float k);           // the value at eased progress k
  GameObject& TargetObject() const;
  std::shared_ptr<detail::TweenCore> core_;  // made once, reset by a restart
  bool built_ = false;                       // the start values are captured
  bool inSystem_ = false;                    // core_ is in the system's list
  bool killed_ = false;                      // autoKill dropped the tween
  // What Write drives, from what to what: kept here so that a restart allocates nothing.
  Transform* pose_ = nullptr;
  Tintable* tint_ = nullptr;
  Vec3 fromV3_{0.f}, toV3_{0.f};
  Quat fromQ_{1.f, 0.f, 0.f, 0.f}, toQ_{1.f, 0.f, 0.f, 0.f};
  Color fromColor_, toColor_;
};

}  // namespace engine
