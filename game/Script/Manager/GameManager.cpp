/*
 * Keeps play state, progress and attempt results in one object that outlives scene loads, and
 * stores progress through SaveGuard. Awake and Start read the saved level and gems; during an
 * attempt the Set and Add calls fill resultData, and CompleteLevel turns it into saved progress
 * and moves intCurrentLevel on. NextLevel and RestartStageFromResult rely on that move, so they
 * belong after a completion. The flag isRewardPaid keeps CompleteLevel and PayReward from both
 * paying the same reward.
 */
#include "Script/Manager/GameManager.h"

#include <algorithm>
#include <charconv>

#include "engine/audio/AudioSource.h"
#include "engine/core/EventBus.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "Script/Manager/SaveGuard.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {


void GameManager::Bind(engine::Binder<GameManager>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(intGemNeedToContinue)).Unit(Gems).Min(0);
  b.Field(BIND(intShowReviewEveryLevel)).Unit(Count).Min(0);
  b.Field(BIND(intMaxLevel)).Unit(Count).Min(1);
  b.Field(BIND(audioBGM));
  b.Field(BIND(clipBGM));
  b.Field(BIND(clipSSSCombo));
  b.Method(BIND(StartPlay));
  b.Method(BIND(ContinueGame));
  b.Method(BIND(LoseGame));
  b.Method(BIND(SetGameStatus));
  b.Method(BIND(LevelFinish));
  b.Method(BIND(CompleteLevel));
  b.Method(BIND(GetGem));
  b.Method(BIND(PayReward));
  b.Method(BIND(UseGem));
  b.Method(BIND(SetBestCombo));
  b.Method(BIND(AddListPowerUp));
  b.Method(BIND(ChangeScene));
  b.Method(BIND(OpenLevel));
  b.Method(BIND(OpenLatestLevel));
  b.Method(BIND(ResetLevel));
  b.Method(BIND(NextLevel));
  b.Method(BIND(RestartStageFromResult));
  b.Method(BIND(RestartLevel));
  b.Method(BIND(OpenResultScene));
  b.Method(BIND(PlayBGM));
}

void GameManager::Awake() {
  // The first manager survives every scene load; a copy placed in a later scene removes itself.
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
  } else {
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
  }
  GetLatestLevel();
}

void GameManager::Start() {
  engine::Time::SetTargetFrameRate(60);
  intGemHave = SaveGuard::ReadInt(kGemKey, 0);
}

void GameManager::Update() {
  if (isGamePlay) floatStageDuration += engine::Time::deltaTime();
}

// Asking changes the count: with intShowReviewEveryLevel at 5, five calls return false, and the
// sixth returns true and starts over.
bool GameManager::CanShowReview() {
  int c = intCountTryReview + 1;
  if (c > intShowReviewEveryLevel) {
    intCountTryReview = 0;
    return true;
  }
  intCountTryReview = c;
  return false;
}

void GameManager::GetLatestLevel() {
  intUnlockStage = SaveGuard::ReadInt(kLevelKey, 1);
  intCurrentLevel = intUnlockStage;
}

void GameManager::UpdateCurrentLevel() {
  engine::Scene& scene = engine::SceneManager::GetActiveScene();
  int index = scene.buildIndex();
  // The last scene of the build list never sets the level.
  if (index < 0 || index > engine::SceneManager::sceneCountInBuildSettings() - 2) return;
  // The digits of the name are joined, so "Level 12" gives 12. A name without digits, or with a
  // number too large for int, is logged and leaves the level unchanged.
  std::string digits;
  for (char ch : scene.name())
    if (ch >= '0' && ch <= '9') digits += ch;
  int level = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    engine::Log::Error("scene '" + scene.name() + "' holds a level manager but names no level number");
    return;
  }
  intCurrentLevel = level;
}

void GameManager::StartPlay() {
  isGamePlay = true;
  isGameFinish = false;
  floatStageDuration = 0.f;
}

// Unlike StartPlay, this keeps the elapsed time, so a continued attempt goes on counting.
void GameManager::ContinueGame() { isGamePlay = true; }
void GameManager::LoseGame() { isGamePlay = false; }
void GameManager::SetGameStatus(bool _status) { isGamePlay = _status; }

void GameManager::LevelFinish() {
  isGamePlay = false;
  isGameFinish = true;
}

// Call this once per attempt: each call moves the level on, even though the reward is paid only
// the first time.
void GameManager::CompleteLevel() {
  const int completed = intCurrentLevel;
  isGamePlay = false;
  isGameFinish = true;
  int next = intCurrentLevel + 1;
  // Completing level 28 of 28 makes the current level 1, while intUnlockStage stays at 28 because
  // 1 is not greater.
  if (next > intMaxLevel) next = 1;
  intCurrentLevel = next;
  if (next > intUnlockStage) intUnlockStage = next;
  // The frontier and the attempt's reward are one save: a kill between them loses neither.
  int reward = resultData && !resultData->isRewardPaid ? resultData->intRewardGem : 0;
  intGemHave += reward;
  if (resultData) resultData->isRewardPaid = true;
  // Uses the completed level's key, since intCurrentLevel has already moved on. A result of -1
  // means neither the store nor this attempt has a rank, and then none is written.
  const int bestRank = std::max(SaveGuard::ReadInt(BestRankKey(completed), -1),
                                resultData ? resultData->intBestRankIndex : -1);
  if (bestRank >= 0)
    SaveGuard::WriteAll({{kLevelKey, intUnlockStage}, {BestRankKey(completed), bestRank}, {kGemKey, intGemHave}});
  else
    SaveGuard::WriteAll({{kLevelKey, intUnlockStage}, {kGemKey, intGemHave}});
}

void GameManager::PayReward() {
  if (!resultData || resultData->isRewardPaid) return;
  resultData->isRewardPaid = true;
  GetGem(resultData->intRewardGem);
}

void GameManager::GetGem(int _intGem) {
  intGemHave += _intGem;
  SaveGuard::WriteInt(kGemKey, intGemHave);
}

// A price above the balance also spends nothing, and the caller gets no sign of it, so
// affordability must be tested first.
void GameManager::UseGem(int _intGem) {
  // A negative price would hand out gems; it spends nothing instead.
  if (_intGem >= 0 && intGemHave >= _intGem) intGemHave -= _intGem;
  SaveGuard::WriteInt(kGemKey, intGemHave);
}

// Returns -1 for the newest unlocked stage and -2 for a locked one, without reading the store; for
// earlier stages a missing record reads as 0.
int GameManager::GetStageRank(int _intStage) const {
  if (_intStage == intUnlockStage) return -1;
  if (_intStage > intUnlockStage) return -2;
  return SaveGuard::ReadInt(BestRankKey(_intStage), 0);
}

void GameManager::SetBestRank(const UI::ComboRank& _comboSetting, int _index) {
  // Must come before the cache is filled, because NewResultData clears it and the comparison below
  // reads it.
  if (!resultData) NewResultData();
  if (!storedBestRank_ || storedBestRankLevel_ != intCurrentLevel) {
    storedBestRankKey_ = BestRankKey(intCurrentLevel);
    storedBestRank_ = SaveGuard::ReadInt(storedBestRankKey_, -1);
    storedBestRankLevel_ = intCurrentLevel;
  }
  resultData->comboSetting = _comboSetting;
  resultData->intBestRankIndex = _index;
  // Gems add up only for ranks above the saved best: with 1 saved, reaching 2 for 10 gems and then
  // 3 for 20 adds 30, and a later 2 adds nothing.
  if (*storedBestRank_ < _index) {
    resultData->intRewardGem += _comboSetting.totalGemEarned;
    storedBestRank_ = _index;
    SaveGuard::WriteInt(storedBestRankKey_, _index);
  }
}

void GameManager::SetBestCombo(int _intCombo) {
  if (!resultData) NewResultData();
  resultData->intBestCombo = _intCombo;
}

void GameManager::AddListPowerUp(const std::string& _strPowerUp) {
  if (!resultData) NewResultData();
  // The names and listIntLevelIcon run in parallel and must grow together: taking A, B, A leaves
  // the names A, B and the counts 2, 1.
  auto& names = resultData->listStrSmallIcon;
  auto it = std::find(names.begin(), names.end(), _strPowerUp);
  if (it != names.end()) {
    resultData->listIntLevelIcon[static_cast<std::size_t>(it - names.begin())] += 1;
  } else {
    names.push_back(_strPowerUp);
    resultData->listIntLevelIcon.push_back(1);
  }
}

void GameManager::ChangeScene(const std::string& _scene) {
  isGameFinish = false;
  engine::SceneManager::LoadScene(_scene);
}

// Leaves intCurrentLevel as it is; UpdateCurrentLevel is what takes it from the scene's name.
void GameManager::OpenLevel(int _intLevel) { ChangeScene(LevelSceneName(_intLevel)); }
void GameManager::OpenLatestLevel() { ChangeScene(LevelSceneName(intCurrentLevel)); }

void GameManager::ResetLevel() {
  intCurrentLevel = 1;
  SaveGuard::WriteInt(kLevelKey, 1);
  OpenLatestLevel();
}

void GameManager::NextLevel() {
  PlayBGM(false);
  ChangeScene(LevelSceneName(intCurrentLevel));
}

// Steps back over the advance made by CompleteLevel: after level 5 the current level is 6 and
// becomes 5 again.
void GameManager::RestartStageFromResult() {
  PlayBGM(false);
  intCurrentLevel -= 1;
  // After the last level the current level has wrapped to 1: the finished level is the last one.
  if (intCurrentLevel < 1) intCurrentLevel = intMaxLevel;
  ChangeScene(LevelSceneName(intCurrentLevel));
}

void GameManager::RestartLevel() { ChangeScene(engine::SceneManager::GetActiveScene().name()); }

std::shared_ptr<engine::AsyncOperation> GameManager::LoadInitialLevel(const std::string& _scene,
                                                                      engine::LoadSceneMode mode) {
  return engine::SceneManager::LoadSceneAsync("Level " + _scene, mode);
}

// Loads directly rather than through ChangeScene, so isGameFinish keeps its value.
void GameManager::OpenResultScene() { engine::SceneManager::LoadScene("Result Screen"); }

void GameManager::PlayBGM(bool _isCombo) {
  const AudioClipHandle& clip = _isCombo && clipSSSCombo ? clipSSSCombo : clipBGM;
  if (audioBGM) audioBGM->clip = clip;
  engine::EventBus::Raise(ComboMusicChanged{_isCombo});
  if (audioBGM) audioBGM->Play();
}

}  // namespace Vesk
