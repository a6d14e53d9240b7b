/*
 * Checks how a Curve is evaluated between and beyond its keys, and how one is read from JSON. A
 * key lists time, value, incoming tangent and outgoing tangent; Hermite mode uses the tangents and
 * Linear mode ignores them. The codec tests go through Read, which supplies a context naming the
 * field, so that a rejected curve can be traced to its place in the scene.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "animation/AssetContext.h"
#include "engine/animation/Curve.h"
#include "engine/data/SceneLoader.h"

using engine::Curve;
using engine::Keyframe;

namespace {

// Central difference over 2h. Both samples must lie in one segment: on the first key itself, the
// left one would hit the held end value and the result would be about half the slope.
float Slope(const Curve& c, float t, float h = 1e-3f) { return (c.Evaluate(t + h) - c.Evaluate(t - h)) / (2 * h); }

TEST(Curve, PassesThroughItsKeysAndHoldsTheEndValuesBeyondThem) {
  const Curve c({{0.f, 1.f, 0.f, 3.f}, {0.5f, -2.f, 1.f, 1.f}, {2.f, 4.f, 0.f, 0.f}});
  EXPECT_FLOAT_EQ(c.Evaluate(0.f), 1.f);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), -2.f);
  EXPECT_FLOAT_EQ(c.Evaluate(2.f), 4.f);
  EXPECT_FLOAT_EQ(c.Evaluate(-10.f), 1.f);
  EXPECT_FLOAT_EQ(c.Evaluate(99.f), 4.f);
}

TEST(Curve, LeavesAndReachesKeysAlongTheirTangents) {
  // The first segment works out to 4t - 3t², so the slope is 3.988 at 0.002 and -1.988 at 0.998,
  // within the tolerance, and the value at 0.25 is 0.8125.
  const Curve c({{0.f, 0.f, 0.f, 4.f}, {1.f, 1.f, -2.f, 0.f}, {3.f, 0.f, 0.f, 0.f}});
  EXPECT_NEAR(Slope(c, 0.002f), 4.f, 0.05f);   // out of the first key
  EXPECT_NEAR(Slope(c, 0.998f), -2.f, 0.05f);  // into the second
  EXPECT_NEAR(Slope(c, 1.002f), 0.f, 0.05f);   // out of the second
  // A steep start overshoots the straight line early on.
  EXPECT_GT(c.Evaluate(0.25f), 0.25f);
}

TEST(Curve, FlatTangentsGiveTheSmoothStep) {
  const Curve c = Curve::EaseInOut(0.f, 0.f, 2.f, 10.f);
  for (float t : {0.25f, 0.5f, 1.f, 1.5f}) {
    const float s = t / 2.f;
    // For t = 0.5, s is 0.25 and the expected value 10 * (0.1875 - 0.03125) = 1.5625.
    EXPECT_NEAR(c.Evaluate(t), 10.f * (3 * s * s - 2 * s * s * s), 1e-4f) << t;
  }
  EXPECT_NEAR(Slope(c, 0.001f), 0.f, 0.05f);
}

TEST(Curve, HelpersAndLinearMode) {
  const Curve line = Curve::Linear(1.f, 2.f, 3.f, 6.f);
  for (float t : {1.f, 1.5f, 2.f, 2.9f}) EXPECT_NEAR(line.Evaluate(t), 2.f + 2.f * (t - 1.f), 1e-5f) << t;
  EXPECT_FLOAT_EQ(Curve::Constant(0.f, 1.f, 7.f).Evaluate(0.3f), 7.f);
  // Linear mode draws straight segments whatever the tangents say.
  Curve bent({{0.f, 0.f, 0.f, 50.f}, {1.f, 1.f, 50.f, 0.f}}, Curve::Mode::Linear);
  EXPECT_NEAR(bent.Evaluate(0.3f), 0.3f, 1e-6f);
  // Switching the mode keeps the keys and their tangents: the same point goes from 0.3 to about
  // 4.4.
  bent.SetMode(Curve::Mode::Hermite);
  EXPECT_GT(bent.Evaluate(0.3f), 1.f);
  // A curve without keys evaluates to 0 rather than failing.
  EXPECT_FLOAT_EQ(Curve().Evaluate(5.f), 0.f);
}

TEST(Curve, AddedKeysKeepTimeOrder) {
  Curve c;
  // The keys arrive out of order, and evaluation needs them sorted to find the segment around a
  // time.
  c.AddKey({1.f, 10.f});
  c.AddKey({0.f, 0.f});
  c.AddKey({0.5f, 5.f});
  ASSERT_EQ(c.keys().size(), 3u);
  EXPECT_FLOAT_EQ(c.keys()[1].time, 0.5f);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 5.f);
}

Curve Read(const char* text) {
  engine::animation::AssetContext ctx("scene.json: object '/Shell', field 'leapCurve'", ".");
  Curve c;
  engine::FieldCodec<Curve>::Read(nlohmann::json::parse(text), c, ctx);
  return c;
}

TEST(CurveCodec, ReadsPointsAsLinearAndKeysAsHermite) {
  const Curve tent = Read("[[0, 0], [0.5, 1], [1, 0]]");
  EXPECT_EQ(tent.mode(), Curve::Mode::Linear);
  EXPECT_FLOAT_EQ(tent.Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(tent.Evaluate(0.5f), 1.f);
  const Curve keyed = Read(R"([{"t": 0, "v": 0, "out": 4}, {"t": 1, "v": 1}])");
  EXPECT_EQ(keyed.mode(), Curve::Mode::Hermite);
  EXPECT_NEAR(Slope(keyed, 0.002f), 4.f, 0.05f);
  // The object form states its mode, which wins over what the key objects would imply: the
  // outgoing tangent of 4 has no effect.
  const Curve forced = Read(R"({"mode": "linear", "keys": [{"t": 0, "v": 0, "out": 4}, {"t": 1, "v": 1}]})");
  EXPECT_FLOAT_EQ(forced.Evaluate(0.5f), 0.5f);
}

TEST(CurveCodec, RejectsMalformedCurvesNamingTheField) {
  // Each text is valid JSON, so it is the codec that must refuse it: times running backwards, a
  // point without a value, a key without "v", an unknown member, an unknown mode, and a plain
  // string.
  for (const char* bad : {"[[1, 0], [0, 1]]", "[[0]]", R"([{"t": 0}])", R"([{"t": 0, "v": 1, "slope": 2}])",
                          R"({"mode": "cubic", "keys": []})", "\"steep\""}) {
    try {
      Read(bad);
      ADD_FAILURE() << bad << " was read";
    } catch (const engine::LoadError& e) {
      EXPECT_NE(std::string(e.what()).find("field 'leapCurve'"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
