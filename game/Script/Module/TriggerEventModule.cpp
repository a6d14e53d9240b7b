/*
 * Checks an entering collider's tag, then whether the event may still fire, and raises it.
 */
#include "Script/Module/TriggerEventModule.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace Vesk::Module {

void TriggerEventModule::Bind(engine::Binder<TriggerEventModule>& b) {
  b.Field(BIND(strTag));
  b.Field(BIND(isOnce));
  b.Field(BIND(onEnter));
}

void TriggerEventModule::OnTriggerEnter(engine::Collider& other) {
  if (!strTag.empty() && !other.gameObject().CompareTag(strTag)) return;
  if (isOnce && hasFired) return;
  // Set before the event goes out, so an entry caused by a listener already finds it fired.
  hasFired = true;
  onEnter.Invoke();
}

}  // namespace Vesk::Module
