/*
 * Fills the grid once, in Awake: LevelCount settles how many levels to offer, and each level from
 * 1 up gets a copy of the template button. A copy is named, given its level number, placed by
 * Place and activated last, so an inactive template yields buttons that appear fully set up.
 * Without a template, or with a count of 0, no button is made.
 */
#include "Script/UI/LevelSelection/StageSelectionGrid.h"

#include <algorithm>
#include <string>

#include "Script/Manager/GameManager.h"
#include "Script/UI/LevelSelection/StageSelectionButtonController.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Vesk::UI {

void StageSelectionGrid::Bind(engine::Binder<StageSelectionGrid>& b) {
  b.Field(BIND(buttonTemplate));
  b.Field(BIND(transParent));
  b.Field(BIND(intLevelCount)).Unit(engine::FieldUnit::Count).Min(0);
  b.Field(BIND(intColumns)).Unit(engine::FieldUnit::Count).Min(1);
  b.Field(BIND(vecCellSize)).Unit(engine::FieldUnit::CanvasUnits);
}

int StageSelectionGrid::LevelCount() const {
  if (intLevelCount > 0) return intLevelCount;
  return GameManager::instance ? GameManager::instance->intMaxLevel : 0;
}

void StageSelectionGrid::Place(StageSelectionButtonController& button, int index) const {
  engine::RectTransform* rect = engine::RectTransform::Of(button.gameObject());
  if (!rect) return;
  // The floor of 1 keeps the division and remainder below defined when intColumns is 0 or
  // negative.
  const int columns = std::max(intColumns, 1);
  const float row = static_cast<float>(index / columns);
  const float column = static_cast<float>(index % columns);
  // Cells hang from the top centre of the parent, the row centred across it.
  rect->anchorMin = rect->anchorMax = {0.5f, 1.f};
  // With 5 columns and 190 unit cells, index 7 is row 1, column 2: x = (2 - 2) * 190 = 0 and y =
  // -1.5 * 190 = -285.
  rect->anchoredPosition = {(column - 0.5f * static_cast<float>(columns - 1)) * vecCellSize.x,
                            -(row + 0.5f) * vecCellSize.y};
}

void StageSelectionGrid::Awake() {
  if (!buttonTemplate) return;
  engine::Transform* parent = transParent ? transParent.get() : &transform();
  const int count = LevelCount();
  for (int level = 1; level <= count; ++level) {
    StageSelectionButtonController& copy = engine::Instantiate(*buttonTemplate, parent);
    copy.gameObject().SetName("Stage " + std::to_string(level));
    copy.intStage = level;
    Place(copy, level - 1);
    copy.gameObject().SetActive(true);
  }
}

}  // namespace Vesk::UI
