#pragma once
// InputSystem: one runtime's input. The backend's events queue here until the frame begins; then
// BeginFrame turns them into pressed / held / released states, before any component's Start or
// Update reads them. Input's static calls reach the current runtime's system, made on first use,
// so a runtime made beside or after another starts with no key or finger held and never reads or
// receives the other's events.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/System.h"
#include "engine/input/Input.h"

namespace engine {

class InputSystem final : public System {
 public:
  void BeginFrame() override;

  // The system of the current runtime, created if missing.
  static InputSystem& Ensure();

  void Push(const InputEvent& event) { queue_.push_back(event); }
  // The events this frame began with, in the order they were applied (a replay records them).
  const std::vector<InputEvent>& applied() const { return applied_; }
  void Reset() { *this = InputSystem{}; }

  bool pointerDown() const { return pointerDown_; }
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerUp() const { return pointerUp_; }
  Vec2 position() const { return position_; }
  int touchCount() const { return static_cast<int>(fingers_.size()); }
  bool held(Key key) const { return key < Key::Count && held_[Index(key)]; }
  bool down(Key key) const { return key < Key::Count && down_[Index(key)]; }
  bool up(Key key) const { return key < Key::Count && up_[Index(key)]; }
  bool suspended(std::int64_t finger) const { return hasSuspended_ && suspendedFinger_ == finger; }

 private:
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  void PointerDown(const InputEvent& e);
  void PointerMove(const InputEvent& e);
  // The finger becomes the primary pointer, pressed this frame.
  void TakePrimary(std::int64_t finger);
  void PointerUp(const InputEvent& e);
  void KeyChange(Key key, bool pressed);
  void LoseFocus();

  std::vector<InputEvent> queue_;
  std::vector<InputEvent> applied_;
  std::array<bool, static_cast<std::size_t>(Key::Count)> held_{};
  std::array<bool, static_cast<std::size_t>(Key::Count)> down_{};
  std::array<bool, static_cast<std::size_t>(Key::Count)> up_{};
  // The primary pointer follows one finger only: the first to touch, until it lifts.
  bool pointerHeld_ = false;
  bool pointerDown_ = false;
  bool pointerUp_ = false;
  std::int64_t primaryFinger_ = 0;
  bool hasPrimary_ = false;
  Vec2 position_{0.f};
  std::vector<std::int64_t> fingers_;
  // The primary pointer let go when focus went: its next move, once focus is back, presses it
  // again where it is, so that a drag held through the switch keeps steering.
  bool hasSuspended_ = false;
  std::int64_t suspendedFinger_ = 0;
};

}  // namespace engine
