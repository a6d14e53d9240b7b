#pragma once
// EventSystem: turns the primary pointer into UI events, once per frame at the start of the frame
// (after the input is read, before any Update). One lives in each scene; the most recently
// enabled one is current().
//
// Hits: the topmost raycast-target graphic under the pointer, among active objects of enabled
// canvases, skipping graphics under a CanvasGroup that does not block raycasts. Canvases with a
// higher sorting order are on top; inside a canvas, later siblings and children are on top.
//
// Routing, each to the nearest handler for the event kind from the hit object upwards:
// - PointerEnter / PointerExit when the object under the pointer changes;
// - PointerDown on the frame the pointer goes down; only this fresh press chooses the pressed
//   handler, so a press that began elsewhere, or before the control appeared under the finger,
//   never presses a control it slides onto;
// - BeginDrag, Drag, EndDrag once the pointer moved pixelDragThreshold from the press;
// - PointerUp to the pressed handler on release, then PointerClick when the release is over the
//   same handler that took the press.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeDecl.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Component {
  RUMBLE_TYPE(EventSystem, Component)

 public:
  float pixelDragThreshold = 10.f;  // pixels

  // The current event system of the running scene, or null.
  static EventSystem* current();

  // True when the pointer is over a raycast-target graphic (as of this frame's routing).
  bool IsPointerOverGameObject() const;
  // The object of the topmost raycast-target graphic at a screen point (pixels), or null.
  GameObject* RaycastTop(const Vec2& pixels) const;
  // The pointer's state as the routing last saw it.
  const PointerEventData& pointer() const { return data_; }

  // One frame of routing from Input; the UI system calls it at the start of each frame.
  void Process();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateHover(GameObject* hit);
  void Press(GameObject* hit);
  void Release(GameObject* hit);
  void UpdateDrag();
  Ref<GameObject> hover_;
  bool over_ = false;
  bool pressed_ = false;
  Vec2 lastPosition_{0.f};
  bool routed_ = false;  // a first frame routes whatever the pointer did
  PointerEventData data_;
};

}  // namespace engine
