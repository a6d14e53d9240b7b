/*
 * Turns the frame's queued input events into the state other code reads: keys and pointer held
 * now, and edges that last one frame. BeginFrame clears the edges and replays the queue in order
 * through the handlers below. One finger at a time is primary and drives the pointer; others are
 * just tracked in fingers_.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

InputSystem& InputSystem::Ensure() { return Runtime::Current().GetSystem<InputSystem>(); }

void InputSystem::BeginFrame() {
  down_.fill(false);
  up_.fill(false);
  // A press and release queued in the same frame leave both edges true and the pointer not held.
  pointerDown_ = false;
  pointerUp_ = false;
  for (const InputEvent& e : queue_) {
    switch (e.kind) {
      case InputEvent::Kind::PointerDown:
        PointerDown(e);
        break;
      case InputEvent::Kind::PointerMove:
        PointerMove(e);
        break;
      case InputEvent::Kind::PointerUp:
        PointerUp(e);
        break;
      case InputEvent::Kind::KeyDown:
        KeyChange(e.key, true);
        break;
      case InputEvent::Kind::KeyUp:
        KeyChange(e.key, false);
        break;
      case InputEvent::Kind::FocusLost:
        LoseFocus();
        break;
      default:
        break;
    }
  }
  // The swap keeps this frame's events in applied_ and reuses both buffers' storage.
  applied_.swap(queue_);
  queue_.clear();
}

void InputSystem::PointerDown(const InputEvent& e) {
  hasSuspended_ = false;
  if (std::find(fingers_.begin(), fingers_.end(), e.finger) == fingers_.end()) fingers_.push_back(e.finger);
  if (hasPrimary_) return;
  TakePrimary(e.finger);
  position_ = e.position;
}

void InputSystem::TakePrimary(std::int64_t finger) {
  hasPrimary_ = true;
  primaryFinger_ = finger;
  pointerHeld_ = true;
  pointerDown_ = true;
}

void InputSystem::PointerMove(const InputEvent& e) {
  // The finger that was primary when focus went may move again without a new down; that move
  // counts as a fresh press.
  if (!hasPrimary_ && hasSuspended_ && e.finger == suspendedFinger_) {
    hasSuspended_ = false;
    fingers_.push_back(e.finger);
    TakePrimary(e.finger);
  }
  if (hasPrimary_ && e.finger == primaryFinger_)
    position_ = e.position;
  else if (!hasPrimary_ && e.finger == Input::kMouseFinger)
    position_ = e.position;  // hover
}

void InputSystem::PointerUp(const InputEvent& e) {
  if (hasSuspended_ && e.finger == suspendedFinger_) hasSuspended_ = false;
  std::erase(fingers_, e.finger);
  if (!hasPrimary_ || e.finger != primaryFinger_) return;
  hasPrimary_ = false;
  pointerHeld_ = false;
  pointerUp_ = true;
  position_ = e.position;
}

void InputSystem::KeyChange(Key key, bool pressed) {
  // Repeated downs for a held key stop here, so they raise no second edge.
  if (key >= Key::Count || held_[Index(key)] == pressed) return;
  held_[Index(key)] = pressed;
  (pressed ? down_ : up_)[Index(key)] = true;
}

void InputSystem::LoseFocus() {
  // Keys and fingers held when focus goes are let go, or they would stick.
  for (std::size_t i = 0; i < held_.size(); ++i)
    if (held_[i]) {
      held_[i] = false;
      up_[i] = true;
    }
  if (hasPrimary_) {
    hasPrimary_ = false;
    pointerHeld_ = false;
    pointerUp_ = true;
    hasSuspended_ = true;
    suspendedFinger_ = primaryFinger_;
  }
  fingers_.clear();
}

}  // namespace engine
