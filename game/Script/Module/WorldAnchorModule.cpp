#include "Script/Module/WorldAnchorModule.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Vesk::Module {

void WorldAnchorModule::Bind(engine::Binder<WorldAnchorModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(target));
  b.Field(BIND(offset)).Unit(WorldUnits);
}

void WorldAnchorModule::Awake() {
  rect_ = GetComponent<engine::RectTransform>();
  if (target) return;
  // The element sits in a canvas that is a child of the object it floats over.
  for (engine::Transform* t = transform().parent(); t; t = t->parent())
    if (!t->gameObject().GetComponent<engine::RectTransform>()) {
      target = t;
      break;
    }
}

void WorldAnchorModule::LateUpdate() {
  if (!rect_ || !target) return;
  rect_->SetScreenPosition(engine::RectTransformUtility::WorldToScreenPoint(target->position() + offset));
}

}  // namespace Vesk::Module
