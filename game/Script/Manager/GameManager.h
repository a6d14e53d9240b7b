#pragma once
// GameManager: the one object that lives for the whole run. It holds the play switches every
// actor consults, the level order and scene names, the saved progress (unlocked level, gems,
// best combo rank per level), the result record of the level attempt in progress, and the
// background music with its switch to the top-combo track.
#include <optional>
#include <string>
#include <vector>

#include "Script/EngineFwd.h"
#include "Script/Manager/ComboRank.h"
#include "engine/core/TypeDecl.h"
#include "engine/data/SceneManager.h"

namespace Vesk {

// The music switched to the top-rank track (true) or back to the normal one; the HUD shows its
// speed lines with the top-rank track, whether or not the level has one.
struct ComboMusicChanged {
  bool topRank = false;
};

class GameManager : public engine::Component {
  RUMBLE_TYPE(GameManager, engine::Component)

 public:
  // A rank climbed in this attempt whose gems the reward counts: it beat the best saved when
  // the attempt began.
  struct RankReached {
    int index = 0;
    int gems = 0;
  };

  // The result record of one level attempt, shown by the result panel.
  struct ResultData {
    std::optional<UI::ComboRank> comboSetting;  // highest rank reached this attempt, if any
    int intRewardGem = 0;                       // gems the result panel pays
    bool isRewardPaid = false;                  // paid into the saved total with the completion
    int intBestRankIndex = -1;                  // index of comboSetting in the rank table
    std::vector<RankReached> listRankRewarded;  // in rising order
    int intBestCombo = 0;                       // hits
    std::vector<std::string> listStrSmallIcon;  // power-up icon names, in order of first taking
    std::vector<int> listIntLevelIcon;          // how often each was taken
  };

  static constexpr const char* BEST_RANK_STAGE = "BEST_RANK_STAGE_";
  static constexpr const char* kLevelKey = "PI_Level";
  static constexpr const char* kGemKey = "PI_Gem_Have";

  // Designer values (first scene).
  int intGemNeedToContinue = 100;   // gems one continue costs
  int intShowReviewEveryLevel = 5;  // period of the review-prompt gate
  int intMaxLevel = 28;             // last level; completing it wraps to level 1
  engine::Ref<engine::AudioSource> audioBGM;
  AudioClipHandle clipBGM;
  AudioClipHandle clipSSSCombo;  // may be empty
  int intUnlockStage = 1;        // highest level the player may open (from the store)

  static inline engine::PerRuntime<GameManager> instance;

  // State; written only by the manager's operations.
  bool isGamePlay = false;
  bool isGameFinish = false;
  int intSelectedCharacter = 0;
  int intGemHave = 0;
  int intCurrentLevel = 1;
  float floatStageDuration = 0.f;  // seconds of play in this attempt
  std::optional<ResultData> resultData;
  int intCountTryReview = 0;
  bool isSaveRefused = false;        // the store refused a save this run; progress lives in memory only
  bool isSaveRefusalShown = false;   // a notice has told the player so (once a run)
  bool isSaveReplaced = false;       // the store found its file damaged, kept it aside and started anew
  bool isSaveReplacedShown = false;  // a notice has told the player so

  void Awake() override;
  void Start() override;
  void Update() override;

  int getGemNeedToContinue() const { return intGemNeedToContinue; }
  bool CanContinueUseGem() const { return intGemHave >= intGemNeedToContinue; }
  bool CanShowReview();

  void GetLatestLevel();
  void UpdateCurrentLevel();

  void StartPlay();
  void ContinueGame();
  void LoseGame();
  void SetGameStatus(bool _status);
  void LevelFinish();
  void CompleteLevel();

  // Gains and payments change the total stored now, inside the store's transaction, so another
  // game on the same store keeps what it added; totals stay within 0 and the largest int.
  void GetGem(int _intGem);
  // Pays the attempt's reward into the saved total unless the completion already did; the
  // result panel calls it instead of GetGem, so the reward is paid once.
  void PayReward();
  void UseGem(int _intGem);
  // UseGem that says whether the price was taken: false when the stored total is short.
  bool SpendGem(int _intGem);
  // a + b within 0 and the largest int.
  static int SaturatedSum(int a, int b);
  int GetStageRank(int _intStage) const;
  void SetBestRank(const UI::ComboRank& _comboSetting, int _index);
  void SetBestCombo(int _intCombo);
  void AddListPowerUp(const std::string& _strPowerUp);
  // Gives the manager a fresh, empty result record (start of a level scene).
  void NewResultData() {
    resultData = ResultData{};
    // Room for every rank of the table: a rank climbed mid-fight allocates nothing.
    resultData->listRankRewarded.reserve(16);
    storedBestRank_.reset();
  }

  void ChangeScene(const std::string& _scene);
  void OpenLevel(int _intLevel);
  void OpenLatestLevel();
  void ResetLevel();
  void NextLevel();
  void RestartStageFromResult();
  void RestartLevel();
  std::shared_ptr<engine::AsyncOperation> LoadInitialLevel(const std::string& _scene, engine::LoadSceneMode mode);
  void OpenResultScene();
  void PlayBGM(bool _isCombo);

  static std::string LevelSceneName(int level) { return "Level " + std::to_string(level); }
  static std::string BestRankKey(int level) { return BEST_RANK_STAGE + std::to_string(level); }

  // The saved best rank of the level, read once per attempt: every rank climbed in a fight
  // compares with it, and the store is a database. Nothing is written during the fight: the rank
  // is saved with the level's completion, together with its gems and the frontier.
  std::optional<int> storedBestRank_;
  int storedBestRankLevel_ = 0;

 private:
  // Inside a store transaction: saves the attempt's best rank of `level` and pays the gems of
  // the ranks that beat the best saved now.
  void SaveRankAndReward(int level);
  int StoredGems() const;
  static const std::string& GemLabel();
  const AudioClipHandle& LevelMusic();
  std::string musicScene_;      // the scene whose music levelMusic_ is
  AudioClipHandle levelMusic_;  // the loop of that scene's world; empty: clipBGM
};

}  // namespace Vesk
