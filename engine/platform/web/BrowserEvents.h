#pragma once
// BrowserEvents: the page's event listeners, each handing its event to the session. Touches are
// taken on the canvas (and kept from the page: no scroll, zoom, pull-to-refresh or long-press
// menu); the mouse's moves and releases on the whole window, so a drag that leaves the canvas
// still ends; keys, visibility and focus on the window.
namespace engine {

class BrowserSession;

class BrowserEvents {
 public:
  static void Listen(BrowserSession& session);
};

}  // namespace engine
