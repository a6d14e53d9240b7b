#pragma once
// Ease: how a tween's progress maps onto its value. Every ease takes 0 to 0 and 1 to 1; the Back
// and Elastic kinds overshoot in between.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Progress t in [0, 1] through the ease.
float EvaluateEase(Ease ease, float t);
// Names as written above ("OutQuad"); false when unknown.
bool ParseEase(std::string_view name, Ease& out);
const char* EaseName(Ease ease);

// Scene files name eases: "easeType": "OutBack".
template <>
struct FieldCodec<Ease> {
  static void Read(const nlohmann::json& j, Ease& e, LoadContext& ctx);
  static void Visit(Ease&, RefVisitor&) {}
};

}  // namespace engine
