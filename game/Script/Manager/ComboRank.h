#pragma once
// One combo grade of the combo panel's rank table: its name, the combo count that reaches it,
// the gems it pays once per level and how it is shown. It belongs to the HUD's combo panel, but
// the game manager's result record keeps the best one reached, so it sits beside the manager,
// below the HUD that includes it.
#include <string>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

struct ComboRank {
  RUMBLE_RECORD(ComboRank)
  std::string name;
  int totalComboToReach = 0;  // hits; reached when the count is at least this
  int totalGemEarned = 0;     // gems paid when this rank beats the level's stored best
  SpriteHandle comboSprite;   // rank badge
  MotionWrapMode wrapMode = MotionWrapMode::Once;
  float animationDuration = 0.6f;  // seconds per keyframe of the rank text's animation
  AudioClipHandle clip;            // played once when the rank is shown; may be empty
};

}  // namespace Vesk::UI
