#pragma once
// StageSelectionButtonController: one button of the stage selection. It shows whether its level
// is locked, the current frontier, or completed with its best combo rank badge, and opens the
// level when pressed.
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

class StageSelectionButtonController : public engine::Component {
  RUMBLE_TYPE(StageSelectionButtonController, engine::Component)

 public:
  int intStage = 1;                    // the level this button opens
  engine::Ref<engine::Image> imgRank;  // best rank badge, shown for completed levels
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Label> txtStage;
  engine::Ref<engine::GameObject> objLock;
  engine::Ref<engine::GameObject> objCurrent;
  std::vector<SpriteHandle> arrSprRanks;  // badge per stored rank index; 0: completed, no rank

  void Start() override;
  void Initialize();
  void OnClick();
};

}  // namespace Vesk::UI
