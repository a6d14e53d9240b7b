#include "BrowserSession.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>

#include "BrowserEvents.h"
#include "BrowserPage.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Input.h"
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
constexpr double kFallbackRate = 60.0;  // frames a second, when the game sets no target
// Before the first frame the scene's sounds are made a few at a time, one batch an animation
// frame: a phone's core is several times slower than a desktop's, and a batch much longer than
// this holds up the page's thread long enough for a tap or a scroll to wait on it.
constexpr double kWarmUpSliceMs = 4.0;
}  // namespace

std::string BrowserSession::Open(const AppOptions& options) {
  frameLimit_ = options.frames;
  if (std::string error = canvas_.Create(); !error.empty()) return error;
  RefreshSizes();
  InputSystem::Ensure();
  BrowserEvents::Listen(*this);
  SettingsStore::SetWriteListener([this] { SavesChanged(); });
  BrowserPage::Introduce(this);
  return {};
}

void BrowserSession::RefreshSizes() {
  const double ratio = BrowserCanvas::DevicePixelRatio();
  if (ratio != pixelRatio_) {
    pixelRatio_ = ratio;
    renderScale_.SetPixelRatio(ratio);
  }
  // The canvas keeps the full resolution, where the UI is drawn; only the scene goes below it.
  const WebViewport viewport = canvas_.Measure(renderScale_.ceiling());
  const bool resized = canvas_.Resize(viewport.drawableWidth(), viewport.drawableHeight());
  translator_.SetSizes(viewport.cssWidth(), viewport.cssHeight(), viewport.drawableWidth(), viewport.drawableHeight());
  if (resized || !firstFrameShown_) Screen::Set(viewport.drawableWidth(), viewport.drawableHeight());
  runtime_.GetSystem<RenderSystem>().SetSceneScale(static_cast<float>(renderScale_.scale() / renderScale_.ceiling()));
  // A notch's inset can change with no resize at all (a browser bar that comes and goes).
  const Rect safeArea = viewport.SafeArea(BrowserPage::SafeAreaInsets());
  if (resized || safeArea != safeArea_) {
    safeArea_ = safeArea;
    Screen::SetSafeArea(safeArea);
  }
}

bool BrowserSession::DueForFrame(double now) const {
  const int target = Time::targetFrameRate();
  if (target <= 0 || lastTick_ == 0.0) return true;
  return now - lastTick_ >= kFrameSlack * 1000.0 / target;
}

// The renderer's programs are compiled one pass an animation frame: together they are the largest
// step of the start after the scene's load.
bool BrowserSession::MakeRenderer() {
  if (canvas_.lost()) return true;  // made when the context comes back
  std::string error;
  if (!runtime_.GetSystem<RenderSystem>().AttachContextStep(error)) return true;
  rendererMade_ = true;
  if (!error.empty()) {
    std::fprintf(stderr, "rumble: renderer: %s\n", error.c_str());
    return false;
  }
  attached_ = true;
  return true;
}

bool BrowserSession::WarmedUp(double start) const {
  while (AudioClipLibrary::PrepareNext())
    if (emscripten_get_now() - start >= kWarmUpSliceMs) return false;
  return true;
}

bool BrowserSession::Frame() {
  if (stopped_) return false;
  const double now = emscripten_get_now();
  if (!rendererMade_) return MakeRenderer();
  // Without a context nothing can be seen: the game waits for it rather than play on unseen.
  if (!attached_ || !DueForFrame(now)) return true;
  if (!firstFrameShown_ && !WarmedUp(now)) return true;
  const double sinceLast = lastTick_ == 0.0 ? 0.0 : now - lastTick_;
  const double seconds = lastTick_ == 0.0 ? 1.0 / 60.0 : std::clamp(sinceLast / 1000.0, 0.0, kMaxFrameSeconds);
  lastTick_ = now;
  const int target = Time::targetFrameRate();
  if (firstFrameShown_ && renderScale_.Sample(sinceLast, 1000.0 / (target > 0 ? target : kFallbackRate)))
    Log::Info("drawing the scene at " + std::to_string(renderScale_.scale()) + " pixels per CSS pixel");
  RefreshSizes();
  PressBack();
  runtime_.Tick(static_cast<float>(seconds));
  if (backHeld_) {
    backHeld_ = false;
    Input::Push({InputEvent::Kind::KeyUp, 0, Vec2{0.f}, Key::Escape});
  }
  if (!firstFrameShown_) {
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

void BrowserSession::PressBack() {
  if (!backPending_) return;
  backPending_ = false;
  backHeld_ = true;
  Input::Push({InputEvent::Kind::KeyDown, 0, Vec2{0.f}, Key::Escape});
}

void BrowserSession::ToggleStats() { runtime_.GetSystem<RenderSystem>().statsOverlay().Toggle(); }

void BrowserSession::Stop() {
  if (stopped_) return;
  // Whatever this tab still had unsaved stays unsaved: the other tab's saves are the newer ones.
  SettingsStore::SetWriteListener({});
  savesDirty_ = false;
  if (translator_.hasFocus() && attached_) FocusResponse::Apply(runtime_, false);
  stopped_ = true;
}

void BrowserSession::Focus(FocusChange change) {
  if (change == FocusChange::None || stopped_) return;
  const bool gained = change == FocusChange::Gained;
  // While the context is lost the game stays paused whatever the focus does.
  if (attached_) FocusResponse::Apply(runtime_, gained);
  // A page that is hidden may be closed without warning: whatever was saved goes to storage now.
  if (!gained) BrowserPage::FlushSaves();
  lastTick_ = 0.0;  // the time away is no frame
}

void BrowserSession::ContextLost() {
  // The renderer's GL objects died with the context; the game pauses until it is back.
  if (attached_) {
    runtime_.GetSystem<RenderSystem>().DetachContext();
    if (translator_.hasFocus() && !stopped_) FocusResponse::Apply(runtime_, false);
  } else if (!rendererMade_) {
    runtime_.GetSystem<RenderSystem>().DetachContext();  // the half-made renderer is dead too
  }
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
  rendererMade_ = true;
  attached_ = true;
  lastTick_ = 0.0;  // the time without a context is no frame
  RefreshSizes();
  if (translator_.hasFocus() && !stopped_) FocusResponse::Apply(runtime_, true);
  BrowserPage::Notify(PageNotice::ContextRestored);
}

}  // namespace engine
