#pragma once
// TrapTimingModule: a trap's endless two-phase cycle. After fltDelay seconds from its first
// enabling it alternates phase 1 and phase 2, raising an event as each begins; what a phase does
// (colliders on, an animation) is wired to the events. A phase lasts its duration plus at most
// one frame; switching the trap off and on resumes the cycle where it stood.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class TrapTimingModule : public engine::Component {
  RUMBLE_TYPE(TrapTimingModule, engine::Component)

 public:
  engine::Event onTriggerPhase1;
  engine::Event onTriggerPhase2;
  float fltTimerPhase1 = 0.f;
  float fltTimerPhase2 = 0.f;
  float fltDelay = 0.f;  // seconds before the first phase

  float fltTimer = 0.f;  // seconds left in the current phase
  bool isPhase1 = false;
  bool isActivate = false;

  void OnEnable() override;
  void Update() override;

 protected:
  void ActivatePhase();

 private:
  engine::Routine OnInit();
};

}  // namespace Vesk::Gameplay
