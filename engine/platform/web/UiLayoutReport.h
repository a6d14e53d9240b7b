#pragma once
// UiLayoutReport: what a player's finger and eye meet on screen now, as JSON: every enabled
// control (buttons, sliders, any other selectable) with the rectangle it is drawn in and the
// rectangle that answers a touch (its own and the raycast graphics under it that are no control
// of their own), and every label with its text and line height. Rectangles are screen pixels from
// the bottom-left corner, [x, y, width, height]; "alpha" is what the canvas groups leave of it.
// The browser test reads it to check touch-target and text sizes and that nothing is cut off.
//
//   {"screen": [w, h], "controls": [{"path", "kind", "rect", "hit", "alpha", "interactable"}],
//    "labels": [{"path", "text", "rect", "linePx", "alpha"}]}
#include <string>

namespace engine {

class UiLayoutReport {
 public:
  // Of the running runtime's UI.
  static std::string Json();
};

}  // namespace engine
