#pragma once
// HeightFit: how far a panel's content must shrink to fit a given height. Only the children of
// fixed height count (equal vertical anchors; stretched ones follow the panel anyway): each must
// lie inside the panel, and whatever hangs from the top edge must clear whatever stands on the
// bottom edge (a level grid above a row of buttons). Sizes are canvas units, each child's own
// scale applied.
#include "Script/EngineFwd.h"

class HeightFit {
 public:
  // The least height the panel's fixed-height children need.
  static float RequiredHeight(const engine::RectTransform& panel);
  // 1 when `available` is enough, else the scale that makes the required height fit it.
  static float ScaleFor(const engine::RectTransform& panel, float available);
};
