/*
 * Maps linear progress 0..1 to eased progress, and converts eases to and from their names. The
 * helpers mostly define just the "in" curves; EvaluateEase derives the "out" ones by reflection
 * and the "in-out" ones by joining two halves. Bounce goes the other way: its "out" curve is the
 * written one. One name table serves both parsing and printing.
 */
#include "engine/motion/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

#include "motion/NameMatch.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // the usual overshoot of about 10 %

// Four arcs of the same parabola, shifted so that neighbours meet at 1. The second is centred on
// 1.5/d and dips to 0.75; at its edges, 0.5/d away, the square term adds 0.25 and brings it back
// to 1. The later dips reach 0.9375 and 0.984375.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In-out from an in curve: the first half runs it forward, the second mirrored.
template <class F>
float InOut(F in, float t) {
  // With a square curve, t = 0.75 gives 1 - 0.5 * 0.5 * 0.5 = 0.875. At t = 0.5 the second branch
  // gives 0.5, so the halves join.
  return t < 0.5f ? in(2.f * t) * 0.5f : 1.f - in(2.f - 2.f * t) * 0.5f;
}

float Power(float t, int n) { return std::pow(t, static_cast<float>(n)); }
// The power alone would give about 0.001 at 0, so the start is pinned to 0.
float InExpo(float t) { return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f)); }
// Dips below 0 before rising: about -0.088 at t = 0.5.
float InBack(float t) { return t * t * ((kBack + 1.f) * t - kBack); }
float InElastic(float t) {
  if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
  // A sine of period 0.3 under a growing exponential. The 1.075 shift puts a peak at t = 1, where
  // the curve reaches exactly 1 in theory.
  return -std::pow(2.f, 10.f * (t - 1.f)) * std::sin((t - 1.075f) * 2.f * kPi / 0.3f);
}
float InBounce(float t) { return 1.f - OutBounce(1.f - t); }
float InSine(float t) { return 1.f - std::cos(t * kPi * 0.5f); }

struct Named {
  Ease ease;
  const char* name;
};
// The array size must match the rows: a missing row would leave a null name for ParseEase to
// compare.
constexpr std::array<Named, 24> kNames{{
    {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},       {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},     {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},     {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InExpo, "InExpo"},       {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},   {Ease::InBack, "InBack"},       {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"},
    {Ease::InBounce, "InBounce"},     {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

// Both ends are exact for any ease, whatever rounding the curves have. In between, the back and
// elastic curves may leave 0..1, so callers must accept overshoot.
float EvaluateEase(Ease ease, float t) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  auto out = [t](auto in) { return 1.f - in(1.f - t); };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return out(InSine);
    case Ease::InOutSine:
      return InOut(InSine, t);
    case Ease::InQuad:
      return Power(t, 2);
    case Ease::OutQuad:
      return out([](float x) { return Power(x, 2); });
    case Ease::InOutQuad:
      return InOut([](float x) { return Power(x, 2); }, t);
    case Ease::InCubic:
      return Power(t, 3);
    case Ease::OutCubic:
      return out([](float x) { return Power(x, 3); });
    case Ease::InOutCubic:
      return InOut([](float x) { return Power(x, 3); }, t);
    case Ease::InQuart:
      return Power(t, 4);
    case Ease::OutQuart:
      return out([](float x) { return Power(x, 4); });
    case Ease::InOutQuart:
      return InOut([](float x) { return Power(x, 4); }, t);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return out(InExpo);
    case Ease::InOutExpo:
      return InOut(InExpo, t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return out(InBack);
    case Ease::InOutBack:
      return InOut(InBack, t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return out(InElastic);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(InBounce, t);
  }
  return t;
}

// On an unknown name out keeps its value.
bool ParseEase(std::string_view name, Ease& out) {
  for (const Named& n : kNames)
    if (motion::SameName(name, n.name)) {
      out = n.ease;
      return true;
    }
  return false;
}

const char* EaseName(Ease ease) {
  for (const Named& n : kNames)
    if (n.ease == ease) return n.name;
  return "Linear";
}

void FieldCodec<Ease>::Read(const nlohmann::json& j, Ease& e, LoadContext& ctx) {
  if (!j.is_string()) detail::FailType(ctx, "an ease name such as \"OutQuad\"", j);
  if (!ParseEase(j.get<std::string>(), e)) ctx.Fail("unknown ease '" + j.get<std::string>() + "'");
}

}  // namespace engine
