#include "Script/Manager/GameManager.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "Script/Manager/SaveGuard.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EventBus.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/WorldDressing.h"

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
    // The player's progress starts from nothing: the save notice says why, once.
    isSaveReplaced = !engine::SettingsStore::keptAside().empty();
  }
  GetLatestLevel();
}

void GameManager::Start() {
  engine::Time::SetTargetFrameRate(60);
  intGemHave = std::max(SaveGuard::ReadInt(kGemKey, 0), 0);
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
  // The world's loop is looked up while the level loads, not when the fight starts.
  LevelMusic();
  engine::Scene& scene = engine::SceneManager::GetActiveScene();
  int index = scene.buildIndex();
  // The last scene of the build list never sets the level.
  if (index < 0 || index > engine::SceneManager::sceneCountInBuildSettings() - 2) return;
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
  // The fight starts to its world's loop; a restart of the same level keeps the loop running.
  if (audioBGM && audioBGM->clip != LevelMusic()) PlayBGM(false);
}

// Unlike StartPlay, this keeps the elapsed time, so a continued attempt goes on counting.
void GameManager::ContinueGame() { isGamePlay = true; }
void GameManager::LoseGame() { isGamePlay = false; }
void GameManager::SetGameStatus(bool _status) { isGamePlay = _status; }

void GameManager::LevelFinish() {
  isGamePlay = false;
  isGameFinish = true;
}

void GameManager::CompleteLevel() {
  const int completed = intCurrentLevel;
  isGamePlay = false;
  isGameFinish = true;
  int next = intCurrentLevel + 1;
  if (next > intMaxLevel) next = 1;
  intCurrentLevel = next;
  // The frontier, the best rank and its gems are one save, made from what is stored now: a kill
  // between them loses none, and a game beside this one on the same store keeps its progress.
  SaveGuard::Together(
      [&] {
        intUnlockStage = std::max({SaveGuard::ReadInt(kLevelKey, intUnlockStage), intUnlockStage, next});
        engine::SettingsStore::SetInt(kLevelKey, intUnlockStage);
        SaveRankAndReward(completed);
      },
      "the completed level");
}

void GameManager::SaveRankAndReward(int level) {
  if (!resultData || resultData->isRewardPaid) return;
  resultData->isRewardPaid = true;
  const std::string key = BestRankKey(level);
  const int stored = SaveGuard::ReadInt(key, -1);
  // A game beside this one may have saved some of these ranks since: their gems were paid there.
  for (const RankReached& rank : resultData->listRankRewarded)
    if (rank.index <= stored) resultData->intRewardGem = SaturatedSum(resultData->intRewardGem, -rank.gems);
  const int reward = resultData->intRewardGem;
  if (resultData->intBestRankIndex > stored) engine::SettingsStore::SetInt(key, resultData->intBestRankIndex);
  intGemHave = SaturatedSum(StoredGems(), reward);
  engine::SettingsStore::SetInt(kGemKey, intGemHave);
}

void GameManager::PayReward() {
  SaveGuard::Together([&] { SaveRankAndReward(intCurrentLevel); }, "the level's reward");
}

// What the store holds now (a store that cannot be read keeps the total in memory); a negative
// total, which no game writes, counts as none.
int GameManager::StoredGems() const { return std::max(SaveGuard::ReadInt(kGemKey, intGemHave), 0); }

int GameManager::SaturatedSum(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
}

void GameManager::GetGem(int _intGem) {
  SaveGuard::Together(
      [&] {
        intGemHave = SaturatedSum(StoredGems(), _intGem);
        engine::SettingsStore::SetInt(kGemKey, intGemHave);
      },
      GemLabel());
}

void GameManager::UseGem(int _intGem) { SpendGem(_intGem); }

// How a refused gem save is reported; made once, since gems change mid-fight.
const std::string& GameManager::GemLabel() {
  static const std::string label = "\"" + std::string(kGemKey) + "\"";
  return label;
}

bool GameManager::SpendGem(int _intGem) {
  // Two captures fit the call's small buffer: a payment mid-fight allocates nothing.
  struct Payment {
    int price;
    bool paid = false;
  } payment{_intGem};
  SaveGuard::Together(
      [this, &payment] {
        intGemHave = StoredGems();
        // A negative price would hand out gems; it spends nothing instead.
        payment.paid = payment.price >= 0 && intGemHave >= payment.price;
        if (payment.paid) intGemHave -= payment.price;
        engine::SettingsStore::SetInt(kGemKey, intGemHave);
      },
      GemLabel());
  return payment.paid;
}

// Returns -1 for the newest unlocked stage and -2 for a locked one, without reading the store; for
// earlier stages a missing record reads as 0.
int GameManager::GetStageRank(int _intStage) const {
  if (_intStage == intUnlockStage) return -1;
  if (_intStage > intUnlockStage) return -2;
  return SaveGuard::ReadInt(BestRankKey(_intStage), 0);
}

void GameManager::SetBestRank(const UI::ComboRank& _comboSetting, int _index) {
  if (!resultData) NewResultData();
  if (!storedBestRank_ || storedBestRankLevel_ != intCurrentLevel) {
    storedBestRank_ = SaveGuard::ReadInt(BestRankKey(intCurrentLevel), -1);
    storedBestRankLevel_ = intCurrentLevel;
  }
  resultData->comboSetting = _comboSetting;
  resultData->intBestRankIndex = std::max(resultData->intBestRankIndex, _index);
  if (*storedBestRank_ < _index) {
    resultData->intRewardGem = SaturatedSum(resultData->intRewardGem, _comboSetting.totalGemEarned);
    resultData->listRankRewarded.push_back({_index, _comboSetting.totalGemEarned});
    storedBestRank_ = _index;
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

// Each world has a loop of its own; a scene outside the worlds keeps the manager's clipBGM.
const AudioClipHandle& GameManager::LevelMusic() {
  const std::string& scene = engine::SceneManager::GetActiveScene().name();
  if (scene == musicScene_) return levelMusic_ ? levelMusic_ : clipBGM;
  musicScene_ = scene;
  levelMusic_ = nullptr;
  if (const std::string name = engine::WorldDressing::MusicOfScene(scene); !name.empty()) {
    std::string error;
    levelMusic_ = engine::AudioClipLibrary::Get(engine::Runtime::Current().contentDir(), name, &error);
    if (!levelMusic_) engine::Log::Error("worlds.json: the music of " + scene + ": " + error);
  }
  return levelMusic_ ? levelMusic_ : clipBGM;
}

void GameManager::PlayBGM(bool _isCombo) {
  const AudioClipHandle& clip = _isCombo && clipSSSCombo ? clipSSSCombo : LevelMusic();
  if (audioBGM) audioBGM->clip = clip;
  engine::EventBus::Raise(ComboMusicChanged{_isCombo});
  if (audioBGM) audioBGM->Play();
}

}  // namespace Vesk
