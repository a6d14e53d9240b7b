#pragma once
// HorizontalLayoutGroup: a LayoutGroup that lays its children out left to right.
#include "engine/core/TypeDecl.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
  RUMBLE_BARE_TYPE(HorizontalLayoutGroup, LayoutGroup)

 public:
  bool isVertical() const override { return false; }
};

}  // namespace engine
