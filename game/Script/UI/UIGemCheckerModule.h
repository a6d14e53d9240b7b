#pragma once
// UIGemCheckerModule: a label that always shows the gems owned, less those still flying to it
// (FlyingPickupIcons on the same object, found at creation).
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

class FlyingPickupIcons;

class UIGemCheckerModule : public engine::Component {
  RUMBLE_TYPE(UIGemCheckerModule, engine::Component)

 public:
  engine::Ref<engine::Label> txtGem;
  engine::Ref<FlyingPickupIcons> flight;

  void Awake() override;
  void Update() override;
};

}  // namespace Vesk::UI
