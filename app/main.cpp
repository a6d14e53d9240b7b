// rumble: the game. Without arguments it plays in a window from the title scene.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "AllTypes.h"
#include "ContentValidator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Localization.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/App.h"

namespace {

struct Options {
  engine::AppOptions app;  // headless, frames, screenshot and safe area go straight to the app loop
  bool validate = false;
  std::string scene;
  unsigned seed = 1;
  std::string content = RUMBLE_DEFAULT_CONTENT_DIR;
  std::string store;
  std::string lang;
};

int Fail(const std::string& message) {
  std::fprintf(stderr, "rumble: %s\n", message.c_str());
  return 1;
}

// Saved progress goes to --store, or to the user's data folder when playing; a headless run
// without --store keeps it in memory so that tests and benchmarks never touch a player's saves.
bool OpenStore(const Options& o) {
  if (!o.store.empty()) return engine::SettingsStore::OpenFile(o.store);
  if (o.app.headless) {
    engine::SettingsStore::OpenMemory();
    return true;
  }
  // A player whose data folder is unwritable still gets to play; the store says why nothing saves.
  if (!engine::SettingsStore::OpenFile(engine::SettingsStore::DefaultPath()))
    engine::Log::Error("progress will not be saved this session");
  return true;
}

bool ChooseLanguage(const Options& o) {
  engine::Localization::Load(o.content);
  if (o.lang.empty()) {
    engine::Localization::SetLanguage(engine::Localization::SystemPreferredLanguage());
    return true;
  }
  const auto language = engine::Localization::LanguageFromCode(o.lang);
  if (!language) return false;
  engine::Localization::SetLanguage(*language);
  return true;
}

int Validate(engine::Runtime& runtime) {
  const auto errors = rumble::ContentValidator(runtime).Run();
  for (const auto& e : errors) std::fprintf(stderr, "rumble: %s\n", e.c_str());
  if (!errors.empty()) return 1;
  std::printf("content is valid: %zu scenes\n", runtime.sceneManager().buildList().size());
  return 0;
}

int Play(engine::Runtime& runtime, const Options& options) {
  auto& scenes = runtime.sceneManager();
  std::string scene = options.scene;
  if (scene.empty()) {
    if (scenes.buildList().empty()) return Fail(options.content + "/build.json lists no scene");
    scene = scenes.buildList().front();
  }
  if (const std::string error = scenes.LoadNow(scene); !error.empty()) return Fail(error);
  return engine::RunApp(runtime, options.app);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Rumble Rooms"};
  Options o;
  app.add_flag("--headless", o.app.headless, "run without window or sound at a fixed frame time");
  app.add_option("--scene", o.scene, "scene to start in (default: the first of the build list)");
  app.add_option("--frames", o.app.frames, "number of frames to run, then exit")->check(CLI::NonNegativeNumber);
  app.add_option("--seed", o.seed, "seed of the random generator");
  app.add_option("--content", o.content, "content folder")->check(CLI::ExistingDirectory);
  app.add_option("--store", o.store, "settings database file");
  app.add_option("--lang", o.lang, "language: en, fr, de, it or es");
  app.add_option("--screenshot", o.app.screenshotPath, "write the last frame to this PNG file");
  app.add_option("--safe-area", o.app.safeArea, "simulate a notch: the screen's safe area");
  app.add_flag("--validate", o.validate, "load every scene and prefab and check the level data");
  CLI11_PARSE(app, argc, argv);

  // The generator, the language and the store belong to the runtime, so it comes first.
  engine::Runtime runtime({o.content, o.app.headless});
  engine::Random::Seed(o.seed);
  if (!ChooseLanguage(o)) return Fail("unknown language '" + o.lang + "' (en, fr, de, it or es)");
  rumble::RegisterAllTypes(engine::TypeRegistry::Get());
  if (!o.validate && !OpenStore(o)) return Fail("cannot open the settings store '" + engine::SettingsStore::path() + "'");
  if (o.validate) return Validate(runtime);
  return Play(runtime, o);
}
