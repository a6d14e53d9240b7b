#include "BrowserCanvas.h"

#include <emscripten/html5.h>

namespace engine {

std::string BrowserCanvas::Create() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;  // the page behind never shows through
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_TRUE;     // the fighter's silhouette through covers
  attributes.antialias = EM_FALSE;  // as the desktop window draws
  attributes.preserveDrawingBuffer = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  // The renderer needs OpenGL ES 3.0 and nothing more; turning on every extension the browser
  // offers costs a tenth of a second at startup.
  attributes.enableExtensionsByDefault = EM_FALSE;
  context_ = emscripten_webgl_create_context(kSelector, &attributes);
  if (context_ <= 0) return "this browser gives no WebGL 2 context";
  if (emscripten_webgl_make_context_current(context_) != EMSCRIPTEN_RESULT_SUCCESS)
    return "cannot use the WebGL 2 context";
  return {};
}

std::string BrowserCanvas::Recreate() {
  // The restored context is the same JavaScript object; a new handle sets it up as new. The old
  // handle is not destroyed: that would also drop every event listener on the canvas.
  width_ = height_ = 0;
  return Create();
}

bool BrowserCanvas::lost() const { return context_ <= 0 || emscripten_is_webgl_context_lost(context_); }

WebViewport BrowserCanvas::Measure(double pixelRatio) const {
  double cssWidth = 0.0, cssHeight = 0.0;
  emscripten_get_element_css_size(kSelector, &cssWidth, &cssHeight);
  return WebViewport(cssWidth, cssHeight, pixelRatio);
}

double BrowserCanvas::DevicePixelRatio() { return emscripten_get_device_pixel_ratio(); }

bool BrowserCanvas::Resize(int width, int height) {
  if (width == width_ && height == height_) return false;
  emscripten_set_canvas_element_size(kSelector, width, height);
  width_ = width;
  height_ = height;
  return true;
}

}  // namespace engine
