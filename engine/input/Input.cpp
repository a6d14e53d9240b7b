#include "engine/input/Input.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
struct InputState {
  std::vector<InputEvent> queue;
  std::vector<InputEvent> applied;  // what the last BeginFrame applied, for recorders
  std::array<bool, static_cast<std::size_t>(Key::Count)> held{};
  std::array<bool, static_cast<std::size_t>(Key::Count)> down{};
  std::array<bool, static_cast<std::size_t>(Key::Count)> up{};
  // The primary pointer follows one finger only: the first to touch, until it lifts.
  bool pointerHeld = false;
  bool pointerDown = false;
  bool pointerUp = false;
  std::int64_t primaryFinger = 0;
  bool hasPrimary = false;
  Vec2 position{0.f};
  std::vector<std::int64_t> fingers;
  // The primary pointer let go when focus went: its next move, once focus is back, presses it
  // again where it is, so that a drag held through the switch keeps steering.
  bool hasSuspended = false;
  std::int64_t suspendedFinger = 0;
};
InputState& S() {
  static InputState s;
  return s;
}
std::size_t K(Key k) { return static_cast<std::size_t>(k); }
}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pointerDown; }
bool Input::GetMouseButton(int button) { return button == 0 && S().pointerHeld; }
bool Input::IsSuspended(std::int64_t finger) { return S().hasSuspended && S().suspendedFinger == finger; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().pointerUp; }
Vec2 Input::mousePosition() { return S().position; }
int Input::touchCount() { return static_cast<int>(S().fingers.size()); }
bool Input::GetKey(Key key) { return key < Key::Count && S().held[K(key)]; }
bool Input::GetKeyDown(Key key) { return key < Key::Count && S().down[K(key)]; }
bool Input::GetKeyUp(Key key) { return key < Key::Count && S().up[K(key)]; }

void Input::Push(const InputEvent& event) { S().queue.push_back(event); }

void Input::BeginFrame() {
  InputState& s = S();
  s.down.fill(false);
  s.up.fill(false);
  s.pointerDown = false;
  s.pointerUp = false;
  for (const InputEvent& e : s.queue) {
    switch (e.kind) {
      case InputEvent::Kind::PointerDown:
        s.hasSuspended = false;
        if (std::find(s.fingers.begin(), s.fingers.end(), e.finger) == s.fingers.end()) s.fingers.push_back(e.finger);
        if (!s.hasPrimary) {
          s.hasPrimary = true;
          s.primaryFinger = e.finger;
          s.pointerHeld = true;
          s.pointerDown = true;
          s.position = e.position;
        }
        break;
      case InputEvent::Kind::PointerMove:
        if (!s.hasPrimary && s.hasSuspended && e.finger == s.suspendedFinger) {
          s.hasSuspended = false;
          s.fingers.push_back(e.finger);
          s.hasPrimary = true;
          s.primaryFinger = e.finger;
          s.pointerHeld = true;
          s.pointerDown = true;
        }
        if (s.hasPrimary && e.finger == s.primaryFinger) s.position = e.position;
        else if (!s.hasPrimary && e.finger == kMouseFinger) s.position = e.position;  // hover
        break;
      case InputEvent::Kind::PointerUp:
        if (s.hasSuspended && e.finger == s.suspendedFinger) s.hasSuspended = false;
        std::erase(s.fingers, e.finger);
        if (s.hasPrimary && e.finger == s.primaryFinger) {
          s.hasPrimary = false;
          s.pointerHeld = false;
          s.pointerUp = true;
          s.position = e.position;
        }
        break;
      case InputEvent::Kind::KeyDown:
        if (e.key < Key::Count && !s.held[K(e.key)]) {
          s.held[K(e.key)] = true;
          s.down[K(e.key)] = true;
        }
        break;
      case InputEvent::Kind::KeyUp:
        if (e.key < Key::Count && s.held[K(e.key)]) {
          s.held[K(e.key)] = false;
          s.up[K(e.key)] = true;
        }
        break;
      case InputEvent::Kind::FocusLost:
        // Keys and fingers held when focus goes are let go, or they would stick.
        for (std::size_t i = 0; i < s.held.size(); ++i)
          if (s.held[i]) {
            s.held[i] = false;
            s.up[i] = true;
          }
        if (s.hasPrimary) {
          s.hasPrimary = false;
          s.pointerHeld = false;
          s.pointerUp = true;
          s.hasSuspended = true;
          s.suspendedFinger = s.primaryFinger;
        }
        s.fingers.clear();
        break;
      default:
        break;
    }
  }
  s.applied.swap(s.queue);
  s.queue.clear();
}

const std::vector<InputEvent>& Input::frameEvents() { return S().applied; }

void Input::Reset() { S() = InputState{}; }

}  // namespace engine
