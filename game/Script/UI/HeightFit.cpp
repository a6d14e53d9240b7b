/*
 * Works out the least panel height that keeps its active, fixed-height children inside, and the
 * scale that brings this down to a given height. The result is the larger of the strictest single
 * child's need and the top-hung plus bottom-standing extents together.
 */
#include "Script/UI/HeightFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kEdge = 0.001f;  // anchors this close to an edge stand on it
}

float HeightFit::RequiredHeight(const engine::RectTransform& panel) {
  float need = 0.f, fromTop = 0.f, fromBottom = 0.f;
  for (engine::Transform* child : panel.transform().children()) {
    const engine::GameObject& object = child->gameObject();
    const engine::RectTransform* r = engine::RectTransform::Of(object);
    if (!r || !object.activeSelf() || r->anchorMin.y != r->anchorMax.y) continue;
    const float scale = std::abs(child->localScale().y);
    const float height = r->sizeDelta.y * scale;
    // The child's extent around its anchor line.
    const float low = r->anchoredPosition.y - height * r->pivot.y;
    const float high = r->anchoredPosition.y + height * (1.f - r->pivot.y);
    const float anchor = r->anchorMin.y;
    // The child's lower edge sits at anchor * H + low and must not fall below 0: anchor 0.5 with
    // low -100 needs H = 200.
    if (anchor > kEdge) need = std::max(need, -low / anchor);
    if (anchor < 1.f - kEdge) need = std::max(need, high / (1.f - anchor));
    if (anchor >= 1.f - kEdge) fromTop = std::max(fromTop, -low);
    if (anchor <= kEdge) fromBottom = std::max(fromBottom, high);
  }
  return std::max(need, fromTop + fromBottom);
}

float HeightFit::ScaleFor(const engine::RectTransform& panel, float available) {
  const float need = RequiredHeight(panel);
  // A zero or negative available height gives scale 1, not a collapsed panel.
  if (available <= 0.f || need <= available) return 1.f;
  return available / need;
}
