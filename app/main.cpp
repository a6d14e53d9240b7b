// rumble: the game. Without arguments it plays in a window from the title scene.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AllTypes.h"
#include "ContentValidator.h"
#include "LevelRules.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Localization.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/App.h"
#include "engine/platform/AppRuntime.h"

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

// Every usage error is one line and exit status 1.
int Fail(std::string message) {
  for (char& c : message)
    if (c == '\n') c = ' ';
  std::fprintf(stderr, "rumble: %s\n", message.c_str());
  return 1;
}

int LevelNumber(const std::string& name) {
  return rumble::LevelRules::IsLevelName(name) ? std::atoi(name.c_str() + 6) : -1;
}

// Scene names joined by commas; a run of three or more levels in order reads "Level 1 … Level 28",
// so that the list stays one readable line.
std::string Joined(const std::vector<std::string>& names) {
  std::string all;
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::size_t last = i;
    while (LevelNumber(names[i]) > 0 && last + 1 < names.size() &&
           LevelNumber(names[last + 1]) == LevelNumber(names[last]) + 1)
      ++last;
    all += (all.empty() ? "" : ", ") + names[i];
    if (last >= i + 2) {
      all += " \u2026 " + names[last];
      i = last;
    }
  }
  return all.empty() ? "(none)" : all;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The scene names of the build list, and a suggestion for a name that differs only by case.
std::string UnknownScene(const std::string& scene, const std::vector<std::string>& buildList) {
  std::string message = "scene '" + scene + "' is not in the build list";
  for (const std::string& name : buildList)
    if (SameIgnoringCase(name, scene)) message += " (did you mean '" + name + "'?)";
  return message + "; it has " + Joined(buildList);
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

// Linked shader programs are kept beside the settings, in the game's data folder (or beside the
// --store file); a memory store keeps none.
std::string ProgramCacheDir() {
  const std::string store = engine::SettingsStore::path();
  if (store.empty()) return {};
  return (std::filesystem::path(store).parent_path() / "programs").string();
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
  const auto loading = std::chrono::steady_clock::now();
  const auto& list = scenes.buildList();
  if (std::find(list.begin(), list.end(), scene) == list.end()) return Fail(UnknownScene(scene, list));
  if (options.app.headless) std::printf("rumble: running '%s' headless\n", scene.c_str());
  if (const std::string error = scenes.LoadNow(scene); !error.empty()) return Fail(error);
  engine::AppOptions app = options.app;
  if (!app.headless) app.programCacheDir = ProgramCacheDir();
  app.sceneLoadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loading).count();
  const int status = engine::RunApp(runtime, app);
  if (status == 0 && app.headless)
    std::printf("rumble: '%s' ran %d frames headless, %.1f s of game time\n", scene.c_str(),
                runtime.clock().frameCount, static_cast<double>(runtime.clock().time));
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Rumble Rooms"};
  Options o;
  app.add_flag("--headless", o.app.headless, "run without window or sound at a fixed frame time");
  app.add_option("--scene", o.scene, "scene to start in (default: the first of the build list)");
  app.add_option("--frames", o.app.frames, "number of frames to run, then exit")
      ->check(CLI::Validator(
          [](std::string& value) {
            int n = -1;
            const bool whole = std::sscanf(value.c_str(), "%d", &n) == 1 && std::to_string(n) == value;
            return whole && n >= 0 ? std::string() : "'" + value + "' is not a frame count (a whole number, 0 or more)";
          },
          "FRAMES"));
  app.add_option("--seed", o.seed, "seed of the random generator");
  app.add_option("--content", o.content, "content folder")->check(CLI::ExistingDirectory);
  app.add_option("--store", o.store, "settings database file");
  app.add_option("--lang", o.lang, "language: en, fr, de, it or es");
  app.add_option("--screenshot", o.app.screenshotPath, "write the last frame to this PNG file");
  app.add_option("--safe-area", o.app.safeArea, "simulate a notch: the screen's safe area");
  app.add_flag("--timings", o.app.timings, "print the scene load, window opening and first frame in ms");
  app.add_flag("--validate", o.validate, "load every scene and prefab and check the level data");
  app.set_help_flag();
  bool help = false;
  app.add_flag("-h,--help", help, "print this help, with the scenes of the build list, and exit");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return Fail(e.what());
  }
  if (help) {
    engine::Runtime runtime({o.content, true});
    std::printf("%s\nScenes (--scene): %s\n", app.help().c_str(), Joined(runtime.sceneManager().buildList()).c_str());
    return 0;
  }

  // The generator, the language and the store belong to the runtime, so it comes first.
  engine::AppRuntime game({o.content, o.app.headless});
  engine::Runtime& runtime = game.runtime();
  engine::Random::Seed(o.seed);
  // Validation reports the texts itself, once; it needs no language.
  if (!o.validate && !ChooseLanguage(o)) return Fail("unknown language '" + o.lang + "' (en, fr, de, it or es)");
  rumble::RegisterAllTypes(engine::TypeRegistry::Get());
  if (!o.validate && !OpenStore(o)) return Fail("cannot open the settings store '" + engine::SettingsStore::path() + "'");
  if (o.validate) return Validate(runtime);
  return Play(runtime, o);
}
