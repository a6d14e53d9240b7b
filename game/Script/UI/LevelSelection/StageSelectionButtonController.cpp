#include "Script/UI/LevelSelection/StageSelectionButtonController.h"

#include <string>

#include "Script/Manager/GameManager.h"
#include "Script/UI/BuildList.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vesk::UI {

void StageSelectionButtonController::Bind(engine::Binder<StageSelectionButtonController>& b) {
  b.Field(BIND(intStage)).Min(1);
  b.Field(BIND(imgRank));
  b.Field(BIND(button));
  b.Field(BIND(txtStage));
  b.Field(BIND(objLock));
  b.Field(BIND(objCurrent));
  b.Field(BIND(arrSprRanks));
  b.Method(BIND(Initialize));
  b.Method(BIND(OnClick));
}

void StageSelectionButtonController::Start() { Initialize(); }

void StageSelectionButtonController::Initialize() {
  GameManager* manager = GameManager::instance.get();
  if (!manager) return;
  int rank = manager->GetStageRank(intStage);
  if (txtStage) txtStage->SetText(std::to_string(intStage));
  if (rank == -1) {
    if (objCurrent) objCurrent->SetActive(true);
    return;
  }
  if (rank == -2) {
    if (objLock) objLock->SetActive(true);
    if (button) button->interactable = false;
    return;
  }
  // A stored rank the badge table does not reach shows no badge rather than a wrong one.
  if (!imgRank || rank < 0 || rank >= static_cast<int>(arrSprRanks.size())) return;
  imgRank->sprite = arrSprRanks[static_cast<std::size_t>(rank)];
  imgRank->gameObject().SetActive(true);
}

void StageSelectionButtonController::OnClick() {
  if (!GameManager::instance) return;
  // A level the build does not ship yet stays where it is instead of failing the load.
  if (!IsInBuildList(GameManager::LevelSceneName(intStage))) {
    engine::Log::Warning("StageSelectionButtonController: '" + GameManager::LevelSceneName(intStage) +
                         "' is not in the build list");
    return;
  }
  GameManager::instance->OpenLevel(intStage);
}

}  // namespace Vesk::UI
