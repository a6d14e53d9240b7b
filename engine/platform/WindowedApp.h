#pragma once
// RunWindowed: the frame loop of RunApp with a screen, sound and the player's input. Each build
// links one: the desktop's SDL window (DesktopApp.cpp) or the browser's canvas (web/BrowserApp.cpp).
#include "engine/platform/App.h"

namespace engine {

int RunWindowed(Runtime& runtime, const AppOptions& options);

}  // namespace engine
