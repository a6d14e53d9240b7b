#include "SdlWindow.h"

#include <GLES3/gl3.h>

#include <string_view>

#include "engine/platform/App.h"

namespace engine {

SdlWindow::~SdlWindow() { Close(); }

std::string SdlWindow::Open(const AppOptions& options) {
  // Touch and mouse arrive separately; SDL must not copy one into the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return std::string("cannot start SDL video: ") + SDL_GetError();
  videoStarted_ = true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the fighter's silhouette through covers
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) return std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
  if (SDL_GL_MakeCurrent(window_, context_) != 0)
    return std::string("cannot use the OpenGL ES context: ") + SDL_GetError();
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  const char* driver = SDL_GetCurrentVideoDriver();
  offscreen_ = driver && std::string_view(driver) == "offscreen";
  return {};
}

// Clearing the members makes a second call harmless, as when DesktopSession closes the window and
// the destructor then does so again.
void SdlWindow::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  videoStarted_ = false;
}

void SdlWindow::Swap() {
  SDL_GL_SwapWindow(window_);
  // The offscreen driver's swap returns before the software renderer has drawn: unfinished frames
  // would queue up behind one another (seconds of stall and hundreds of megabytes), so each frame
  // is finished before the next begins.
  if (offscreen_) glFinish();
}

void SdlWindow::ToggleFullscreen() {
  // The desktop flag contains the bit of SDL_WINDOW_FULLSCREEN, so either kind of fullscreen
  // counts as full and toggles back to a window.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::GetSizes(int& windowWidth, int& windowHeight, int& drawableWidth, int& drawableHeight) const {
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
}

}  // namespace engine
