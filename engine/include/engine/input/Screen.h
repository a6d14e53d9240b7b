#pragma once
// Screen: the drawable area as the platform backend reports it. Sizes and the safe area are in
// pixels, origin bottom-left (the same space as Input::mousePosition). Until a backend reports a
// size, the screen is the portrait reference of 1080 x 1920 pixels, so headless runs lay out the
// UI as a phone would.
//
// Each runtime has a screen of its own: the calls below act on the current runtime's.
//
// The safe area is the part of the screen that no notch, rounded corner or system bar covers. A
// backend sets the one the device reports; a simulated one (the app's --safe-area option, see
// SafeAreaOption.h) wins over it and follows size changes.
#include <optional>

#include "engine/input/Rect.h"
#include "engine/input/SafeAreaOption.h"

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;
  static constexpr float kDefaultDpi = 160.f;

  static int width();   // pixels
  static int height();  // pixels
  static float dpi();   // pixels per inch
  static Rect safeArea();
  // Raised on each change of size or safe area; readers that cache layout compare it.
  static unsigned version();

  // For backends. A size change keeps a device safe area only if it still fits the screen.
  static void Set(int widthPixels, int heightPixels);
  static void SetDpi(float dotsPerInch);
  static void SetSafeArea(const Rect& pixels);
  // A simulated safe area (nullopt: back to the device's).
  static void SetSafeAreaOverride(const std::optional<SafeAreaOption>& option);
  static void Reset();  // the defaults above, no safe area of any kind
};

}  // namespace engine
