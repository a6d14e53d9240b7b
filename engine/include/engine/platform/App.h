#pragma once
// RunApp: runs the frame loop of an already loaded runtime with the desktop backend (an SDL2
// window with an OpenGL ES 3.0 context), the browser's (the web build: a WebGL 2 canvas, see
// engine/platform/web/BrowserSession.h) or the headless one (no window, no GL, no sound device,
// a fixed frame time of 1/60 s). It returns the process exit code.
//
// In the browser RunApp hands the thread back to the page, which then calls each frame: main's
// stack is unwound while the game goes on, so an app keeps its runtime in an AppRuntime.
//
// Desktop: the window starts at width x height (portrait by default), is resizable, F11
// toggles fullscreen and F3 the frame-time panel (FrameStatsOverlay). The mouse acts as a finger
// (Input::kMouseFinger); touches keep their finger ids. Losing focus sends OnApplicationPause(true) and silences sound
// until focus returns. Closing the window or Runtime::Quit ends the loop. SDL_VIDEODRIVER=offscreen renders without a
// display, which is how screenshots are taken in CI.
#include <functional>
#include <string>

namespace engine {

class Runtime;

struct AppOptions {
  bool headless = false;
  int frames = -1;             // frames to run; -1 runs until quit
  std::string screenshotPath;  // PNG of the last frame; empty: none (needs a window)
  int width = 540;             // window pixels
  int height = 960;
  std::string safeArea;  // "x,y,width,height" in window pixels from the bottom-left; empty: all
  std::string title = "Rumble Rooms";
  bool fullscreen = false;
  bool vsync = true;
  // Prints one line after the first drawn frame: the scene load (measured by the caller and
  // given here), the window session's opening and the first frame, in milliseconds, and the
  // processor time the whole process has used so far.
  bool timings = false;
  double sceneLoadMs = 0.0;
  // A window normally runs at the real time between frames; a positive value steps every frame by
  // exactly this many seconds instead, so a watched run plays out as its headless twin does.
  float fixedFrameSeconds = 0.f;
  // Called around every frame: before it (to feed input as a window's events would) and after it
  // (to look at what it left on screen). Either may end the loop by calling Runtime::Quit.
  std::function<void()> beforeFrame;
  std::function<void()> afterFrame;
  // false: a program drives the game (the bot, a replay); the window's mouse, touches and keys are
  // left out, and its focus changes too unless focusPauses stays true.
  bool deviceInput = true;
  bool focusPauses = true;
  // Where linked shader programs are kept between runs (beside the settings store); empty: nowhere.
  std::string programCacheDir;
};

int RunApp(Runtime& runtime, const AppOptions& options);

}  // namespace engine
