/*
 * Turns WASD, the arrow keys and Space into the walker's movement axes and jump signal.
 */
#include "engine/sensing/KeyboardInput.h"

#include "engine/input/Input.h"

namespace engine {

namespace {
// Gives -1, 0 or 1. A letter and its arrow held together count once, and opposite directions
// cancel: A with Right gives 0.
float Axis(Key negative, Key negativeArrow, Key positive, Key positiveArrow) {
  const bool minus = Input::GetKey(negative) || Input::GetKey(negativeArrow);
  const bool plus = Input::GetKey(positive) || Input::GetKey(positiveArrow);
  return static_cast<float>(plus) - static_cast<float>(minus);
}
}  // namespace

float KeyboardInput::GetHorizontalMovementInput() { return Axis(Key::A, Key::Left, Key::D, Key::Right); }
float KeyboardInput::GetVerticalMovementInput() { return Axis(Key::S, Key::Down, Key::W, Key::Up); }
bool KeyboardInput::IsJumpKeyPressed() { return Input::GetKey(Key::Space); }

}  // namespace engine
