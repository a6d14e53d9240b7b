#pragma once
// FortuneWheelSector: one sector of the fortune wheel: what it grants (an upgrade id 0 to 5), its
// weight in the draw, the label showing the level its upgrade would reach, and the event raised
// when the wheel stops on it.
#include <string>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

struct FortuneWheelSector {
  RUMBLE_RECORD(FortuneWheelSector)

  std::string strPrizeName;                         // shown to the player; no behaviour reads it
  int intID = 0;                                    // 0..5 select an upgrade module, any other grants nothing
  engine::Ref<engine::GameObject> ValueTextObject;  // carries a label; may be absent
  int RewardValue = 100;                            // no behaviour reads it
  int Probability = 100;                            // weight in the draw
  engine::Event RewardCallback;                     // the scene attaches TriggerPermanentUpgrade with intID
};
