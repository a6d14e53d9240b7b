#pragma once
// VerticalLayoutGroup: a LayoutGroup that lays its children out top to bottom.
#include "engine/core/TypeDecl.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
  RUMBLE_BARE_TYPE(VerticalLayoutGroup, LayoutGroup)

 public:
  bool isVertical() const override { return true; }
};

}  // namespace engine
