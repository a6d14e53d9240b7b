/*
 * Runs the victory screen from a copy of the game manager's result. Start ends the level and calls
 * Show, which takes the copy, locks the buttons and starts PlayResultScreen. That coroutine fills
 * in the fixed parts, pays the reward, then alternates between waiting for an animation state and
 * running a count-up, with a trigger to move the animator on. The next button unlocks after the
 * gem count and leads to the next level or the end scene.
 */
#include "Script/UI/PanelResultController.h"

#include <algorithm>
#include <cmath>

#include "Script/UI/BuildList.h"
#include "Script/UI/PowerUpSmallIcon.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vesk::UI {

void PanelResultController::Bind(engine::Binder<PanelResultController>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltCalculationTime)).Unit(Seconds).Min(0);
  b.Field(BIND(txtStageLabel));
  b.Field(BIND(txtBestCombo));
  b.Field(BIND(txtGemReward));
  b.Field(BIND(imgBestRank));
  b.Field(BIND(animator));
  b.Field(BIND(strNext));
  b.Field(BIND(strSkip));
  b.Field(BIND(btnNext));
  b.Field(BIND(btnClaimAds));
  b.Field(BIND(audio));
  b.Field(BIND(clipGem));
  b.Field(BIND(clipStamp));
  b.Field(BIND(listGOSmallIcon));
  b.Method(BIND(TriggerNextLevel));
  b.Method(BIND(RestartLevel));
}

void PanelResultController::Start() {
  // Comes before Show, so the copy taken there holds the result as LevelFinish leaves it.
  if (GameManager::instance) GameManager::instance->LevelFinish();
  Show();
}

void PanelResultController::Show() {
  if (GameManager::instance) resultData = GameManager::instance->resultData;
  // An empty default stands in when there is no result, because the coroutine and its helpers
  // dereference resultData without checking.
  if (!resultData) resultData = GameManager::ResultData{};
  if (btnClaimAds) btnClaimAds->interactable = false;
  if (btnNext) btnNext->interactable = false;
  StartCoroutine(PlayResultScreen());
}

// With 28 levels, a current level of 6 means level 5 was won; a current level of 1 gives 0, which
// is below 1, so the won level is 28.
int PanelResultController::FinishedLevel(const GameManager& manager) {
  int level = manager.intCurrentLevel - 1;
  return level < 1 ? manager.intMaxLevel : level;
}

// Half of 5 is 2.5 and shows 2, half of 7 is 3.5 and shows 4. The clamp makes the last step land
// on the total, since a frame can carry progress past 1.
int PanelResultController::CountValue(float progress, int total) {
  // nearbyint rounds in the default mode, to nearest with halves to the even neighbour.
  return static_cast<int>(std::nearbyint(std::clamp(progress, 0.f, 1.f) * static_cast<float>(total)));
}

engine::Routine PanelResultController::PlayResultScreen() {
  if (txtBestCombo) txtBestCombo->SetText("x0");
  if (txtGemReward) txtGemReward->SetText("0");
  intGemCollected = resultData->intRewardGem;
  if (audio) audio->pitch = 1.f;
  ShowCaption();
  ShowBadge();
  ShowIcons();
  // Paid before any animation, so leaving the panel early never loses the reward; a level that
  // completed has paid it already with its save, and paying again changes nothing.
  if (GameManager::instance) GameManager::instance->PayReward();

  while (IsAnimationPlaying("1st Phase")) co_await engine::NextFrame{};
  PlayTick(clipStamp);
  fltTempTime = 0.f;
  while (fltTempTime < 1.f) {
    // Each frame adds its share of the count-up time: at 0.02 s a frame and 0.1 s in all, that is
    // 0.2, or about five frames. With a time of 0, a frame of positive length gives infinity, so
    // the total shows at once.
    fltTempTime += engine::Time::deltaTime() / fltCalculationTime;
    if (txtBestCombo) txtBestCombo->SetText("x" + std::to_string(CountValue(fltTempTime, resultData->intBestCombo)));
    co_await engine::NextFrame{};
  }
  if (animator) animator->SetTrigger(strNext);

  while (IsAnimationPlaying("2nd Phase")) co_await engine::NextFrame{};
  // The count-up shares fltTempTime with the combo's, which left it at 1 or more; without the
  // reset the gem loop would not run.
  fltTempTime = 0.f;
  co_await engine::WaitForSeconds{fltCalculationTime};
  while (fltTempTime < 1.f) {
    fltTempTime += engine::Time::deltaTime() / fltCalculationTime;
    if (txtGemReward) txtGemReward->SetText(std::to_string(CountValue(fltTempTime, resultData->intRewardGem)));
    co_await engine::NextFrame{};
    // Plays once per frame of the count, so the number of ticks follows the frame rate, not the
    // number of gems.
    PlayTick(clipGem);
  }
  if (animator) animator->SetTrigger(strNext);
  // Unlocked before the third phase is waited for, so the player can move on while it still plays.
  if (btnNext) btnNext->interactable = true;

  while (IsAnimationPlaying("3rd Phase")) co_await engine::NextFrame{};
}

void PanelResultController::ShowCaption() {
  if (!txtStageLabel) return;
  int level = GameManager::instance ? FinishedLevel(*GameManager::instance) : 0;
  txtStageLabel->SetText(engine::Localization::Get("Stage") + " <color=" + kStageColor + ">" + std::to_string(level) +
                         "</color> " + engine::Localization::Get(engine::TextId::BestCombo) + ":");
}

void PanelResultController::ShowBadge() {
  if (!imgBestRank) return;
  // An attempt that never climbed above the starting rank has no rank record: no badge.
  bool ranked = resultData->comboSetting && !resultData->comboSetting->comboSprite.empty();
  if (ranked) imgBestRank->sprite = resultData->comboSetting->comboSprite;
  imgBestRank->gameObject().SetActive(ranked);
}

void PanelResultController::ShowIcons() {
  const auto& names = resultData->listStrSmallIcon;
  const auto& counts = resultData->listIntLevelIcon;
  for (std::size_t i = 0; i < names.size(); ++i) {
    PowerUpSmallIcon* icon = FindIcon(names[i]);
    if (!icon) {
      engine::Log::Warning("PanelResultController '" + gameObject().name() + "': listGOSmallIcon has no icon for '" +
                           names[i] + "'");
      continue;
    }
    // The two lists are matched by position. A shorter count list is allowed: with three names and
    // two counts, the third icon shows level 1.
    icon->SetLevel(i < counts.size() ? counts[i] : 1);
    icon->gameObject().SetActive(true);
  }
}

// Matches when the object's name contains the wanted one, so extra text around it does no harm.
// The first match in list order wins, which makes the order matter when one name is part of
// another.
PowerUpSmallIcon* PanelResultController::FindIcon(const std::string& name) const {
  for (const auto& icon : listGOSmallIcon)
    if (icon && icon->gameObject().name().find(name) != std::string::npos) return icon.get();
  return nullptr;
}

void PanelResultController::PlayTick(const AudioClipHandle& clip) {
  if (!audio) return;
  // The random pitch varies repeated ticks and stays on the audio source afterwards, which is why
  // PlayResultScreen sets it to 1 at the start.
  audio->pitch = engine::Random::Range(1.f, 3.f);
  if (clip) audio->PlayOneShot(clip);
}

// False when there is no animator, when it is in another state, or when the state has played
// through once. Each of these ends a wait in PlayResultScreen, so a panel without an animator
// still runs its counts and unlocks the next button.
bool PanelResultController::IsAnimationPlaying(const std::string& _animName) const {
  return animator && animator->IsInState(_animName) && animator->GetNormalizedTime() < 1.f;
}

void PanelResultController::TriggerNextLevel() {
  GameManager* manager = GameManager::instance.get();
  if (!manager) return;
  // After the last level the game has no next level to open: the end screen follows.
  if (FinishedLevel(*manager) >= manager->intMaxLevel && IsInBuildList(kEndScene)) {
    // Goes back to the normal music before leaving for the end scene. If that scene is not in the
    // build list, the last level takes the NextLevel path like the others.
    manager->PlayBGM(false);
    manager->ChangeScene(kEndScene);
    return;
  }
  manager->NextLevel();
}

void PanelResultController::RestartLevel() {
  if (GameManager::instance) GameManager::instance->RestartStageFromResult();
}

}  // namespace Vesk::UI
