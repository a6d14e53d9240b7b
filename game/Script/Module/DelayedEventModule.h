#pragma once
// DelayedEventModule: raises its event fltDelay seconds after it becomes enabled, once per
// enabling. A warning marker carries one so that the blow it announces is released when the
// warning has run its time; switching the marker off before then cancels the release.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Module {

class DelayedEventModule : public engine::Component {
  RUMBLE_TYPE(DelayedEventModule, engine::Component)

 public:
  float fltDelay = 0.f;  // seconds after enabling
  engine::Event onElapsed;

  float fltTimer = 0.f;  // seconds left
  bool isWaiting = false;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace Vesk::Module
