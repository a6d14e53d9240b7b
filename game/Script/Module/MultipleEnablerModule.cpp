/*
 * Mirrors the component's own enabling and disabling onto the listed objects, through one shared
 * loop that passes over empty entries.
 */
#include "Script/Module/MultipleEnablerModule.h"

#include "engine/core/TypeRegistry.h"

namespace Vesk::Module {

void MultipleEnablerModule::Bind(engine::Binder<MultipleEnablerModule>& b) { b.Field(BIND(arrObjs)); }

void MultipleEnablerModule::OnEnable() { SetAll(true); }
void MultipleEnablerModule::OnDisable() { SetAll(false); }

void MultipleEnablerModule::SetAll(bool active) {
  for (auto& obj : arrObjs)
    if (obj) obj->SetActive(active);
}

}  // namespace Vesk::Module
