/*
 * Drives the trap cycle with a countdown: OnEnable starts the delay, OnInit opens the first phase,
 * and Update then calls ActivatePhase whenever the timer has run out.
 */
#include "Script/Trap/TrapTimingModule.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void TrapTimingModule::Bind(engine::Binder<TrapTimingModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(onTriggerPhase1));
  b.Field(BIND(onTriggerPhase2));
  b.Field(BIND(fltTimerPhase1)).Unit(Seconds).Min(0);
  b.Field(BIND(fltTimerPhase2)).Unit(Seconds).Min(0);
  b.Field(BIND(fltDelay)).Unit(Seconds).Min(0);
}

void TrapTimingModule::OnEnable() {
  if (!isActivate) StartCoroutine(OnInit());
}

engine::Routine TrapTimingModule::OnInit() {
  co_await engine::WaitForSeconds{fltDelay};
  isActivate = true;
  ActivatePhase();
}

void TrapTimingModule::Update() {
  if (!isActivate) return;
  if (fltTimer > 0.f)
    fltTimer -= engine::Time::deltaTime();
  else
    ActivatePhase();
}

void TrapTimingModule::ActivatePhase() {
  // isPhase1 starts false, so the first flip selects phase 1. The timer is set before the event,
  // so listeners already see the new phase's duration.
  isPhase1 = !isPhase1;
  if (isPhase1) {
    fltTimer = fltTimerPhase1;
    onTriggerPhase1.Invoke();
  } else {
    fltTimer = fltTimerPhase2;
    onTriggerPhase2.Invoke();
  }
}

}  // namespace Vesk::Gameplay
