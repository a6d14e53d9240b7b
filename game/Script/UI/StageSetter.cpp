/*
 * Compares the level, room and language with those last shown on each frame, and writes a new
 * caption when one differs. The numbers come from the game and level managers, so nothing is
 * written until both exist.
 */
#include "Script/UI/StageSetter.h"

#include <string>

#include "Script/Manager/GameManager.h"
#include "Script/Manager/LevelManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"

namespace Vesk::UI {

void StageSetter::Bind(engine::Binder<StageSetter>& b) { b.Field(BIND(txtStage)); }

void StageSetter::Awake() {
  // A label assigned beforehand is kept; otherwise the one on this object is used.
  if (!txtStage) txtStage = GetComponent<engine::Label>();
}

void StageSetter::Start() { currentLanguage = engine::Localization::currentLanguage(); }

std::string StageSetter::Caption(int level, int room) {
  // If the lookup returns "Stage", level 3 and room 2 give "Stage : <color=#ffbf36>3-2</color>";
  // with room 0 the number is just 3.
  std::string text = engine::Localization::Get("Stage") + " : <color=" + kNumberColor + ">" + std::to_string(level);
  if (room > 0) text += "-" + std::to_string(room);
  return text + "</color>";
}

void StageSetter::Update() {
  GameManager* manager = GameManager::instance.get();
  Gameplay::LevelManager* level = Gameplay::LevelManager::instance.get();
  // Returning here once the game is finished leaves the last caption in place.
  if (!manager || !level || manager->isGameFinish) return;
  engine::SystemLanguage language = engine::Localization::currentLanguage();
  // A label that was never written (both numbers start at 0 too) still needs its first text.
  bool written = txtStage && !txtStage->GetText().empty();
  // All three values must match and the label must have text for the rebuild to be skipped.
  if (written && intCurrentStage == manager->intCurrentLevel && intSubStage == level->intSubStage &&
      currentLanguage == language)
    return;
  intCurrentStage = manager->intCurrentLevel;
  intSubStage = level->intSubStage;
  if (txtStage) txtStage->SetText(Caption(intCurrentStage, intSubStage));
  currentLanguage = language;
}

}  // namespace Vesk::UI
