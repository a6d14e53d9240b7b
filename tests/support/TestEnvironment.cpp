// Every test executable runs without a display or a sound card: SDL draws offscreen (Mesa's
// software renderer) and audio goes to null devices, unless the caller chose otherwise.
#include <cstdlib>

namespace {
struct TestEnvironment {
  TestEnvironment() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
  }
} const g_environment;
}  // namespace

#ifdef RUMBLE_SKIP_LEAK_CHECK
// Mesa's software driver leaves a few allocations behind after it is unloaded; they are not ours.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
#endif
