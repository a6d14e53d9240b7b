/*
 * Hangs a visual under a named model part once, at Start. An unset goModel and an unknown path end
 * alike, in a warning and an unmoved visual.
 */
#include "Script/Character/UpgradeModule/UpgradeVisualAnchor.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void UpgradeVisualAnchor::Bind(engine::Binder<UpgradeVisualAnchor>& b) {
  b.Field(BIND(goModel));
  b.Field(BIND(strPartPath));
  b.Field(BIND(posOffset)).Unit(engine::FieldUnit::WorldUnits);
}

void UpgradeVisualAnchor::Start() {
  engine::Transform* part = goModel ? goModel->transform().Find(strPartPath) : nullptr;
  if (!part) {
    engine::Log::Warning("UpgradeVisualAnchor on '" + gameObject().name() + "': no model part '" + strPartPath +
                         "'; the visual stays where it was placed");
    return;
  }
  transform().SetParent(part, false);
  // Set after the parent, so the offset counts from the part.
  transform().SetLocalPosition(posOffset);
}

}  // namespace Vesk::Gameplay
