#pragma once
// WebInputTranslator: the browser's touch, mouse, key, visibility and focus events, already read
// out of the page, into engine::Input events. Positions arrive in CSS pixels from the top-left of
// the canvas (which fills the page) and leave as drawable pixels from the bottom-left. Touches keep
// the browser's identifiers, so several fingers stay apart and Input's primary finger steers; the
// mouse is Input::kMouseFinger.
//
// The game has focus while the page is both visible and focused: losing either pushes FocusLost
// once (the game pauses and goes quiet), getting both back pushes FocusGained once.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/input/Input.h"

namespace engine {

struct WebTouch {
  std::int64_t id = 0;  // the browser's Touch.identifier
  float x = 0.f;        // CSS pixels from the canvas' top-left
  float y = 0.f;
};

enum class WebPhase { Start, Move, End, Cancel };
enum class FocusChange { None, Lost, Gained };

class WebInputTranslator {
 public:
  // The canvas' size in CSS pixels and its drawing buffer's in pixels.
  void SetSizes(float cssWidth, float cssHeight, int drawableWidth, int drawableHeight);

  // The touches that changed in one browser event.
  void Touches(WebPhase phase, std::span<const WebTouch> changed) const;
  // The left button only; a press, drag or release anywhere on the page.
  void Mouse(WebPhase phase, int button, float x, float y) const;
  // `code` is KeyboardEvent.code (where the key sits, whatever the layout). True when the game
  // takes the key, so the page should not act on it as well.
  bool Keyboard(bool down, std::string_view code, bool repeat) const;
  static Key MapKey(std::string_view code);

  FocusChange PageVisible(bool visible);
  FocusChange WindowFocused(bool focused);
  bool hasFocus() const { return visible_ && focused_; }

 private:
  Vec2 Pixels(float x, float y) const;
  FocusChange Refocus(bool before);

  float cssWidth_ = 1.f, cssHeight_ = 1.f;
  int drawableWidth_ = 1, drawableHeight_ = 1;
  bool visible_ = true;
  bool focused_ = true;
};

}  // namespace engine
