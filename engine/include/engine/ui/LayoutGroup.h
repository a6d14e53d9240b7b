#pragma once
// LayoutGroup: places the active children of its object in a row (HorizontalLayoutGroup, left to
// right) or a column (VerticalLayoutGroup, top to bottom), in sibling order, or the reverse with
// reverseArrangement. Inactive children and children without a RectTransform are skipped and
// take no room.
//
// Inside the padding, children stand `spacing` apart. Along the row a child keeps its own size,
// or with childControl on that axis the children share the row equally; across the row a child
// keeps its own size, or fills the row with childControl on that axis. The whole run is placed by
// childAlignment (along and across). Children are anchored to the upper-left corner.
//
// The UI system lays every group out after the frame's motions and before drawing and pointer
// routing; SetLayout does it at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
  RUMBLE_RECORD(RectOffset)
  float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;  // canvas units
};

class LayoutGroup : public Component {
  RUMBLE_TYPE(LayoutGroup, Component)

 public:
  RectOffset padding;
  float spacing = 0.f;  // canvas units
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool reverseArrangement = false;

  virtual bool isVertical() const = 0;
  void SetLayout();

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Item {
    RectTransform* rect;
    Vec2 size;
  };
  std::vector<Item> items_;  // scratch of SetLayout, kept to spare an allocation a frame
};

}  // namespace engine
