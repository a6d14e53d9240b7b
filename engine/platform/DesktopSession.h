#pragma once
// DesktopSession: one runtime played in an SDL window: events in, frames out. RunApp drives it;
// tests use it to get a real GL context and read back what was drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "FramePacer.h"
#include "SdlEventTranslator.h"
#include "SdlWindow.h"

namespace engine {

class Runtime;
struct AppOptions;

class DesktopSession {
 public:
  explicit DesktopSession(Runtime& runtime) : runtime_(runtime) {}
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  // Opens the window and attaches the renderer. Returns an error message, or empty.
  std::string Open(const AppOptions& options);
  // Drains SDL's events into Input and the window; false once the app should quit.
  bool PumpEvents();
  // Runs one frame of `seconds` (real time since the last frame when negative) without
  // presenting it, so the frame can still be read back.
  void Tick(float seconds = -1.f);
  void Present();
  // The drawn frame, RGBA, rows top to bottom.
  std::vector<std::uint8_t> ReadPixels() const;
  std::string Capture(const std::string& path) const;
  int width() const { return drawableWidth_; }
  int height() const { return drawableHeight_; }
  void Pace();

 private:
  void RefreshSizes();
  void Focus(bool gained);

  Runtime& runtime_;
  SdlWindow window_;
  SdlEventTranslator translator_;
  FramePacer pacer_;
  int drawableWidth_ = 0, drawableHeight_ = 0;
  bool attached_ = false;
};

}  // namespace engine
