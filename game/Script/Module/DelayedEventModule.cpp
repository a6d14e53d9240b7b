#include "Script/Module/DelayedEventModule.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Module {

void DelayedEventModule::Bind(engine::Binder<DelayedEventModule>& b) {
  b.Field(BIND(fltDelay)).Unit(engine::FieldUnit::Seconds).Min(0);
  b.Field(BIND(onElapsed));
}

void DelayedEventModule::OnEnable() {
  fltTimer = fltDelay;
  isWaiting = true;
}

void DelayedEventModule::OnDisable() { isWaiting = false; }

// Counted in Update, not a routine: a marker shown at every attack must not allocate each time.
void DelayedEventModule::Update() {
  if (!isWaiting) return;
  fltTimer -= engine::Time::deltaTime();
  if (fltTimer > 0.f) return;
  isWaiting = false;
  onElapsed.Invoke();
}

}  // namespace Vesk::Module
