#pragma once
// PanelResultController: the victory screen of a won level. On its first frame it ends play, pays
// the attempt's gems into the saved total and runs a three-phase presentation paced by its
// animation states: caption, badge and power-up icons; the best combo counting up; the gems
// counting up; then the next button. Everything comes from the game manager's result record, so
// it behaves the same under the HUD's result object and in the "Result Screen" scene.
#include <optional>
#include <string>
#include <vector>

#include "Script/EngineFwd.h"
#include "Script/Manager/GameManager.h"
#include "engine/core/TypeDecl.h"

class PowerUpSmallIcon;

namespace Vesk::UI {

class PanelResultController : public engine::Component {
  RUMBLE_TYPE(PanelResultController, engine::Component)

 public:
  float fltCalculationTime = 0.1f;  // seconds of each count-up and of the pause before the gems
  engine::Ref<engine::Label> txtStageLabel;
  engine::Ref<engine::Label> txtBestCombo;
  engine::Ref<engine::Label> txtGemReward;
  engine::Ref<engine::Image> imgBestRank;
  engine::Ref<engine::Animator> animator;  // states "1st Phase", "2nd Phase", "3rd Phase"
  std::string strNext = "Next";
  std::string strSkip = "Skip";
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Button> btnClaimAds;  // the game shows no adverts; kept disabled if placed
  engine::Ref<engine::AudioSource> audio;
  AudioClipHandle clipGem;
  AudioClipHandle clipStamp;
  std::vector<engine::Ref<PowerUpSmallIcon>> listGOSmallIcon;
  int intGemCollected = 0;
  float fltTempTime = 0.f;
  std::optional<GameManager::ResultData> resultData;

  static constexpr const char* kStageColor = "#ffbf36";

  void Start() override;
  void Show();
  engine::Routine PlayResultScreen();
  bool IsAnimationPlaying(const std::string& _animName) const;
  void TriggerNextLevel();
  void RestartLevel();

  // The level the shown attempt won (the manager has already moved on; after the last level it
  // wrapped to 1, and the won level is the last one).
  static int FinishedLevel(const GameManager& manager);
  // The count-up's shown value: progress clamped to 0..1 times the total, halves to even.
  static int CountValue(float progress, int total);
  static constexpr const char* kEndScene = "End Screen";

 private:
  void ShowCaption();
  void ShowBadge();
  void ShowIcons();
  PowerUpSmallIcon* FindIcon(const std::string& name) const;
  void PlayTick(const AudioClipHandle& clip);
};

}  // namespace Vesk::UI
