#pragma once
// ExpandParentOnChildCount: sizes a horizontal or vertical row to the number of its children,
// every frame: each child takes the widest child's width plus the spacing, and the spacing stands
// once more between the slots.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace engine {
class LayoutGroup;
}

class ExpandParentOnChildCount : public engine::Component {
  RUMBLE_BARE_TYPE(ExpandParentOnChildCount, engine::Component)

 public:
  engine::Ref<engine::RectTransform> parentRectTransform;
  engine::Ref<engine::LayoutGroup> layoutGroup;

  void Awake() override;
  void Update() override;
  engine::Vec2 GetChildSize() const;
};
