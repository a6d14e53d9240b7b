#pragma once
// The picture tests' window: the game's types, a store in memory and an offscreen window of a
// phone's size; closing it leaves the screen and the store as the test found them.
#include <string>

#include "AllTypes.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Screen.h"
#include "engine/platform/App.h"
#include "platform/DesktopSession.h"

namespace contenttest {

// Empty when the window opened; else why there is no GL ES 3.0 context.
inline std::string OpenGameWindow(engine::DesktopSession& session, engine::AppOptions options) {
  engine::Log::SetEcho(false);
  rumble::RegisterAllTypes(engine::TypeRegistry::Get());
  engine::SettingsStore::OpenMemory();
  options.vsync = false;
  return session.Open(options);
}

// The game's logical phone screen, 540 x 960, which every picture test draws at.
inline std::string OpenPhoneWindow(engine::DesktopSession& session) {
  engine::AppOptions options;
  options.width = 540;
  options.height = 960;
  return OpenGameWindow(session, options);
}

inline void CloseGameWindow() {
  engine::Screen::Reset();
  engine::SettingsStore::Close();
}

}  // namespace contenttest
