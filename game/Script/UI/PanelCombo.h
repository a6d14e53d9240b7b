#pragma once
// PanelCombo: the HUD panel of the running combo. It owns the rank table, climbs one rank per
// count update when a threshold is reached, reports each new best rank of the attempt to the
// game manager and switches to the top-rank music at the last rank.
#include <vector>

#include "Script/EngineFwd.h"
#include "Script/Manager/ComboRank.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

class PanelCombo : public engine::Component {
  RUMBLE_TYPE(PanelCombo, engine::Component)

 public:
  using ComboRank = Vesk::UI::ComboRank;

  engine::Ref<engine::Label> comboNumber;    // the count line
  engine::Ref<engine::Label> comboRankText;  // the rank name
  engine::Ref<engine::Image> comboRank;      // the rank badge
  std::vector<ComboRank> comboSetting;       // the rank table; index 0 is the starting rank
  engine::Ref<engine::UIMotion> comboTextMotion;
  engine::Ref<engine::UIMotion> comboNumberMotion;
  engine::Ref<engine::UIMotion> parentMotion;               // its user flag is the panel's shown flag
  engine::Ref<engine::TweenAnimation> backgroundAnimation;  // tweens "0" (shown), "1" (breaking)
  engine::Ref<engine::AudioSource> audio;                   // plays the rank sounds
  int currentComboRank = 0;                                 // index into comboSetting of the rank shown
  int currentComboCount = 0;

  static constexpr float kShowDelay = 0.1f;         // seconds between the panel's entry and its rank
  static constexpr float kBreakDelay = 0.25f;       // seconds of the break before the panel leaves
  static constexpr float kClimbKeyDuration = 0.1f;  // seconds per keyframe of the climb's pop

  void ShowCombo(int _currentCombo);
  // Shows the count and climbs at most one rank (count at least the next rank's threshold).
  engine::Routine SetLevelCombo(float _currentCombo);
  void HideCombo();
  // Plays the break and hides the panel, showing the current rank silently.
  engine::Routine HideComboNemurator();
  // Back to rank 0; leaving the top rank brings the normal music back.
  void ResetLevel();
  int GetGemAmount() const;
  // The rank at that index; an empty rank (and one log line) for an index outside the table.
  const ComboRank& GetComboSetting(int _intIndex) const;

  bool isShown() const;
  int topRank() const { return static_cast<int>(comboSetting.size()) - 1; }

 private:
  const ComboRank* Rank(int index) const;
  void SetShown(bool shown);
  void ShowRank(const ComboRank& rank, bool withSound);
  void SetTextMotionDuration(float seconds);
  void ClimbRank();
  void ReportBestRank();
  void BackgroundTween(const char* id);

  bool shownFallback = false;  // the shown flag when the panel has no parent motion
};

}  // namespace Vesk::UI
