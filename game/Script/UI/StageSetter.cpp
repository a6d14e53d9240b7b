/*
 * Keeps the stage label in step with the game manager's level and the level manager's room. Each
 * Update compares both numbers and the language with those last written, and WriteCaption rebuilds
 * the text in the label's own string only when one differs.
 */
#include "Script/UI/StageSetter.h"

#include <charconv>
#include <string>

#include "Script/Manager/GameManager.h"
#include "Script/Manager/LevelManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"

namespace Vesk::UI {

void StageSetter::Bind(engine::Binder<StageSetter>& b) { b.Field(BIND(txtStage)); }

void StageSetter::Awake() {
  // A label already assigned is kept; otherwise the one on this object is used.
  if (!txtStage) txtStage = GetComponent<engine::Label>();
}

void StageSetter::Start() { currentLanguage = engine::Localization::currentLanguage(); }

std::string StageSetter::Caption(int level, int room) {
  std::string text;
  WriteCaption(text, level, room);
  return text;
}

// Written in place, so that the label keeps its buffer when the room changes mid-level.
void StageSetter::WriteCaption(std::string& text, int level, int room) {
  char digits[16];
  // to_chars writes no terminating zero, so the text is appended up to the end pointer it returns.
  // Sixteen characters are ample for a 32-bit int, which needs at most 11 with its sign.
  const auto number = [&](int n) { text.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr); };
  text.clear();
  text += engine::Localization::Get("Stage");
  text += " : <color=";
  text += kNumberColor;
  text += '>';
  number(level);
  // Level 3 with room 2 reads "3-2"; with room 0 it reads just "3".
  if (room > 0) {
    text += '-';
    number(room);
  }
  text += "</color>";
}

void StageSetter::Update() {
  GameManager* manager = GameManager::instance.get();
  Gameplay::LevelManager* level = Gameplay::LevelManager::instance.get();
  if (!manager || !level || manager->isGameFinish) return;
  engine::SystemLanguage language = engine::Localization::currentLanguage();
  // A label that was never written (both numbers start at 0 too) still needs its first text.
  bool written = txtStage && !txtStage->GetText().empty();
  if (written && intCurrentStage == manager->intCurrentLevel && intSubStage == level->intSubStage &&
      currentLanguage == language)
    return;
  intCurrentStage = manager->intCurrentLevel;
  intSubStage = level->intSubStage;
  if (txtStage) WriteCaption(txtStage->text, intCurrentStage, intSubStage);
  currentLanguage = language;
}

}  // namespace Vesk::UI
