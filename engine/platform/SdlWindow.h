#pragma once
// SdlWindow: the desktop window with its OpenGL ES 3.0 context (vsync when asked). With
// SDL_VIDEODRIVER=offscreen it renders through EGL without any display.
#include <SDL2/SDL.h>

#include <string>

namespace engine {

struct AppOptions;

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Returns an error message, or empty; the context is current afterwards.
  std::string Open(const AppOptions& options);
  void Close();
  bool isOpen() const { return context_ != nullptr; }

  void Swap();
  void ToggleFullscreen();
  void GetSizes(int& windowWidth, int& windowHeight, int& drawableWidth, int& drawableHeight) const;
  SDL_Window* handle() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool videoStarted_ = false;
  bool offscreen_ = false;  // SDL_VIDEODRIVER=offscreen
};

}  // namespace engine
