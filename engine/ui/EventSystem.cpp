#include "engine/ui/EventSystem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalker.h"

namespace engine {

namespace {

struct Handler {
  GameObject* object = nullptr;
  PointerHandler* handler = nullptr;
};

// The nearest live handler for `kind` on `from` or its ancestors.
Handler FindHandler(GameObject* from, EventTriggerType kind) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    GameObject& go = t->gameObject();
    for (const auto& c : go.components()) {
      if (!c->isActiveAndEnabled()) continue;
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (h && h->HandlesPointer(kind)) return {&go, h};
    }
  }
  return {};
}

// Sends `kind` to the nearest handler above `from`; returns the object that took it (also when
// the handler refused it because it is not interactable).
GameObject* Send(GameObject* from, EventTriggerType kind, PointerEventData& data) {
  const Handler h = FindHandler(from, kind);
  if (h.handler && h.handler->AcceptsPointer()) h.handler->OnPointerEvent(kind, data);
  return h.object;
}

}  // namespace

void EventSystem::Bind(Binder<EventSystem>& b) {
  using enum FieldUnit;
  b.Field(BIND(pixelDragThreshold)).Unit(Pixels).Min(0);
}

EventSystem* EventSystem::current() {
  UiSystem* ui = UiSystem::Find();
  return ui ? ui->currentEventSystem() : nullptr;
}

void EventSystem::OnEnable() {
  data_ = PointerEventData(this);
  pressed_ = false;
  over_ = false;
  hover_ = nullptr;
  routed_ = false;
  UiSystem::Ensure().Add(*this);
}

void EventSystem::OnDisable() {
  if (UiSystem* ui = UiSystem::Find()) ui->Remove(*this);
  pressed_ = false;
  hover_ = nullptr;
}

bool EventSystem::IsPointerOverGameObject() const { return over_; }

GameObject* EventSystem::RaycastTop(const Vec2& pixels) const {
  GameObject* top = nullptr;
  // Later nodes are drawn over earlier ones, so the last graphic containing the point wins.
  UiWalker::Walk([&](const UiNode& node) {
    if (!node.blocksRaycasts) return;
    const Graphic* g = node.rect->graphic();
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) return;
    const float det = glm::determinant(node.toCanvas);
    if (det > -1e-12f && det < 1e-12f) return;
    const Vec2 local = UiApply(glm::inverse(node.toCanvas), pixels / node.scaleFactor);
    if (node.localRect.Contains(local)) top = &node.rect->gameObject();
  });
  return top;
}

void EventSystem::Process() {
  if (!isActiveAndEnabled()) return;
  const Vec2 position = Input::mousePosition();
  const bool down = Input::GetMouseButtonDown(), up = Input::GetMouseButtonUp();
  // A pointer that neither moved nor pressed nor let go routes nothing new: the walk of the
  // whole UI is skipped (what it pointed at stays hovered until it moves).
  if (routed_ && position == lastPosition_ && !down && !up) {
    data_.delta = Vec2(0.f);
    return;
  }
  routed_ = true;
  data_.eventSystem = this;
  data_.delta = position - lastPosition_;
  data_.position = position;
  lastPosition_ = position;
  GameObject* hit = RaycastTop(position);
  over_ = hit != nullptr;
  UpdateHover(hit);
  if (down) Press(hit);
  if (pressed_) UpdateDrag();
  if (up) Release(hit);
}

void EventSystem::UpdateHover(GameObject* hit) {
  data_.pointerEnter = hit;
  GameObject* before = hover_.get();
  if (before == hit) return;
  const Handler oldH = FindHandler(before, EventTriggerType::PointerExit);
  const Handler newH = FindHandler(hit, EventTriggerType::PointerEnter);
  hover_ = hit;
  // Moving between two graphics of one control is not leaving it.
  if (oldH.object && oldH.object == newH.object) return;
  if (oldH.handler && oldH.handler->AcceptsPointer())
    oldH.handler->OnPointerEvent(EventTriggerType::PointerExit, data_);
  if (newH.handler && newH.handler->AcceptsPointer())
    newH.handler->OnPointerEvent(EventTriggerType::PointerEnter, data_);
}

void EventSystem::Press(GameObject* hit) {
  pressed_ = true;
  data_.pressPosition = data_.position;
  data_.rawPointerPress = hit;
  data_.dragging = false;
  data_.eligibleForClick = true;
  GameObject* press = Send(hit, EventTriggerType::PointerDown, data_);
  // A control that only clicks still owns the press, so the release can click it.
  if (!press) press = FindHandler(hit, EventTriggerType::PointerClick).object;
  data_.pointerPress = press;
  data_.pointerDrag = FindHandler(hit, EventTriggerType::Drag).object;
}

void EventSystem::UpdateDrag() {
  GameObject* drag = data_.pointerDrag.get();
  if (!drag) return;
  if (!data_.dragging) {
    if (glm::length(data_.position - data_.pressPosition) < pixelDragThreshold) return;
    data_.dragging = true;
    Send(drag, EventTriggerType::BeginDrag, data_);
    // Dragging something else cancels the press: the pressed control is let go unclicked.
    if (GameObject* press = data_.pointerPress.get(); press && press != drag) {
      Send(press, EventTriggerType::PointerUp, data_);
      data_.pointerPress = nullptr;
      data_.eligibleForClick = false;
    }
  }
  if (data_.delta != Vec2(0.f)) Send(drag, EventTriggerType::Drag, data_);
}

void EventSystem::Release(GameObject* hit) {
  if (!pressed_) return;  // the press began before this event system was listening
  pressed_ = false;
  GameObject* press = data_.pointerPress.get();
  if (press) Send(press, EventTriggerType::PointerUp, data_);
  if (press && data_.eligibleForClick && FindHandler(hit, EventTriggerType::PointerClick).object == press)
    Send(press, EventTriggerType::PointerClick, data_);
  if (data_.dragging)
    if (GameObject* drag = data_.pointerDrag.get()) Send(drag, EventTriggerType::EndDrag, data_);
  data_.pointerPress = nullptr;
  data_.pointerDrag = nullptr;
  data_.rawPointerPress = nullptr;
  data_.dragging = false;
  data_.eligibleForClick = false;
}

}  // namespace engine
