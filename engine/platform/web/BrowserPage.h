#pragma once
// BrowserPage: what the game tells the page around it, and reads from it. The page's own script
// (web/loader.js) and the module's preamble (BrowserModule.js) answer; without them (node) every
// call does nothing.
#include "WebViewport.h"

namespace engine {

enum class PageNotice {
  ContextLost,      // the graphics context is gone and could not be brought back: reload the page
  ContextRestored,  // the graphics came back: a notice that they had stopped is stale
  Ended,            // the game quit
};

class BrowserSession;

class BrowserPage {
 public:
  // env(safe-area-inset-*) as the page's layout resolves it now, in CSS pixels.
  static CssInsets SafeAreaInsets();
  // The first frame is on screen: the loading screen goes.
  static void FirstFrameShown();
  // Writes the saves folder to the browser's storage (IndexedDB); repeated calls while a write is
  // under way are folded into one more write after it.
  static void FlushSaves();
  static void Notify(PageNotice notice);
  // Hands the page the session its calls go to (Module.rumble.session, see BrowserApp.cpp's
  // rumble_session_* functions).
  static void Introduce(BrowserSession* session);
};

}  // namespace engine
