#pragma once
// VerticalLayoutGroup: a LayoutGroup that lays its children out top to bottom.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
 public:
  bool isVertical() const override { return true; }
};

}  // namespace engine
