/*
 * Turns page events into Input::Push calls and tells the page which keys the game takes. Touch and
 * mouse positions both go through Pixels, which uses the sizes last given to SetSizes, so that
 * must be called before the first pointer event and after each resize. Keys are mapped by their
 * physical code. The visible and focused flags are judged together, and Refocus pushes an event
 * when their combined state changes.
 */
#include "WebInputTranslator.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {
using Kind = InputEvent::Kind;

Kind PointerKind(WebPhase phase) {
  switch (phase) {
    case WebPhase::Start:
      return Kind::PointerDown;
    case WebPhase::Move:
      return Kind::PointerMove;
    default:
      return Kind::PointerUp;  // a cancelled touch ends like a lifted one
  }
}

bool IsFunctionKey(Key key) { return key >= Key::F1 && key <= Key::F12; }
}  // namespace

void WebInputTranslator::SetSizes(float cssWidth, float cssHeight, int drawableWidth, int drawableHeight) {
  // A zero, negative or NaN size becomes 1, so Pixels never divides by zero.
  cssWidth_ = cssWidth > 0.f ? cssWidth : 1.f;
  cssHeight_ = cssHeight > 0.f ? cssHeight : 1.f;
  drawableWidth_ = std::max(drawableWidth, 1);
  drawableHeight_ = std::max(drawableHeight, 1);
}

Vec2 WebInputTranslator::Pixels(float x, float y) const {
  // Each axis has its own scale, as rounding the drawing buffer can make them differ slightly.
  // With a 400x800 CSS canvas and an 800x1600 buffer, (100, 200) becomes (200, 1200): y is flipped
  // in CSS units before it is scaled.
  const float sx = static_cast<float>(drawableWidth_) / cssWidth_;
  const float sy = static_cast<float>(drawableHeight_) / cssHeight_;
  return {x * sx, (cssHeight_ - y) * sy};
}

void WebInputTranslator::Touches(WebPhase phase, std::span<const WebTouch> changed) const {
  for (const WebTouch& t : changed) Input::Push({PointerKind(phase), t.id, Pixels(t.x, t.y)});
}

void WebInputTranslator::Mouse(WebPhase phase, int button, float x, float y) const {
  // Moves pass whatever button they report; presses and releases count for button 0 alone.
  if (phase != WebPhase::Move && button != 0) return;
  Input::Push({PointerKind(phase), Input::kMouseFinger, Pixels(x, y)});
}

Key WebInputTranslator::MapKey(std::string_view code) {
  // Relies on Key listing its letters, digits and function keys each in unbroken order.
  auto offset = [](Key first, int by) { return static_cast<Key>(static_cast<int>(first) + by); };
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
    return offset(Key::A, code[3] - 'A');
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
    return offset(Key::Num0, code[5] - '0');
  if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
    int n = 0;
    // A character that is no digit drives n far below 1, so "F1x" is refused, while "F12" goes 1,
    // then 12. "F13" fails the range and ends as Unknown.
    for (char c : code.substr(1)) n = c >= '0' && c <= '9' ? n * 10 + (c - '0') : -1000;
    if (n >= 1 && n <= 12) return offset(Key::F1, n - 1);
  }
  static constexpr std::array<std::pair<std::string_view, Key>, 12> kNamed{{
      {"ArrowUp", Key::Up},
      {"ArrowDown", Key::Down},
      {"ArrowLeft", Key::Left},
      {"ArrowRight", Key::Right},
      {"Space", Key::Space},
      {"Enter", Key::Enter},
      {"NumpadEnter", Key::Enter},
      {"Escape", Key::Escape},
      {"Tab", Key::Tab},
      {"Backspace", Key::Backspace},
      {"ShiftLeft", Key::LeftShift},
      {"ShiftRight", Key::RightShift},
  }};
  for (const auto& [name, key] : kNamed)
    if (name == code) return key;
  return Key::Unknown;
}

bool WebInputTranslator::Keyboard(bool down, std::string_view code, bool repeat) const {
  const Key key = MapKey(code);
  if (key == Key::Unknown) return false;
  // A held key's repeats are not pushed, yet they are still reported as taken, so the page does
  // not scroll while an arrow is held.
  if (!repeat) Input::Push({down ? Kind::KeyDown : Kind::KeyUp, 0, Vec2{0.f}, key});
  // The browser keeps its function keys (reload, full screen, developer tools).
  return !IsFunctionKey(key);
}

FocusChange WebInputTranslator::PageVisible(bool visible) {
  // Read before the flag changes, as Refocus compares the old state with the new one.
  const bool before = hasFocus();
  visible_ = visible;
  return Refocus(before);
}

FocusChange WebInputTranslator::WindowFocused(bool focused) {
  const bool before = hasFocus();
  focused_ = focused;
  return Refocus(before);
}

FocusChange WebInputTranslator::Refocus(bool before) {
  const bool now = hasFocus();
  // Hiding the page and then blurring the window gives Lost, then None; focus returns when both
  // flags are true again.
  if (now == before) return FocusChange::None;
  Input::Push({now ? Kind::FocusGained : Kind::FocusLost});
  return now ? FocusChange::Gained : FocusChange::Lost;
}

}  // namespace engine
