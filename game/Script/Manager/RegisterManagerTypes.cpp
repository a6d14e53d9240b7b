#include "GameTypes.h"
#include "Script/Manager/GameManager.h"
#include "Script/Manager/LevelManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

void RegisterManagerTypes(engine::TypeRegistry& registry) {
  registry.Component<GameManager>("GameManager")
      .Field("intGemNeedToContinue", &GameManager::intGemNeedToContinue)
      .Field("intShowReviewEveryLevel", &GameManager::intShowReviewEveryLevel)
      .Field("intMaxLevel", &GameManager::intMaxLevel)
      .Field("audioBGM", &GameManager::audioBGM)
      .Field("clipBGM", &GameManager::clipBGM)
      .Field("clipSSSCombo", &GameManager::clipSSSCombo)
      .Method("StartPlay", &GameManager::StartPlay)
      .Method("ContinueGame", &GameManager::ContinueGame)
      .Method("LoseGame", &GameManager::LoseGame)
      .Method("SetGameStatus", &GameManager::SetGameStatus)
      .Method("LevelFinish", &GameManager::LevelFinish)
      .Method("CompleteLevel", &GameManager::CompleteLevel)
      .Method("GetGem", &GameManager::GetGem)
      .Method("PayReward", &GameManager::PayReward)
      .Method("UseGem", &GameManager::UseGem)
      .Method("SetBestCombo", &GameManager::SetBestCombo)
      .Method("AddListPowerUp", &GameManager::AddListPowerUp)
      .Method("ChangeScene", &GameManager::ChangeScene)
      .Method("OpenLevel", &GameManager::OpenLevel)
      .Method("OpenLatestLevel", &GameManager::OpenLatestLevel)
      .Method("ResetLevel", &GameManager::ResetLevel)
      .Method("NextLevel", &GameManager::NextLevel)
      .Method("RestartStageFromResult", &GameManager::RestartStageFromResult)
      .Method("RestartLevel", &GameManager::RestartLevel)
      .Method("OpenResultScene", &GameManager::OpenResultScene)
      .Method("PlayBGM", &GameManager::PlayBGM);
  registry.Component<Gameplay::LevelManager>("LevelManager").Method("UpdateStage", &Gameplay::LevelManager::UpdateStage);
}

}  // namespace Vesk
