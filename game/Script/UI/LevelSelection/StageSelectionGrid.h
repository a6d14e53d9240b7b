#pragma once
// StageSelectionGrid: fills the stage selection with one button per level, copied from a template
// button and laid out in a grid, so the home screen follows the game's level count instead of
// 28 hand-placed buttons.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

class StageSelectionButtonController;

class StageSelectionGrid : public engine::Component {
  RUMBLE_TYPE(StageSelectionGrid, engine::Component)

 public:
  engine::Ref<StageSelectionButtonController> buttonTemplate;  // inactive template
  engine::Ref<engine::Transform> transParent;                  // where the buttons go
  int intLevelCount = 0;                                       // levels to offer; 0 takes the game manager's last level
  int intColumns = 5;                                          // buttons a row, filled left to right, top to bottom
  engine::Vec2 vecCellSize{190.f, 190.f};                      // canvas units a button's cell takes

  void Awake() override;
  int LevelCount() const;

 private:
  void Place(StageSelectionButtonController& button, int index) const;
};

}  // namespace Vesk::UI
