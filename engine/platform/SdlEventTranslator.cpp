/*
 * Turns SDL events into Input events and into flags that the caller acts on after draining the
 * queue. Translate works in two switches: the first drops what LeaveOutDevices has muted, the
 * second maps what is left. Pointer positions are scaled by the sizes last given to SetSizes, so
 * it has to be called again whenever the window or its drawable changes size.
 */
#include "SdlEventTranslator.h"

namespace engine {

void SdlEventTranslator::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  // At least 1, since MousePixels divides by the window size. A missing drawable size falls back
  // to the window's, which makes the scale 1.
  windowWidth_ = windowWidth > 0 ? windowWidth : 1;
  windowHeight_ = windowHeight > 0 ? windowHeight : 1;
  drawableWidth_ = drawableWidth > 0 ? drawableWidth : windowWidth_;
  drawableHeight_ = drawableHeight > 0 ? drawableHeight : windowHeight_;
}

Vec2 SdlEventTranslator::MousePixels(int x, int y) const {
  const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
  // SDL counts y down from the top row, so it is flipped before scaling: in a window 960 high with
  // a drawable 1920 high, y = 959 gives 0 and y = 0 gives 1918.
  return {static_cast<float>(x) * sx, (static_cast<float>(windowHeight_ - 1 - y)) * sy};
}

Vec2 SdlEventTranslator::TouchPixels(float x, float y) const {
  // SDL gives touches as fractions of the window, so they scale by the drawable size alone: y =
  // 0.25 on a drawable 960 high gives 720.
  return {x * static_cast<float>(drawableWidth_), (1.f - y) * static_cast<float>(drawableHeight_)};
}

Key SdlEventTranslator::MapKey(SDL_Keycode key) {
  // The three range mappings need Key to list its letters, digits and function keys in SDL's order
  // without gaps: SDLK_c is SDLK_a + 2 and becomes Key::A + 2.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    default:
      return Key::Unknown;
  }
}

void SdlEventTranslator::Translate(const SDL_Event& e, WindowSignals& signals) const {
  using Kind = InputEvent::Kind;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (!devices_) return;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (devices_) break;
      // F3 and F11 still act on the window.
      if (e.type == SDL_KEYDOWN && !e.key.repeat && MapKey(e.key.keysym.sym) == Key::F11)
        signals.toggleFullscreen = true;
      if (e.type == SDL_KEYDOWN && !e.key.repeat && MapKey(e.key.keysym.sym) == Key::F3)
        signals.toggleFrameStats = true;
      // Leaves before the second switch, so the key itself does not reach Input.
      return;
    case SDL_WINDOWEVENT:
      // Just the two focus events are muted here; resizing and closing still get through.
      if (!focus_ && (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED))
        return;
      break;
    default:
      break;
  }
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive on their own; SDL's mouse copies of them would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      Input::Push({e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, Input::kMouseFinger,
                   MousePixels(e.button.x, e.button.y)});
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      // A button let go while the window was away sent no release: a move without it ends the
      // held drag instead of picking it up again.
      if (!(e.motion.state & SDL_BUTTON_LMASK) && Input::IsSuspended(Input::kMouseFinger))
        Input::Push({Kind::PointerUp, Input::kMouseFinger, MousePixels(e.motion.x, e.motion.y)});
      Input::Push({Kind::PointerMove, Input::kMouseFinger, MousePixels(e.motion.x, e.motion.y)});
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const Kind kind = e.type == SDL_FINGERDOWN ? Kind::PointerDown
                        : e.type == SDL_FINGERUP ? Kind::PointerUp
                                                 : Kind::PointerMove;
      Input::Push({kind, static_cast<std::int64_t>(e.tfinger.fingerId), TouchPixels(e.tfinger.x, e.tfinger.y)});
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Holding a key makes SDL repeat its press; dropping the repeats gives Input one KeyDown per
      // press and keeps a held F11 from toggling again and again.
      if (e.key.repeat) return;
      const Key key = MapKey(e.key.keysym.sym);
      if (key == Key::F11 && e.type == SDL_KEYDOWN) signals.toggleFullscreen = true;
      if (key == Key::F3 && e.type == SDL_KEYDOWN) signals.toggleFrameStats = true;
      // F3 and F11 go to Input as well as setting their flags. Keys that MapKey does not know are
      // dropped.
      if (key != Key::Unknown) Input::Push({e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, 0, Vec2{0.f}, key});
      return;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          signals.focusLost = true;
          Input::Push({Kind::FocusLost});
          return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          signals.focusGained = true;
          Input::Push({Kind::FocusGained});
          return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          // A flag rather than a call: several size events in one drain lead to a single refresh.
          signals.resized = true;
          return;
        case SDL_WINDOWEVENT_CLOSE:
          signals.quit = true;
          return;
        default:
          return;
      }
    case SDL_QUIT:
      signals.quit = true;
      Input::Push({Kind::Quit});
      return;
    default:
      return;
  }
}

}  // namespace engine
