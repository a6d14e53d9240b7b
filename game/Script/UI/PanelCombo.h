#pragma once
// PanelCombo: the HUD panel of the running combo. It owns the rank table, climbs one rank per
// count update when a threshold is reached, reports each new best rank of the attempt to the
// game manager and switches to the top-rank music at the last rank.
#include <vector>

#include "Script/EngineFwd.h"
#include "Script/UI/ComboRank.h"

namespace Vesk::UI {

class PanelCombo : public engine::Component {
 public:
  using ComboRank = Vesk::UI::ComboRank;

  engine::Ref<engine::Label> comboNumber;
  engine::Ref<engine::Label> comboRankText;
  engine::Ref<engine::Image> comboRank;
  std::vector<ComboRank> comboSetting;  // the rank table; index 0 is the starting rank
  engine::Ref<engine::UIMotion> comboTextMotion;
  engine::Ref<engine::UIMotion> comboNumberMotion;
  engine::Ref<engine::UIMotion> parentMotion;  // its user flag is the panel's shown flag
  engine::Ref<engine::TweenAnimation> backgroundAnimation;  // tweens "0" (shown), "1" (breaking)
  engine::Ref<engine::AudioSource> audio;
  int currentComboRank = 0;
  int currentComboCount = 0;

  void ShowCombo(int _currentCombo);
  engine::Routine SetLevelCombo(float _currentCombo);
  void HideCombo();
  engine::Routine HideComboNemurator();
  void ResetLevel();
  int GetGemAmount() const;
  const ComboRank& GetComboSetting(int _intIndex) const;
};

}  // namespace Vesk::UI
