/*
 * Animates position, scale, rotation and alpha along a list of keyframes. One clock, time_, drives
 * it: Begin sets its start and direction, Advance moves it and handles the ends, and ApplyAt
 * blends the two keyframes around it. A keyframe's duration is the time taken to reach it from the
 * one before, so the first one's duration is not used. While enabled, the motion is registered
 * with UiSystem, whose Animate calls Advance.
 */
#include "engine/ui/UIMotion.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/motion/Tintable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void UIMotion::Bind(Binder<UIMotion>& b) {
  b.Field(BIND(keyframes));
  b.Field(BIND(wrapMode));
  b.Field(BIND(animatePosition));
  b.Field(BIND(animateScale));
  b.Field(BIND(animateRotation));
  b.Field(BIND(animateAlpha));
  b.Field(BIND(playOnEnable));
  b.Field(BIND(userFlag));
  b.Field(BIND(onComplete));
  b.Method(BIND(Play));
  b.Method(BIND(PlayBackwards));
  b.Method(BIND(PlayAll));
  b.Method(BIND(PlayAllBackwards));
  b.Method(BIND(Reset));
  b.Method(BIND(Stop));
}

void UIMotionKeyframe::Bind(Binder<UIMotionKeyframe>& b) {
  using enum FieldUnit;
  b.Field(BIND(anchoredPosition)).Unit(CanvasUnits);
  b.Field(BIND(scale));
  b.Field(BIND(rotation)).Unit(Degrees);
  b.Field(BIND(alpha)).Range(0, 1);
  b.Field(BIND(duration)).Unit(Seconds).Min(0);
  b.Field(BIND(ease));
}

std::span<const detail::EnumName> UIMotionWrapModeNames() {
  static constexpr std::array<detail::EnumName, 3> kNames{{{"Once", 0}, {"Loop", 1}, {"PingPong", 2}}};
  return kNames;
}

std::span<const detail::EnumName> UIMotionEaseNames() {
  static constexpr std::array<detail::EnumName, 10> kNames{{{"Linear", 0},
                                                            {"InQuad", 1},
                                                            {"OutQuad", 2},
                                                            {"InOutQuad", 3},
                                                            {"InCubic", 4},
                                                            {"OutCubic", 5},
                                                            {"InOutCubic", 6},
                                                            {"InBack", 7},
                                                            {"OutBack", 8},
                                                            {"OutBounce", 9}}};
  return kNames;
}

namespace {
// Four parabolas that meet at 1. As 7.5625 is 2.75 squared, the first arc reaches 1 at t = 1/2.75;
// the others dip to 0.75, 0.9375 and 0.984375 and climb back to 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}
}  // namespace

float EvaluateUIMotionEase(UIMotionEase ease, float t) {
  // The input is limited to 0..1 but the result is not: InBack at 0.5 gives about -0.088, so
  // blends can overshoot their keyframes.
  t = Clamp01(t);
  constexpr float kBack = 1.70158f;
  switch (ease) {
    case UIMotionEase::Linear:
      return t;
    case UIMotionEase::InQuad:
      return t * t;
    case UIMotionEase::OutQuad:
      return 1.f - (1.f - t) * (1.f - t);
    case UIMotionEase::InOutQuad:
      return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    case UIMotionEase::InCubic:
      return t * t * t;
    case UIMotionEase::OutCubic:
      return 1.f - std::pow(1.f - t, 3.f);
    case UIMotionEase::InOutCubic:
      return t < 0.5f ? 4.f * t * t * t : 1.f - 4.f * std::pow(1.f - t, 3.f);
    case UIMotionEase::InBack:
      return t * t * ((kBack + 1.f) * t - kBack);
    case UIMotionEase::OutBack: {
      const float u = t - 1.f;
      return 1.f + u * u * ((kBack + 1.f) * u + kBack);
    }
    case UIMotionEase::OutBounce:
      return OutBounce(t);
  }
  return t;
}

float UIMotion::totalDuration() const {
  float total = 0.f;
  // Negative durations count as zero, and ApplyAt must treat them the same way or the clock and
  // the pose would disagree.
  for (std::size_t k = 1; k < keyframes.size(); ++k) total += std::max(keyframes[k].duration, 0.f);
  return total;
}

void UIMotion::SetAllDurations(float seconds) {
  for (UIMotionKeyframe& k : keyframes) k.duration = seconds;
  // Shorter durations may leave the clock beyond the new end, so it is pulled back.
  time_ = std::min(time_, totalDuration());
}

void UIMotion::Play() {
  const float total = totalDuration();
  // Continues from where Stop left the clock, or starts over if it stands at the end.
  Begin(time_ >= total ? 0.f : time_, 1);
}

void UIMotion::PlayBackwards() {
  const float total = totalDuration();
  // Mirrors Play: from the start it jumps to the end and runs back from there.
  Begin(time_ <= 0.f ? total : std::min(time_, total), -1);
}

void UIMotion::PlayAll() { Begin(0.f, 1); }
void UIMotion::PlayAllBackwards() { Begin(totalDuration(), -1); }

void UIMotion::Reset() {
  playing_ = false;
  playedInFull_ = false;
  time_ = 0.f;
  direction_ = 1;
  ApplyAt(0.f);
}

void UIMotion::Stop() { playing_ = false; }

void UIMotion::Begin(float fromTime, int direction) {
  time_ = fromTime;
  direction_ = direction;
  playing_ = true;
  playedInFull_ = false;
  ApplyAt(time_);
}

void UIMotion::Advance(float seconds) {
  if (!playing_) return;
  const float total = totalDuration();
  // Direction comes from direction_ alone; a negative step counts as zero.
  time_ += static_cast<float>(direction_) * std::max(seconds, 0.f);
  const bool pastEnd = direction_ > 0 ? time_ >= total : time_ <= 0.f;
  if (!pastEnd) {
    ApplyAt(time_);
    return;
  }
  // A motion of no length cannot wrap, since fmod by zero gives NaN, so it finishes in every mode.
  if (wrapMode == UIMotionWrapMode::Once || total <= 0.f) {
    time_ = direction_ > 0 ? total : 0.f;
    playing_ = false;
  } else if (wrapMode == UIMotionWrapMode::Loop) {
    // With a total of 2, a clock at 2.5 wraps to 0.5, and one at -0.5 running backwards wraps to
    // 1.5.
    time_ = direction_ > 0 ? std::fmod(time_, total) : total - std::fmod(-time_, total);
  } else {
    // PingPong: the overshoot runs back from the end it hit.
    const float over = direction_ > 0 ? time_ - total : -time_;
    // A full round trip is twice the total and changes nothing. With a total of 2 going forward,
    // an overshoot of 5 leaves 1, one turn: time 1, heading back. An overshoot of 3 is two turns:
    // time 1, heading forward.
    const float back = std::fmod(over, 2.f * total);
    const bool turnedTwice = back > total;
    direction_ = turnedTwice ? direction_ : -direction_;
    const float fromEnd = turnedTwice ? back - total : back;
    const bool atEndNow = direction_ < 0;  // heading back from the end
    time_ = atEndNow ? total - fromEnd : fromEnd;
  }
  ApplyAt(time_);
  // Comes last, so a handler that calls Play or Reset has the final word. Looping modes get here
  // too, once per Advance however many passes the step covered.
  ReachEnd();
}

void UIMotion::ReachEnd() {
  playedInFull_ = true;
  onComplete.Invoke();
}

void UIMotion::ApplyAt(float seconds) {
  if (keyframes.empty()) return;
  const UIMotionKeyframe* from = &keyframes.front();
  const UIMotionKeyframe* to = from;
  // With a single keyframe both ends are the same and the blend has no effect.
  float e = 0.f;
  float start = 0.f;
  for (std::size_t k = 1; k < keyframes.size(); ++k) {
    const float d = std::max(keyframes[k].duration, 0.f);
    from = &keyframes[k - 1];
    to = &keyframes[k];
    // The last segment also takes times at or past the end, where the clamped ease holds the final
    // pose. A zero-length segment in the middle is stepped over, so the pose jumps.
    if (seconds < start + d || k + 1 == keyframes.size()) {
      e = EvaluateUIMotionEase(to->ease, d > 0.f ? (seconds - start) / d : 1.f);
      break;
    }
    start += d;
  }
  GameObject& go = gameObject();
  if (animatePosition)
    if (RectTransform* r = go.GetComponent<RectTransform>())
      r->anchoredPosition = glm::mix(from->anchoredPosition, to->anchoredPosition, e);
  Transform& t = go.transform();
  if (animateScale) t.SetLocalScale(glm::mix(from->scale, to->scale, e));
  if (animateRotation) t.SetLocalEulerAngles({0.f, 0.f, Lerp(from->rotation, to->rotation, e)});
  if (animateAlpha) {
    const float a = Lerp(from->alpha, to->alpha, e);
    // A CanvasGroup takes precedence; the Tintable is used without one and keeps its red, green
    // and blue.
    if (CanvasGroup* g = go.GetComponent<CanvasGroup>())
      g->alpha = a;
    else if (Tintable* tint = go.GetComponent<Tintable>()) {
      Color c = tint->GetTint();
      c.a = a;
      tint->SetTint(c);
    }
  }
}

void UIMotion::OnEnable() {
  UiSystem::Ensure().Add(*this);
  if (playOnEnable) PlayAll();
}

void UIMotion::OnDisable() {
  // Find, unlike Ensure, does not create a system just to leave it.
  if (UiSystem* ui = UiSystem::Find()) ui->Remove(*this);
}

}  // namespace engine
