#pragma once
// A runtime with the UI registered (its screen and input start clean), and helpers that build elements and
// move the pointer (the mouse unless a finger is named, so moves also hover).
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace uitest {

using engine::Vec2;

struct UiTest {
  UiTest() {
    engine::Log::SetEcho(false);
    engine::RegisterUiTypes(engine::TypeRegistry::Get());
  }
  ~UiTest() { engine::Log::SetEcho(true); }

  engine::Runtime rt;  // its screen and input start clean

  engine::Canvas& MakeCanvas(const char* name = "Canvas", int order = 0) {
    auto& c = engine::GameObject::Create(name).AddComponent<engine::Canvas>();
    c.sortingOrder = order;
    return c;
  }
  // An element with equal anchors at `anchor`, its pivot `pos` from it, of `size` (canvas units).
  static engine::RectTransform& MakeRect(const char* name, engine::Component& parent, Vec2 anchor, Vec2 pos, Vec2 size,
                                         Vec2 pivot = Vec2(0.5f)) {
    auto& go = engine::GameObject::Create(name, &parent.transform());
    auto& r = go.AddComponent<engine::RectTransform>();
    r.anchorMin = r.anchorMax = anchor;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    r.pivot = pivot;
    return r;
  }

  void Frame(int n = 1) { rt.TickFrames(n, 1.f / 60.f); }
  void Down(Vec2 at, std::int64_t finger = engine::Input::kMouseFinger) {
    Send(engine::InputEvent::Kind::PointerDown, at, finger);
  }
  void Move(Vec2 at, std::int64_t finger = engine::Input::kMouseFinger) {
    Send(engine::InputEvent::Kind::PointerMove, at, finger);
  }
  void Up(Vec2 at, std::int64_t finger = engine::Input::kMouseFinger) {
    Send(engine::InputEvent::Kind::PointerUp, at, finger);
  }

 private:
  void Send(engine::InputEvent::Kind kind, Vec2 at, std::int64_t finger) {
    engine::Input::Push(engine::InputEvent{kind, finger, at});
    Frame();
  }
};

}  // namespace uitest
