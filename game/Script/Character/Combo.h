#pragma once
// Combo: counts the player's uninterrupted hits on enemies. A hit taken or five quiet seconds
// end the combo; the best combo and best rank of the attempt are kept for the result screen.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

// Raised on every change of the running combo: a hit raised it, or a break set it back to 0. A
// break says whether the combo display hides and whether its rank starts over.
struct ComboCountChanged {
  int count = 0;
  bool hide = false;
  bool resetRank = false;
};

class Combo : public engine::Component {
  RUMBLE_TYPE(Combo, engine::Component)

 public:
  static inline engine::PerRuntime<Combo> instance;
  int intCurrentCombo = 0;
  float fltCurrentTime = 0.f;     // seconds since the last hit
  float fltComboResetTime = 5.f;  // seconds without a hit that end the combo
  int intBestCombo = 0;
  int intBestComboRank = 0;

  void Awake() override;
  void Update() override;

  void ComboUp();
  void ComboReset(bool _hide, bool _resetLevel);
  bool UpdateComboRank(int _rank);
};

}  // namespace Vesk::Gameplay
