/*
 * Drives the combo panel through two coroutines: SetLevelCombo brings the panel in if it is
 * hidden, climbs a rank when due and writes the count, while HideComboNemurator plays the break
 * and takes the panel out. Both work from currentComboRank and the shown flag. Hiding does not
 * lower the rank, so a caller that wants the next combo to begin at rank 0 has to call ResetLevel.
 * Scene references are tested before use, so ranks still advance when parts of the panel are
 * absent.
 */
#include "Script/UI/PanelCombo.h"

#include <cmath>
#include <string>

#include "Script/Character/Combo.h"
#include "Script/Manager/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Localization.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vesk::UI {

void PanelCombo::Bind(engine::Binder<PanelCombo>& b) {
  b.Field(BIND(comboNumber));
  b.Field(BIND(comboRankText));
  b.Field(BIND(comboRank));
  b.Field(BIND(comboSetting));
  b.Field(BIND(comboTextMotion));
  b.Field(BIND(comboNumberMotion));
  b.Field(BIND(parentMotion));
  b.Field(BIND(backgroundAnimation));
  b.Field(BIND(audio));
  b.Method(BIND(ShowCombo));
  b.Method(BIND(HideCombo));
  b.Method(BIND(ResetLevel));
}

namespace {
// The count line, written the same way while counting and after a break.
std::string CountText(float combo) {
  // The count arrives as a float and is rounded to a whole number, so 12.0 reads "x12" before the
  // localized word.
  return "x" + std::to_string(std::llround(combo)) + " " + engine::Localization::Get(engine::TextId::Combo);
}
}  // namespace

void PanelCombo::ShowCombo(int _currentCombo) { StartCoroutine(SetLevelCombo(static_cast<float>(_currentCombo))); }

void PanelCombo::HideCombo() { StartCoroutine(HideComboNemurator()); }

engine::Routine PanelCombo::SetLevelCombo(float _currentCombo) {
  if (!isShown()) {
    // The panel slides in already showing this count, never the "x0" of the last break.
    if (comboNumber) comboNumber->SetText(CountText(_currentCombo));
    if (parentMotion) parentMotion->PlayAll();
    // Set before the wait, so a hit that lands during it does not play the entry again.
    SetShown(true);
    co_await engine::WaitForSeconds{kShowDelay};
    BackgroundTween("0");
    if (const ComboRank* rank = Rank(currentComboRank)) ShowRank(*rank, true);
  }
  if (const ComboRank* rank = Rank(currentComboRank)) SetTextMotionDuration(rank->animationDuration);
  // One call climbs one rank at most, however many thresholds the count has passed.
  const ComboRank* next = currentComboRank >= 0 ? Rank(currentComboRank + 1) : nullptr;
  // With thresholds of 10 and 20 for ranks 1 and 2, a count of 25 at rank 0 climbs to rank 1, and
  // the next call to rank 2. At the last rank next is null and nothing climbs.
  if (next && _currentCombo >= static_cast<float>(next->totalComboToReach)) ClimbRank();
  if (comboNumber) comboNumber->SetText(CountText(_currentCombo));
  if (comboNumberMotion) comboNumberMotion->PlayAll();
  if (const ComboRank* rank = Rank(currentComboRank))
    if (comboTextMotion) comboTextMotion->wrapMode = rank->wrapMode;
  if (comboNumber && !comboNumber->isActiveAndEnabled()) comboNumber->gameObject().SetActive(true);
}

// Needs a rank above the current one, which SetLevelCombo has checked: the table entry is
// dereferenced here without a test.
void PanelCombo::ClimbRank() {
  SetTextMotionDuration(kClimbKeyDuration);
  if (comboTextMotion) comboTextMotion->PlayAll();
  currentComboRank += 1;
  // Must follow the increment, because it reports whatever currentComboRank holds.
  ReportBestRank();
  const ComboRank& rank = *Rank(currentComboRank);
  SetTextMotionDuration(rank.animationDuration);
  ShowRank(rank, true);
  if (currentComboRank == topRank() && GameManager::instance) GameManager::instance->PlayBGM(true);
}

void PanelCombo::ReportBestRank() {
  // The counter remembers the attempt's best rank across breaks, so each rank pays at most once.
  Gameplay::Combo* counter = Gameplay::Combo::instance.get();
  // The counter comes first in the condition, so it records the rank even when there is no game
  // manager to tell.
  if (counter && counter->UpdateComboRank(currentComboRank) && GameManager::instance)
    GameManager::instance->SetBestRank(*Rank(currentComboRank), currentComboRank);
}

engine::Routine PanelCombo::HideComboNemurator() {
  BackgroundTween("1");
  co_await engine::WaitForSeconds{kBreakDelay};
  if (parentMotion) parentMotion->PlayAllBackwards();
  // Cleared as the exit starts, not when it ends, so a hit during the slide-out plays the entry
  // again.
  SetShown(false);
  if (comboTextMotion) comboTextMotion->Reset();
  if (backgroundAnimation) {
    backgroundAnimation->DORewindById("1");
    backgroundAnimation->DORewindById("0");
  }
  // Read after the wait, so a ResetLevel made during the break already shows here as the starting
  // rank.
  if (const ComboRank* rank = Rank(currentComboRank)) {
    if (comboTextMotion) comboTextMotion->wrapMode = rank->wrapMode;
    ShowRank(*rank, false);
  }
  // The count line leaves with the break: the panel still slides out while the next hits land,
  // and it must not read "x0" meanwhile. The next SetLevelCombo brings the line back.
  if (comboNumber) {
    comboNumber->SetText(CountText(0.f));
    comboNumber->gameObject().SetActive(false);
  }
}

void PanelCombo::ResetLevel() {
  // For an empty table topRank() is -1 and rank 0 would pass the comparison, hence the separate
  // test. It has to run before the rank is cleared below.
  if (!comboSetting.empty() && currentComboRank >= topRank() && GameManager::instance)
    GameManager::instance->PlayBGM(false);
  currentComboRank = 0;
}

// The amount of the current rank alone, not a sum over the ranks climbed; 0 when the table has no
// such rank.
int PanelCombo::GetGemAmount() const {
  const ComboRank* rank = Rank(currentComboRank);
  return rank ? rank->totalGemEarned : 0;
}

const PanelCombo::ComboRank& PanelCombo::GetComboSetting(int _intIndex) const {
  // Static, so the reference returned for a bad index stays valid after the call.
  static const ComboRank kNone;
  if (const ComboRank* rank = Rank(_intIndex)) return *rank;
  engine::Log::Error("PanelCombo: no combo rank " + std::to_string(_intIndex) + " in a table of " +
                     std::to_string(comboSetting.size()));
  return kNone;
}

bool PanelCombo::isShown() const { return parentMotion ? parentMotion->userFlag : shownFallback; }

// Writes both flags, so isShown still answers correctly if the parent motion goes missing later.
void PanelCombo::SetShown(bool shown) {
  if (parentMotion) parentMotion->userFlag = shown;
  shownFallback = shown;
}

// Returns null outside the table, which lets SetLevelCombo ask for the rank above the last one.
// The pointer holds until comboSetting is changed.
const PanelCombo::ComboRank* PanelCombo::Rank(int index) const {
  if (index < 0 || index >= static_cast<int>(comboSetting.size())) return nullptr;
  return &comboSetting[static_cast<std::size_t>(index)];
}

void PanelCombo::ShowRank(const ComboRank& rank, bool withSound) {
  if (comboRankText) comboRankText->SetText(rank.name);
  if (comboRank) comboRank->sprite = rank.comboSprite;
  // A rank without a sound shows silently.
  if (withSound && rank.clip && audio) audio->PlayOneShot(rank.clip);
}

void PanelCombo::SetTextMotionDuration(float seconds) {
  if (comboTextMotion) comboTextMotion->SetAllDurations(seconds);
}

void PanelCombo::BackgroundTween(const char* id) {
  if (!backgroundAnimation) return;
  // Sends back whatever tween ran before, so that "0" and "1" do not stack.
  backgroundAnimation->DOSmoothRewind();
  backgroundAnimation->DOPlayById(id);
}

}  // namespace Vesk::UI
