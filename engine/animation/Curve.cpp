/*
 * Evaluates keyframed curves and reads them from JSON. Evaluate finds its segment by binary
 * search, so keys_ has to stay sorted by time; the constructor and AddKey both keep it so. The
 * JSON side turns each list item into a Keyframe, then picks straight or cubic interpolation from
 * an explicit mode or from the way the keys were written.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Keyframe> keys, Mode mode) : keys_(std::move(keys)), mode_(mode) {
  // A stable sort keeps keys that share a time in their given order, which decides the values on
  // either side of a jump.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0.f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Finds the first key later than time, so a key hit exactly starts the segment. With keys at 0,
  // 1, 1 and 2, time 1 takes the second key at 1 as a, while times just below 1 head for the
  // first: a step.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0.f) return b.value;
  const float s = (time - a.time) / span;
  if (mode_ == Mode::Linear) return a.value + (b.value - a.value) * s;
  // Cubic Hermite basis; tangents are slopes, so they scale with the segment's length.
  const float s2 = s * s, s3 = s2 * s;
  // With flat tangents, keys (0, 0) and (2, 10) at time 0.5 give s = 0.25 and h01 = 0.15625, so
  // the value is 1.5625 where a straight line gives 2.5.
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  // Both tangents equal the slope between the points, which reduces the cubic to a straight line.
  // Equal times would divide by zero, so they get slope 0.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
  return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::Constant(float t0, float t1, float value) { return Curve({{t0, value, 0, 0}, {t1, value, 0, 0}}); }

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}); }

void Curve::AddKey(const Keyframe& key) {
  auto at =
      std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
  // Goes in after keys of the same time, so the order holds without another sort.
  keys_.insert(at, key);
}

namespace {

Keyframe ReadKey(const nlohmann::json& j, bool& anyObject, LoadContext& ctx) {
  Keyframe k;
  if (j.is_array()) {
    if (j.size() != 2) detail::FailType(ctx, "a key [time, value]", j);
    FieldCodec<float>::Read(j[0], k.time, ctx);
    FieldCodec<float>::Read(j[1], k.value, ctx);
    return k;
  }
  if (!j.is_object()) detail::FailType(ctx, "a key [t, v] or {\"t\", \"v\", \"in\", \"out\"}", j);
  // Set here and not cleared for pair keys, so one object key marks the whole list.
  anyObject = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& name = it.key();
    float* slot = name == "t"     ? &k.time
                  : name == "v"   ? &k.value
                  : name == "in"  ? &k.inTangent
                  : name == "out" ? &k.outTangent
                                  : nullptr;
    if (!slot) ctx.Fail("unknown key setting '" + name + "' (t, v, in, out)");
    FieldCodec<float>::Read(it.value(), *slot, ctx);
  }
  if (!j.contains("t") || !j.contains("v")) ctx.Fail("a curve key needs \"t\" and \"v\"");
  return k;
}

std::vector<Keyframe> ReadKeys(const nlohmann::json& j, bool& anyObject, LoadContext& ctx) {
  if (!j.is_array()) detail::FailType(ctx, "a list of curve keys", j);
  std::vector<Keyframe> keys;
  for (const auto& item : j) {
    keys.push_back(ReadKey(item, anyObject, ctx));
    if (keys.size() > 1 && keys.back().time < keys[keys.size() - 2].time)
      ctx.Fail("curve keys must be in time order (" + std::to_string(keys.back().time) + " after " +
               std::to_string(keys[keys.size() - 2].time) + ")");
  }
  return keys;
}

}  // namespace

void FieldCodec<Curve>::Read(const nlohmann::json& j, Curve& c, LoadContext& ctx) {
  bool anyObject = false;
  if (j.is_object()) {
    auto mode = j.find("mode");
    auto keys = j.find("keys");
    if (keys == j.end()) ctx.Fail("a curve object needs \"keys\"");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "mode" && it.key() != "keys") ctx.Fail("unknown curve setting '" + it.key() + "'");
    Curve::Mode m = Curve::Mode::Hermite;
    if (mode != j.end()) {
      if (!mode->is_string() || (*mode != "linear" && *mode != "hermite"))
        detail::FailType(ctx, "a curve mode \"linear\" or \"hermite\"", *mode);
      m = *mode == "linear" ? Curve::Mode::Linear : Curve::Mode::Hermite;
    }
    c = Curve(ReadKeys(*keys, anyObject, ctx), m);
    return;
  }
  std::vector<Keyframe> keys = ReadKeys(j, anyObject, ctx);
  // Plain pairs carry no tangents, so a bare list of them is linear. The object form above ignores
  // anyObject and defaults to Hermite.
  c = Curve(std::move(keys), anyObject ? Curve::Mode::Hermite : Curve::Mode::Linear);
}

}  // namespace engine
