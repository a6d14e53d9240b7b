#pragma once
// Input: the pointer (left mouse button or first touch) and the keyboard, as the game reads them
// during a frame. A platform backend feeds events between frames; the frame's BeginFrame turns
// them into pressed / held / released states. Positions are screen pixels, origin bottom-left.
// Every call acts on the current runtime's input (InputSystem.h).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Key : std::uint16_t {
  Unknown = 0,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Up,
  Down,
  Left,
  Right,
  Space,
  Enter,
  Escape,
  Tab,
  Backspace,
  LeftShift,
  RightShift,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

// What a backend reports. Touch fingers have ids; the mouse is finger kMouseFinger.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, FocusLost, FocusGained, Quit };
  Kind kind;
  std::int64_t finger = 0;
  Vec2 position{0.f};
  Key key = Key::Unknown;
};

class Input {
 public:
  static constexpr std::int64_t kMouseFinger = -1;

  // Reading, for game code.
  static bool GetMouseButtonDown(int button = 0);  // pressed this frame
  static bool GetMouseButton(int button = 0);      // held
  static bool GetMouseButtonUp(int button = 0);    // released this frame
  static Vec2 mousePosition();
  static int touchCount();
  // Whether `finger` was held when focus went and waits to be pressed again by its next move.
  static bool IsSuspended(std::int64_t finger);
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);

  // Feeding, for backends and tests. Events queue until the next frame begins.
  static void Push(const InputEvent& event);
  // Applies queued events (the runtime does so at the start of each frame).
  static void BeginFrame();
  // The events the current frame began with, in the order they were applied (a replay records them).
  static const std::vector<InputEvent>& frameEvents();
  // Nothing held, nothing queued.
  static void Reset();
};

}  // namespace engine
