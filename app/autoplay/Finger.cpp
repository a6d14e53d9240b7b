/*
 * Turns presses, moves and releases into pointer events, with down_ gating them so that no second
 * down goes out before an up.
 */
#include "Finger.h"

#include "engine/input/Input.h"

namespace rumble::autoplay {

namespace {
void Send(engine::InputEvent::Kind kind, engine::Vec2 at) {
  engine::Input::Push({kind, engine::Input::kMouseFinger, at});
}
}  // namespace

void Finger::Press(engine::Vec2 at) {
  if (down_) Release();
  Send(engine::InputEvent::Kind::PointerDown, at);
  down_ = true;
  position_ = at;
}

void Finger::MoveTo(engine::Vec2 at) {
  if (!down_ || at == position_) return;
  Send(engine::InputEvent::Kind::PointerMove, at);
  position_ = at;
}

void Finger::Release() {
  if (!down_) return;
  // The up goes out where the pointer was last sent.
  Send(engine::InputEvent::Kind::PointerUp, position_);
  down_ = false;
}

}  // namespace rumble::autoplay
