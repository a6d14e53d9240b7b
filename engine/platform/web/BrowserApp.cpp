#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>

#include "BrowserSession.h"
#include "UiLayoutReport.h"
#include "engine/data/SettingsStore.h"
#include "platform/WindowedApp.h"

namespace engine {

namespace {
void Frame(void* session) {
  if (!static_cast<BrowserSession*>(session)->Frame()) emscripten_cancel_main_loop();
}
}  // namespace

int RunWindowed(Runtime& runtime, const AppOptions& options) {
  if (!options.screenshotPath.empty()) {
    std::fprintf(stderr, "rumble: --screenshot is for the desktop; the browser's own screenshots show the page\n");
    return 1;
  }
  // The page drives the frames from here on: the session lives as long as the page.
  auto* session = new BrowserSession(runtime);
  if (std::string error = session->Open(options); !error.empty()) {
    std::fprintf(stderr, "rumble: %s\n", error.c_str());
    return 1;
  }
  // Hands the thread back to the browser for good: main's stack is unwound, the game goes on
  // (its runtime is an AppRuntime's, see App.h).
  emscripten_set_main_loop_arg(Frame, session, 0, 1);
  return 0;
}

}  // namespace engine

// The page's console (and the browser test) reads and writes saved values through these.
extern "C" {
EMSCRIPTEN_KEEPALIVE int rumble_settings_get(const char* key, int fallback) {
  return engine::SettingsStore::GetInt(key, fallback);
}
EMSCRIPTEN_KEEPALIVE int rumble_settings_set(const char* key, int value) {
  return engine::SettingsStore::SetInt(key, value) ? 1 : 0;
}

// The page's own controls (web/loader.js), on the session it was introduced to.
EMSCRIPTEN_KEEPALIVE void rumble_session_back(engine::BrowserSession* session) { session->Back(); }
EMSCRIPTEN_KEEPALIVE void rumble_session_stats(engine::BrowserSession* session) { session->ToggleStats(); }
EMSCRIPTEN_KEEPALIVE void rumble_session_stop(engine::BrowserSession* session) { session->Stop(); }

// The UI on screen now (see UiLayoutReport.h), for the browser test. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* rumble_ui_layout() {
  static std::string report;
  report = engine::UiLayoutReport::Json();
  return report.c_str();
}
}
