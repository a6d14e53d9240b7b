#pragma once
// BrowserCanvas: the page's <canvas id="canvas"> with a WebGL 2 context (the renderer's OpenGL ES
// 3.0). Its drawing buffer follows the canvas' CSS size at the pixel ratio it is given (the
// device's, or less while frames run long), and follows resizes and rotation.
#include <emscripten/html5_webgl.h>

#include <string>

#include "WebViewport.h"

namespace engine {

class BrowserCanvas {
 public:
  static constexpr const char* kSelector = "#canvas";

  // Creates the context and makes it current. Returns an error message, or empty.
  std::string Create();
  // After the browser restored a lost context: a fresh handle on it, whose extensions are set up
  // again. Returns an error message, or empty.
  std::string Recreate();
  bool lost() const;

  // The canvas as it is laid out now, drawn at `pixelRatio` buffer pixels per CSS pixel.
  WebViewport Measure(double pixelRatio) const;
  static double DevicePixelRatio();
  // Sets the drawing buffer's size; true when it changed.
  bool Resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace engine
