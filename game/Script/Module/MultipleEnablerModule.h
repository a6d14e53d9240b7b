#pragma once
// MultipleEnablerModule: switches its list of objects on and off together with itself.
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Module {

class MultipleEnablerModule : public engine::Component {
  RUMBLE_TYPE(MultipleEnablerModule, engine::Component)

 public:
  std::vector<engine::Ref<engine::GameObject>> arrObjs;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetAll(bool active);
};

}  // namespace Vesk::Module
