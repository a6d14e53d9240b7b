/*
 * Ties the window, the event translator, the frame pacer and the renderer into one frame cycle.
 * Open has to succeed first; a frame then runs PumpEvents, Tick, Present and Pace, and pixels are
 * read between Tick and Present. The drawable size cached by RefreshSizes serves the translator,
 * Screen and the pixel reads alike.
 */
#include "DesktopSession.h"

#include "FocusResponse.h"
#include "Screenshot.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/platform/App.h"
#include "engine/render/RenderSystem.h"

namespace engine {

DesktopSession::~DesktopSession() {
  // The renderer detaches while the GL context still exists, so this comes before Close. After a
  // failed Open attached_ is still false and there is nothing to detach.
  if (attached_) runtime_.GetSystem<RenderSystem>().DetachContext();
  window_.Close();
}

std::string DesktopSession::Open(const AppOptions& options) {
  if (std::string error = window_.Open(options); !error.empty()) return error;
  if (!options.deviceInput) translator_.LeaveOutDevices(options.focusPauses);
  RefreshSizes();
  if (std::string error = runtime_.GetSystem<RenderSystem>().AttachContext(options.programCacheDir); !error.empty())
    return "renderer: " + error;
  attached_ = true;
  InputSystem::Ensure();
  return {};
}

void DesktopSession::RefreshSizes() {
  int ww = 0, wh = 0;
  window_.GetSizes(ww, wh, drawableWidth_, drawableHeight_);
  translator_.SetSizes(ww, wh, drawableWidth_, drawableHeight_);
  if (Screen::width() != drawableWidth_ || Screen::height() != drawableHeight_)
    Screen::Set(drawableWidth_, drawableHeight_);
}

void DesktopSession::Focus(bool gained) { FocusResponse::Apply(runtime_, gained); }

bool DesktopSession::PumpEvents() {
  WindowSignals signals;
  SDL_Event e;
  while (SDL_PollEvent(&e)) translator_.Translate(e, signals);
  if (signals.toggleFullscreen) window_.ToggleFullscreen();
  if (signals.toggleFrameStats) runtime_.GetSystem<RenderSystem>().statsOverlay().Toggle();
  if (signals.resized || signals.toggleFullscreen) RefreshSizes();
  if (signals.focusLost) Focus(false);
  if (signals.focusGained) Focus(true);
  if (signals.quit) runtime_.Quit();
  return !runtime_.quitRequested();
}

void DesktopSession::Tick(float seconds) {
  RefreshSizes();
  // Called even when `seconds` is given, because the pacer's Wait measures from the frame start
  // recorded here.
  const float frame = pacer_.NextFrame();
  // Zero counts as a given step; a negative value picks the measured time.
  runtime_.Tick(seconds >= 0.f ? seconds : frame);
}

void DesktopSession::Present() { window_.Swap(); }
void DesktopSession::Pace() { pacer_.Wait(Time::targetFrameRate()); }

std::vector<std::uint8_t> DesktopSession::ReadPixels() const {
  return Screenshot::Read(drawableWidth_, drawableHeight_);
}

std::string DesktopSession::Capture(const std::string& path) const {
  return Screenshot::Capture(path, drawableWidth_, drawableHeight_);
}

}  // namespace engine
