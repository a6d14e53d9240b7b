#pragma once
// PlayerHeart: one heart icon of the heart row, full, half or empty.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

class PlayerHeart : public engine::Component {
  RUMBLE_TYPE(PlayerHeart, engine::Component)

 public:
  engine::Ref<engine::Image> dynamicIcon;  // its fill shows the heart
  int defaultHearthValue = 0;              // health of a full heart
  int currentHearthValue = 0;              // health in this heart

  void InitHeart(int value, int maxValueForEachHeart);
  void SetHeart();
};
