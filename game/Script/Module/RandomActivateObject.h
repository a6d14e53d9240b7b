#pragma once
// RandomActivateObject: on its first frame keeps exactly one of its objects on, picked at random,
// so a level shows a different variant each time.
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Module {

class RandomActivateObject : public engine::Component {
  RUMBLE_TYPE(RandomActivateObject, engine::Component)

 public:
  std::vector<engine::Ref<engine::GameObject>> arrObj;

  void Start() override;
};

}  // namespace Vesk::Module
