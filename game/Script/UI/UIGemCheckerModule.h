#pragma once
// UIGemCheckerModule: a label that always shows the gems owned.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

class UIGemCheckerModule : public engine::Component {
  RUMBLE_TYPE(UIGemCheckerModule, engine::Component)

 public:
  engine::Ref<engine::Label> txtGem;

  void Update() override;
};

}  // namespace Vesk::UI
