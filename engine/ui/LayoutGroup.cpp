/*
 * Places active children in a row or column inside the padded rectangle of their parent. SetLayout
 * gathers the children, fixes their sizes, and only then positions them, since the starting point
 * depends on the total length.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void LayoutGroup::Bind(Binder<LayoutGroup>& b) {
  using enum FieldUnit;
  b.Field(BIND(padding));
  b.Field(BIND(spacing)).Unit(CanvasUnits);
  b.Field(BIND(childAlignment));
  b.Field(BIND(childControlWidth));
  b.Field(BIND(childControlHeight));
  b.Field(BIND(reverseArrangement));
  b.Method(BIND(SetLayout));
}

void RectOffset::Bind(Binder<RectOffset>& b) {
  using enum FieldUnit;
  b.Field(BIND(left)).Unit(CanvasUnits);
  b.Field(BIND(right)).Unit(CanvasUnits);
  b.Field(BIND(top)).Unit(CanvasUnits);
  b.Field(BIND(bottom)).Unit(CanvasUnits);
}

void LayoutGroup::OnEnable() { UiSystem::Ensure().Add(*this); }

void LayoutGroup::OnDisable() {
  if (UiSystem* ui = UiSystem::Find()) ui->Remove(*this);
}

void LayoutGroup::SetLayout() {
  const RectTransform* self = RectTransform::Of(gameObject());
  if (!self) return;
  const Rect own = self->rect();
  std::vector<Item>& items = items_;
  items.clear();
  for (Transform* child : transform().children()) {
    GameObject& go = child->gameObject();
    if (!go.activeSelf()) continue;
    // Sizes are read here, before the anchors are rewritten below; children without a
    // RectTransform take no place.
    if (RectTransform* r = RectTransform::Of(go)) items.push_back({r, r->RectIn(own).size()});
  }
  if (reverseArrangement) std::reverse(items.begin(), items.end());
  // Must precede the gap count, where size() - 1 would wrap around for an empty list.
  if (items.empty()) return;

  // Axis 0 is x and 1 is y, so one piece of code serves both rows and columns.
  const int along = isVertical() ? 1 : 0, across = 1 - along;
  const Vec2 inner{own.width - padding.left - padding.right, own.height - padding.top - padding.bottom};
  const bool control[2] = {childControlWidth, childControlHeight};
  const float gaps = spacing * static_cast<float>(items.size() - 1);
  float total = gaps;
  for (Item& it : items) {
    // In a row with inner width 320, spacing 10 and three children, the gaps take 20 and each
    // child gets 100.
    if (control[along]) it.size[along] = std::max((inner[along] - gaps) / static_cast<float>(items.size()), 0.f);
    if (control[across]) it.size[across] = std::max(inner[across], 0.f);
    total += it.size[along];
  }

  // Offsets are measured from the parent's upper-left corner: x to the right, y downwards.
  const Vec2 align = TextAnchorFraction(childAlignment);
  const Vec2 fromTopLeft{align.x, 1.f - align.y};
  const Vec2 start{padding.left, padding.top};
  // Alignment shares out the space left over. If children overflow it is negative: 200 inner
  // against 260 total, centred, starts 30 before the padding edge.
  float cursor = start[along] + (inner[along] - total) * fromTopLeft[along];
  for (const Item& it : items) {
    Vec2 offset;
    offset[along] = cursor;
    offset[across] = start[across] + (inner[across] - it.size[across]) * fromTopLeft[across];
    cursor += it.size[along] + spacing;
    RectTransform& r = *it.rect;
    r.anchorMin = r.anchorMax = Vec2(0.f, 1.f);
    r.sizeDelta = it.size;
    // Moves from the child's upper-left corner to its pivot, with y negated because anchored
    // positions grow upwards. Offset (10, 5), size (100, 20) and a central pivot give (60, -15).
    r.anchoredPosition = {offset.x + it.size.x * r.pivot.x, -(offset.y + it.size.y * (1.f - r.pivot.y))};
  }
}

}  // namespace engine
