#pragma once
// TriggerEventModule: a volume that raises its event when a collider with the given tag enters
// it (once, unless isOnce is off): a boss arena wakes its room and shows the boss bar this way.
#include <string>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Module {

class TriggerEventModule : public engine::Component {
  RUMBLE_TYPE(TriggerEventModule, engine::Component)

 public:
  std::string strTag = "Player";  // empty: any collider
  bool isOnce = true;
  engine::Event onEnter;

  bool hasFired = false;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Vesk::Module
