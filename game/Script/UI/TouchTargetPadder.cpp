/*
 * Gives small controls a larger touch area: Start walks the selectable controls under this object
 * and Pad adds a transparent child image where one is needed.
 */
#include "Script/UI/TouchTargetPadder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

void TouchTargetPadder::Bind(engine::Binder<TouchTargetPadder>& b) {
  b.Field(BIND(fltMinSize)).Unit(engine::FieldUnit::CanvasUnits).Min(0);
}

void TouchTargetPadder::Start() {
  for (engine::Selectable* control : gameObject().GetComponentsInChildren<engine::Selectable>(true))
    if (engine::RectTransform* r = engine::RectTransform::Of(control->gameObject())) Pad(*r);
}

engine::RectTransform* TouchTargetPadder::Pad(engine::RectTransform& control) const {
  // Measured once, when Pad runs, so a control that is resized later keeps the pad it got. Each
  // call on a small control creates a new pad.
  const engine::Vec2 size = control.rect().size();
  if (size.x >= fltMinSize && size.y >= fltMinSize) return nullptr;
  engine::GameObject& pad = engine::GameObject::Create("TouchPad", &control.transform());
  pad.transform().SetAsFirstSibling();  // under the control's own pictures
  auto& r = pad.AddComponent<engine::RectTransform>();
  r.anchorMin = r.anchorMax = {0.5f, 0.5f};  // the control's centre
  r.pivot = {0.5f, 0.5f};
  // Each side is raised on its own: with a minimum of 132, a control of 200 by 40 gets a pad of
  // 200 by 132.
  r.sizeDelta = glm::max(size, engine::Vec2(fltMinSize));
  auto& image = pad.AddComponent<engine::Image>();
  image.color.a = 0.f;  // seen by the finger only
  return &r;
}
