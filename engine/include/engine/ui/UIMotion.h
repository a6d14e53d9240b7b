#pragma once
// UIMotion: a keyframed motion of a UI element: its anchored position, scale, rotation about Z
// and alpha (through a CanvasGroup on the object, or else the colour of its Graphic). Only the
// channels switched on are written.
//
// The timeline runs from keyframe 0 to the last keyframe; keyframe k (k >= 1) is reached from
// keyframe k - 1 in its `duration` seconds with its `ease`, so keyframe 0's duration and ease are
// not used. Time is game time (scaled), advanced by the UI system after Update.
//
//   Play()             forward from where it stands (from the start when it stands at the end)
//   PlayBackwards()    backward from where it stands (from the end when it stands at the start)
//   PlayAll()          from the first keyframe to the end
//   PlayAllBackwards() from the last keyframe back to the first
//   Reset()            to the first keyframe, stopped
// Wrap modes: Once stops at the end it travels to; Loop jumps back and goes on; PingPong turns
// round at either end. playedInFull() turns true when a play reaches the end it travels to (every
// time for Loop and PingPong), and back to false when a new play or a reset begins; onComplete
// is raised at each of those moments.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"
#include "engine/ui/EnumCodec.h"

namespace engine {

enum class UIMotionWrapMode { Once, Loop, PingPong };
enum class UIMotionEase {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  OutBounce
};
std::span<const detail::EnumName> UIMotionWrapModeNames();
std::span<const detail::EnumName> UIMotionEaseNames();
ENGINE_UI_NAMED_ENUM_CODEC(UIMotionWrapMode, UIMotionWrapModeNames);
ENGINE_UI_NAMED_ENUM_CODEC(UIMotionEase, UIMotionEaseNames);

// The eased fraction for a linear fraction t in 0..1 (0 at 0, 1 at 1).
float EvaluateUIMotionEase(UIMotionEase ease, float t);

struct UIMotionKeyframe {
  RUMBLE_RECORD(UIMotionKeyframe)
  Vec2 anchoredPosition{0.f};  // canvas units
  Vec3 scale{1.f};
  float rotation = 0.f;   // degrees about Z
  float alpha = 1.f;      // 0..1
  float duration = 0.3f;  // seconds, from the previous keyframe to this one
  UIMotionEase ease = UIMotionEase::OutQuad;
};

class UIMotion : public Component {
  RUMBLE_TYPE(UIMotion, Component)

 public:
  std::vector<UIMotionKeyframe> keyframes;
  UIMotionWrapMode wrapMode = UIMotionWrapMode::Once;
  bool animatePosition = true;
  bool animateScale = false;
  bool animateRotation = false;
  bool animateAlpha = false;
  bool playOnEnable = false;  // PlayAll each time the object is enabled
  bool userFlag = false;      // owners keep their own state here; the motion never reads it
  Event onComplete;

  void Play();
  void PlayBackwards();
  void PlayAll();
  void PlayAllBackwards();
  void Reset();
  void Stop();  // stays where it stands

  bool isPlaying() const { return playing_; }
  bool playedInFull() const { return playedInFull_; }
  bool isPlayingBackwards() const { return playing_ && direction_ < 0; }
  float time() const { return time_; }  // seconds along the timeline
  float totalDuration() const;
  // Sets the duration of every keyframe (seconds).
  void SetAllDurations(float seconds);

  // Moves the motion on by `seconds` of game time and writes the element (the UI system calls it).
  void Advance(float seconds);
  // Writes the element as it stands at `seconds` along the timeline.
  void ApplyAt(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Begin(float fromTime, int direction);
  void ReachEnd();
  float time_ = 0.f;
  int direction_ = 1;
  bool playing_ = false;
  bool playedInFull_ = false;
};

}  // namespace engine
