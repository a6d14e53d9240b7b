/*
 * Keeps the screen's size, density and safe area for the current runtime. safeArea prefers the
 * simulated option, then the area the device reported, then the whole screen. Changes to the size
 * or the safe area raise version, so a reader can compare numbers to notice them; SetDpi leaves it
 * alone.
 */
#include "engine/input/Screen.h"

#include <algorithm>

#include "engine/core/RuntimeState.h"

namespace engine {

namespace {
struct ScreenState {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  float dpi = Screen::kDefaultDpi;
  std::optional<Rect> device;
  std::optional<SafeAreaOption> simulated;
  unsigned version = 0;
};
ScreenState& S() { return RuntimeState<ScreenState>(); }
// The far edges are inclusive, so a rectangle that covers the whole screen fits.
bool Fits(const Rect& r, int w, int h) {
  return r.x >= 0.f && r.y >= 0.f && r.width > 0.f && r.height > 0.f && r.xMax() <= w && r.yMax() <= h;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
unsigned Screen::version() { return S().version; }

Rect Screen::safeArea() {
  const ScreenState& s = S();
  if (s.simulated) return s.simulated->Apply(s.width, s.height);
  if (s.device) return *s.device;
  return {0.f, 0.f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::Set(int widthPixels, int heightPixels) {
  ScreenState& s = S();
  // At least one pixel each way, which also gives SafeAreaOption::Apply a valid range to clamp to.
  s.width = std::max(widthPixels, 1);
  s.height = std::max(heightPixels, 1);
  // A rotation or resize invalidates a device safe area that no longer fits; the backend reports
  // the new one right after.
  if (s.device && !Fits(*s.device, s.width, s.height)) s.device.reset();
  ++s.version;
}

void Screen::SetDpi(float dotsPerInch) {
  // Zero or a negative density is ignored and the last value stays.
  if (dotsPerInch > 0.f) S().dpi = dotsPerInch;
}

void Screen::SetSafeArea(const Rect& pixels) {
  ScreenState& s = S();
  s.device = pixels;
  ++s.version;
}

void Screen::SetSafeAreaOverride(const std::optional<SafeAreaOption>& option) {
  S().simulated = option;
  ++S().version;
}

void Screen::Reset() {
  // The count carries on across the reset: version 7 becomes 8, not 0, so a reader holding 7 still
  // sees a change.
  const unsigned v = S().version;
  S() = ScreenState{};
  S().version = v + 1;
}

}  // namespace engine
