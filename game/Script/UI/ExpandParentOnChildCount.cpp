/*
 * Looks up the row's rect and layout group once on waking, then recomputes the row's width from
 * its children each frame. The layout group is optional and counts as zero spacing when absent;
 * the rect is required.
 */
#include "Script/UI/ExpandParentOnChildCount.h"

#include <algorithm>

#include "engine/core/Check.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

void ExpandParentOnChildCount::Awake() {
  parentRectTransform = GetComponent<engine::RectTransform>();
  layoutGroup = GetComponent<engine::LayoutGroup>();
}

engine::Vec2 ExpandParentOnChildCount::GetChildSize() const {
  engine::Vec2 size(0.f);
  const float s = layoutGroup ? layoutGroup->spacing : 0.f;
  const engine::Transform& row = transform();
  for (int i = 0; i < row.childCount(); ++i) {
    const engine::RectTransform* child = engine::RectTransform::Of(row.GetChild(i)->gameObject());
    if (!child) continue;
    engine::Vec2 c = child->size();
    size.x = std::max(size.x, c.x + s);
    size.y = std::max(size.y, c.y + s);
  }
  return size;
}

void ExpandParentOnChildCount::Update() {
  RUMBLE_CHECK(parentRectTransform);  // it sits on the row it widens
  const float n = static_cast<float>(transform().childCount());
  const float s = layoutGroup ? layoutGroup->spacing : 0.f;
  // GetChildSize already holds one spacing and a second is added here: three children, widest 100,
  // spacing 10, give (110 + 10) * 3 - 10 = 350.
  parentRectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                                 (GetChildSize().x + s) * n - s);
}
