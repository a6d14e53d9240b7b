#include "BrowserSession.h"

#include <emscripten/html5.h>

#include <algorithm>

#include "BrowserEvents.h"
#include "BrowserPage.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/platform/App.h"
#include "engine/render/RenderSystem.h"
#include "platform/FocusResponse.h"

namespace engine {

namespace {
constexpr double kMaxFrameSeconds = 0.1;  // a long stall (a tab switch) counts as one slow frame
// A display faster than the game's target rate skips animation frames; the slack keeps a 60 Hz
// display from skipping every other one on timing noise.
constexpr double kFrameSlack = 0.8;
}  // namespace

std::string BrowserSession::Open(const AppOptions& options) {
  frameLimit_ = options.frames;
  if (std::string error = canvas_.Create(); !error.empty()) return error;
  RefreshSizes();
  if (std::string error = runtime_.GetSystem<RenderSystem>().AttachContext(); !error.empty())
    return "renderer: " + error;
  attached_ = true;
  InputSystem::Ensure();
  BrowserEvents::Listen(*this);
  SettingsStore::SetWriteListener([this] { SavesChanged(); });
  return {};
}

void BrowserSession::RefreshSizes() {
  const WebViewport viewport = canvas_.Measure();
  const bool resized = canvas_.Resize(viewport.drawableWidth(), viewport.drawableHeight());
  translator_.SetSizes(viewport.cssWidth(), viewport.cssHeight(), viewport.drawableWidth(), viewport.drawableHeight());
  if (!resized && firstFrameShown_) return;
  Screen::Set(viewport.drawableWidth(), viewport.drawableHeight());
  Screen::SetSafeArea(viewport.SafeArea(BrowserPage::SafeAreaInsets()));
}

bool BrowserSession::DueForFrame(double now) const {
  const int target = Time::targetFrameRate();
  if (target <= 0 || lastTick_ == 0.0) return true;
  return now - lastTick_ >= kFrameSlack * 1000.0 / target;
}

bool BrowserSession::Frame() {
  const double now = emscripten_get_now();
  if (!DueForFrame(now)) return true;
  const double seconds = lastTick_ == 0.0 ? 1.0 / 60.0 : std::clamp((now - lastTick_) / 1000.0, 0.0, kMaxFrameSeconds);
  lastTick_ = now;
  RefreshSizes();
  runtime_.Tick(static_cast<float>(seconds));
  if (!firstFrameShown_ && attached_) {
    firstFrameShown_ = true;
    BrowserPage::FirstFrameShown();
  }
  if (savesDirty_) {
    savesDirty_ = false;
    BrowserPage::FlushSaves();
  }
  ++frames_;
  if (runtime_.quitRequested() || (frameLimit_ >= 0 && frames_ >= frameLimit_)) {
    BrowserPage::Notify(PageNotice::Ended);
    return false;
  }
  return true;
}

void BrowserSession::Focus(FocusChange change) {
  if (change == FocusChange::None) return;
  const bool gained = change == FocusChange::Gained;
  FocusResponse::Apply(runtime_, gained);
  // A page that is hidden may be closed without warning: whatever was saved goes to storage now.
  if (!gained) BrowserPage::FlushSaves();
  lastTick_ = 0.0;  // the time away is no frame
}

void BrowserSession::ContextLost() {
  // The renderer's GL objects died with the context; the game keeps running without drawing.
  if (attached_) runtime_.GetSystem<RenderSystem>().DetachContext();
  attached_ = false;
  Log::Warning("the WebGL context was lost; waiting for the browser to restore it");
}

void BrowserSession::ContextRestored() {
  std::string error = canvas_.Recreate();
  if (error.empty()) error = runtime_.GetSystem<RenderSystem>().AttachContext();
  if (!error.empty()) {
    Log::Error("the WebGL context could not be restored: " + error);
    BrowserPage::Notify(PageNotice::ContextLost);
    return;
  }
  attached_ = true;
  RefreshSizes();
}

}  // namespace engine
