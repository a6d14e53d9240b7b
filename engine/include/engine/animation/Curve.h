#pragma once
// Curve: a designer curve, keyframes (time, value, in and out tangents as slopes) evaluated with
// cubic Hermite segments, or straight lines in linear mode. Before the first key and after the
// last the curve holds the end values. An empty curve is 0 everywhere.
//
// Scene files: [[t, v], ...] is a linear curve through the points; [{"t": 0, "v": 0, "in": 0,
// "out": 2}, ...] is a Hermite curve (missing tangents are flat); {"mode": "linear" | "hermite",
// "keys": [...]} says the mode outright. Keys are in time order.
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace engine {

struct Keyframe {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;   // slope arriving at the key (value per unit of time)
  float outTangent = 0.f;  // slope leaving the key
};

class Curve {
 public:
  enum class Mode { Hermite, Linear };

  Curve() = default;
  explicit Curve(std::vector<Keyframe> keys, Mode mode = Mode::Hermite);

  float Evaluate(float time) const;

  // A straight line through two points (Hermite keys whose tangents are the slope).
  static Curve Linear(float t0, float v0, float t1, float v1);
  // `value` from t0 to t1 (and beyond).
  static Curve Constant(float t0, float t1, float value);
  // Starts and ends with zero slope.
  static Curve EaseInOut(float t0, float v0, float t1, float v1);

  // Keeps the keys in time order.
  void AddKey(const Keyframe& key);
  const std::vector<Keyframe>& keys() const { return keys_; }
  Mode mode() const { return mode_; }
  void SetMode(Mode mode) { mode_ = mode; }
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;
  Mode mode_ = Mode::Hermite;
};

template <>
struct FieldCodec<Curve> {
  static void Read(const nlohmann::json& j, Curve& c, LoadContext& ctx);
  static void Visit(Curve&, RefVisitor&) {}
};

}  // namespace engine
