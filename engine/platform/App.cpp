/*
 * Checks the options, then hands the runtime to one of two frame loops: the windowless one here or
 * RunWindowed. The result is an exit code, 0 on success and 1 after a message on stderr. The safe
 * area override is set before either loop starts, so the first frame already sees it.
 */
#include "engine/platform/App.h"

#include <cstdio>

#include "WindowedApp.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SafeAreaOption.h"
#include "engine/input/Screen.h"

namespace engine {

namespace {
// Headless frames advance by this fixed step and not by the clock: 120 frames are 2 seconds of
// game time, however fast they run.
constexpr float kHeadlessFrameSeconds = 1.f / 60.f;

int Fail(const std::string& message) {
  std::fprintf(stderr, "rumble: %s\n", message.c_str());
  return 1;
}

int RunHeadless(Runtime& runtime, const AppOptions& options) {
  if (!options.screenshotPath.empty())
    return Fail("--screenshot needs a window (without --headless); SDL_VIDEODRIVER=offscreen draws without a display");
  InputSystem::Ensure();
  // A negative frame count runs until the runtime asks to quit; 0 runs no frame and still
  // succeeds.
  for (int frame = 0; (options.frames < 0 || frame < options.frames) && !runtime.quitRequested(); ++frame) {
    if (options.beforeFrame) options.beforeFrame();
    runtime.Tick(kHeadlessFrameSeconds);
    if (options.afterFrame) options.afterFrame();
  }
  return 0;
}
}  // namespace

int RunApp(Runtime& runtime, const AppOptions& options) {
  if (!options.safeArea.empty()) {
    std::string error;
    auto safe = SafeAreaOption::Parse(options.safeArea, &error);
    if (!safe) return Fail(error);  // the message already names the option and quotes it
    Screen::SetSafeAreaOverride(safe);
  }
  if (options.width <= 0 || options.height <= 0) return Fail("the window size must be positive");
  return options.headless ? RunHeadless(runtime, options) : RunWindowed(runtime, options);
}

}  // namespace engine
