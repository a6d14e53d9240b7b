#pragma once
// BrowserSession: one runtime played in the page, one frame per animation frame of the browser.
// It keeps the screen's size and safe area in step with the canvas, turns the page's events into
// input, pauses and silences the game while the page is hidden or unfocused, brings the renderer
// back after a lost graphics context, and has the page write the saves after each change.
#include <string>

#include "BrowserCanvas.h"
#include "WebInputTranslator.h"

namespace engine {

class Runtime;
struct AppOptions;

class BrowserSession {
 public:
  explicit BrowserSession(Runtime& runtime) : runtime_(runtime) {}
  BrowserSession(const BrowserSession&) = delete;
  BrowserSession& operator=(const BrowserSession&) = delete;

  // Creates the context, attaches the renderer and listens to the page. Returns an error, or empty.
  std::string Open(const AppOptions& options);
  // One animation frame; false once the game is over and the loop should stop.
  bool Frame();

  // For the page's event callbacks.
  WebInputTranslator& translator() { return translator_; }
  void Focus(FocusChange change);
  void ContextLost();
  void ContextRestored();
  void SavesChanged() { savesDirty_ = true; }

 private:
  void RefreshSizes();
  bool DueForFrame(double now) const;

  Runtime& runtime_;
  BrowserCanvas canvas_;
  WebInputTranslator translator_;
  int frameLimit_ = -1;
  int frames_ = 0;
  double lastTick_ = 0.0;  // milliseconds
  bool attached_ = false;
  bool firstFrameShown_ = false;
  bool savesDirty_ = false;
};

}  // namespace engine
