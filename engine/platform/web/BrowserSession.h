#pragma once
// BrowserSession: one runtime played in the page, one frame per animation frame of the browser.
// It keeps the screen's size and safe area in step with the canvas, turns the page's events into
// input, pauses and silences the game while the page is hidden or unfocused or its graphics
// context is lost, brings the renderer back after the context returns, lowers the scene's drawing
// resolution while frames run long (the UI stays at the full one), and has the page write the
// saves after each change. Before the first frame it makes the scene's sounds over several
// animation frames, so the page's thread is never held long while the game starts. The
// page's back button is the game's Escape; another tab taking the game over stops this one.
#include <string>

#include "BrowserCanvas.h"
#include "RenderScale.h"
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
  // The browser's back button: Escape for one frame (closes the top panel, else pauses).
  void Back() { backPending_ = true; }
  void ToggleStats();
  // Another tab plays now: no more frames, sound or saves from this one.
  void Stop();

 private:
  void RefreshSizes();
  void RefreshSafeArea();
  bool DueForFrame(double now) const;
  // False when the renderer cannot be made: the game cannot go on.
  bool MakeRenderer();
  // Makes what the first frame needs in slices; true once it is all made.
  bool WarmedUp(double start) const;
  void PressBack();

  Runtime& runtime_;
  BrowserCanvas canvas_;
  WebInputTranslator translator_;
  RenderScale renderScale_{1.0};
  double pixelRatio_ = 0.0;
  Rect safeArea_{0.f, 0.f, 0.f, 0.f};
  int frameLimit_ = -1;
  int frames_ = 0;
  double lastTick_ = 0.0;  // milliseconds
  bool rendererMade_ = false;
  bool attached_ = false;
  bool firstFrameShown_ = false;
  bool savesDirty_ = false;
  bool backPending_ = false;
  bool backHeld_ = false;
  bool stopped_ = false;
};

}  // namespace engine
