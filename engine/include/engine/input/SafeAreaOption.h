#pragma once
// SafeAreaOption: a simulated safe area for desktop runs, written on the command line as either
//   insets in pixels from the screen edges, in any order, each optional:
//       "top=80,bottom=40"   "left=44,right=44,top=0"
//   or a rectangle in pixels, origin bottom-left: "x,y,width,height"
//       "0,40,1080,1840"
// Spaces around items are allowed; numbers may have decimals and must not be negative. Insets
// follow the screen when its size changes; a rectangle is cut to the screen.
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Rect.h"

namespace engine {

struct SafeAreaOption {
  bool isRect = false;
  float top = 0.f, bottom = 0.f, left = 0.f, right = 0.f;  // pixels, when !isRect
  Rect rect;                                               // pixels, when isRect

  // The safe area this option gives on a screen of that size (never outside the screen).
  Rect Apply(int screenWidth, int screenHeight) const;

  // nullopt and a message that quotes the text when it is malformed.
  static std::optional<SafeAreaOption> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace engine
