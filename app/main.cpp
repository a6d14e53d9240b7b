// rumble: the game. Without arguments it plays in a window from the title scene.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

int main(int argc, char** argv) {
  CLI::App app{"Rumble Rooms"};
  bool headless = false;
  std::string scene;
  int frames = -1;
  unsigned seed = 1;
  std::string content = RUMBLE_DEFAULT_CONTENT_DIR;
  app.add_flag("--headless", headless, "run without window or sound at a fixed frame time");
  app.add_option("--scene", scene, "scene to start in (default: the first of the build list)");
  app.add_option("--frames", frames, "number of frames to run, then exit");
  app.add_option("--seed", seed, "seed of the random generator");
  app.add_option("--content", content, "content folder");
  CLI11_PARSE(app, argc, argv);

  engine::Random::Seed(seed);
  engine::Runtime runtime({content, headless});
  auto& scenes = runtime.sceneManager();
  if (scene.empty()) {
    if (scenes.buildList().empty()) {
      std::fprintf(stderr, "rumble: %s/build.json lists no scene\n", content.c_str());
      return 1;
    }
    scene = scenes.buildList().front();
  }
  if (const std::string error = scenes.LoadNow(scene); !error.empty()) {
    std::fprintf(stderr, "rumble: %s\n", error.c_str());
    return 1;
  }
  for (int i = 0; (frames < 0 || i < frames) && !runtime.quitRequested(); ++i) runtime.Tick(1.f / 60.f);
  return 0;
}
