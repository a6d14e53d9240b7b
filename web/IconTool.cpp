// rumble_icon FILE SIZE: writes the app icon (engine/platform/web/AppIcon.h) as a PNG. The web
// build runs it under node to put the icons beside the manifest.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Screenshot.h"
#include "platform/web/AppIcon.h"

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[2]) : 0;
  const engine::SpriteImage icon = engine::AppIcon::Draw(size);
  if (icon.empty()) {
    std::fprintf(stderr, "usage: rumble_icon FILE SIZE (SIZE at least 16)\n");
    return 2;
  }
  if (std::string error = engine::Screenshot::WritePng(argv[1], icon.width, icon.height, icon.rgba); !error.empty()) {
    std::fprintf(stderr, "rumble_icon: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
