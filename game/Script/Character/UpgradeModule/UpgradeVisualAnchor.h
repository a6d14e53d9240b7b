#pragma once
// UpgradeVisualAnchor: an upgrade visual that rides on a part of the fighter's generated model (a
// glove on a hand). The model builds its parts when it wakes, so the visual moves under the part
// the first time it is shown and follows the part's animation from then on.
#include <string>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class UpgradeVisualAnchor : public engine::Component {
  RUMBLE_TYPE(UpgradeVisualAnchor, engine::Component)

 public:
  engine::Ref<engine::GameObject> goModel;  // the object whose Model built the parts
  std::string strPartPath;                  // below goModel, e.g. "Model/ArmL/HandL"
  engine::Vec3 posOffset{0.f};              // world units from the part

  void Start() override;
};

}  // namespace Vesk::Gameplay
