// rumble: the game. Without arguments it plays in a window from the title scene.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "AllTypes.h"
#include "ContentValidator.h"
#include "GameTypes.h"
#include "LevelRules.h"
#include "Script/UI/PanelSettingsController.h"
#include "autoplay/Autoplay.h"
#include "demo/DemoTicker.h"
#include "engine/EngineTypes.h"
#include "engine/core/FieldListing.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Localization.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/SafeAreaOption.h"
#include "engine/input/Screen.h"
#include "engine/platform/App.h"
#include "engine/platform/AppRuntime.h"
#include "replay/ReplayFile.h"
#include "replay/ReplaySession.h"

namespace {

struct Options {
  engine::AppOptions app;  // headless, frames, screenshot and safe area go straight to the app loop
  bool validate = false;
  std::string fieldsOf;  // --fields TYPE: one type's fields; --fields alone: every type's
  std::string scene;
  unsigned seed = 1;
  std::string content = RUMBLE_DEFAULT_CONTENT_DIR;
  std::string store;
  std::string lang;
  bool autoplay = false;
  rumble::autoplay::Skill skill = rumble::autoplay::Skill::Expert;  // --skill: the bot's eyes and thumb
  std::vector<std::string> saves;  // KEY=VALUE integers written to the store before the scene loads
  std::string record;              // replay file to write
  std::string replay;              // replay file to play back and check
  std::optional<rumble::replay::Replay> replayed;
  std::string size;    // --size WxH
  bool sized = false;  // --size was given
};

// "WxH" in pixels, each side 1 or more; the error is the command line's message.
std::string ParseSize(const std::string& value, int& width, int& height) {
  int w = 0, h = 0;
  char x = 0;
  if (std::sscanf(value.c_str(), "%d%c%d", &w, &x, &h) != 3 || x != 'x' || w <= 0 || h <= 0 ||
      std::to_string(w) + "x" + std::to_string(h) != value)
    return "'" + value + "' is not a screen size WxH in pixels (e.g. 540x960)";
  width = w;
  height = h;
  return {};
}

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

// Saved progress goes to --store, or to the user's data folder when playing; a headless or
// autoplayed run without --store keeps it in memory so that tests, benchmarks and the bot never
// touch a player's saves (and a watched bot plays the same game as its headless twin).
// An explicit --store that cannot be used refuses the run; `why` gets the store's reason in
// brackets, and the store's own log line is not echoed as a second one.
bool OpenStore(const Options& o, std::string& why) {
  if (!o.store.empty()) {
    engine::Log::SetEcho(false);
    const bool opened = engine::SettingsStore::OpenFile(o.store);
    engine::Log::SetEcho(true);
    if (!opened) why = "(" + engine::SettingsStore::openError() + ")";
    // The store's own line was not echoed: a player whose progress restarts must hear of it.
    if (const std::string& aside = engine::SettingsStore::keptAside(); opened && !aside.empty())
      std::fprintf(stderr, "rumble: the settings store '%s' could not be read; kept it as '%s' and started a new one\n",
                   o.store.c_str(), aside.c_str());
    return opened;
  }
  if (o.app.headless || o.autoplay || !o.record.empty() || o.replayed) {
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

// Values that change nothing are worth one line, not one per file, and never fail the run.
void WarnUnchanged(const std::vector<std::string>& warnings) {
  if (warnings.empty()) return;
  std::fprintf(stderr, "rumble: warning: %zu %s values equal to their field's default (first: %s)\n", warnings.size(),
               warnings.size() == 1 ? "file writes" : "files write", warnings.front().c_str());
}

// The fields of one registered type, or of all, as the registry describes them.
int PrintFields(const Options& o) {
  engine::Runtime runtime({o.content, true});
  rumble::RegisterAllTypes(engine::TypeRegistry::Get());
  const engine::TypeRegistry& registry = engine::TypeRegistry::Get();
  if (o.fieldsOf.empty()) {
    std::fputs(engine::ListAllFields(registry).c_str(), stdout);
    return 0;
  }
  const engine::TypeInfo* type = registry.Find(o.fieldsOf);
  if (!type) return Fail("--fields: no registered type is named '" + o.fieldsOf + "' (--fields alone lists them all)");
  std::fputs(engine::ListFields(*type).c_str(), stdout);
  return 0;
}

int Validate(engine::Runtime& runtime) {
  rumble::ContentValidator validator(runtime);
  const auto errors = validator.Run();
  WarnUnchanged(validator.warnings());
  for (const auto& e : errors) std::fprintf(stderr, "rumble: %s\n", e.c_str());
  if (!errors.empty()) return 1;
  std::printf("content is valid: %zu scenes\n", runtime.sceneManager().buildList().size());
  return 0;
}

// Each "KEY=VALUE" with a whole-number value; an error names the first that is not.
std::string WriteSaves(const std::vector<std::string>& saves) {
  for (const std::string& entry : saves) {
    const auto equals = entry.find('=');
    int value = 0;
    const std::string number = equals == std::string::npos ? "" : entry.substr(equals + 1);
    if (equals == 0 || equals == std::string::npos || std::sscanf(number.c_str(), "%d", &value) != 1 ||
        std::to_string(value) != number)
      return "--set '" + entry + "' is not KEY=VALUE with a whole-number value";
    engine::SettingsStore::SetInt(entry.substr(0, equals), value);
  }
  return {};
}

// Tried before the level is played, so that an unwritable --record path costs no play; a file the
// check made is removed again.
bool CanWrite(const std::string& path) {
  std::error_code ec;
  const bool existed = std::filesystem::exists(path, ec);
  const bool writable = static_cast<bool>(std::ofstream(path, std::ios::binary | std::ios::app));
  if (writable && !existed) std::filesystem::remove(path, ec);
  return writable;
}

// The first "Level N" scene of the build list, which autoplay plays when no scene is named.
std::string FirstLevel(const std::vector<std::string>& buildList) {
  for (const std::string& name : buildList)
    if (rumble::autoplay::RunSummary::LevelOf(name) > 0) return name;
  return {};
}

// What a recording starts from; the screen is read when the first frame is recorded.
rumble::replay::Replay ReplayHeader(const Options& o, const std::string& scene) {
  rumble::replay::Replay header;
  header.seed = o.seed;
  header.scene = scene;
  // The language in use, chosen or the system's, so that another machine replays the same texts.
  header.lang = std::string(engine::Localization::LanguageCode(engine::Localization::currentLanguage()));
  header.saves = o.saves;
  return header;
}

// A replay starts as its recording did: seed, scene, language, saves and screen size.
std::string TakeReplay(Options& o) {
  std::string text, error;
  if (!rumble::replay::ReadFile(o.replay, text)) return "cannot read the replay '" + o.replay + "'";
  rumble::replay::Replay replay;
  if (!rumble::replay::Replay::Parse(o.replay, text, replay, error)) return error;
  if (o.autoplay) return "--replay plays the recorded input; it does not go with --autoplay";
  if (o.sized && (o.app.width != replay.screenWidth || o.app.height != replay.screenHeight))
    return "--size differs from the replay's screen (" + std::to_string(replay.screenWidth) + "x" +
           std::to_string(replay.screenHeight) + "); the recorded touches belong to that one";
  o.seed = replay.seed;
  o.scene = replay.scene;
  o.lang = replay.lang;
  o.saves = replay.saves;
  o.app.width = replay.screenWidth;
  o.app.height = replay.screenHeight;
  o.replayed = std::move(replay);
  return {};
}

// The first scene, loaded before the game plays; the bot starts counting errors before the load.
struct FirstScene {
  std::string name;
  std::optional<rumble::autoplay::Autoplay> bot;
  double loadMs = 0.0;
};

std::optional<int> LoadFirstScene(engine::Runtime& runtime, const Options& options, FirstScene& first) {
  auto& scenes = runtime.sceneManager();
  std::string scene = options.scene;
  if (scene.empty() && options.autoplay) {
    scene = FirstLevel(scenes.buildList());
    if (scene.empty()) return Fail("--autoplay needs --scene: the build list has no \"Level N\" scene");
  }
  if (scene.empty()) {
    if (scenes.buildList().empty()) return Fail(options.content + "/build.json lists no scene");
    scene = scenes.buildList().front();
  }
  const auto loading = std::chrono::steady_clock::now();
  const auto& list = scenes.buildList();
  if (std::find(list.begin(), list.end(), scene) == list.end()) return Fail(UnknownScene(scene, list));
  if (const std::string error = WriteSaves(options.saves); !error.empty()) return Fail(error);
  if (!options.record.empty() && !CanWrite(options.record))
    return Fail("cannot write the replay '" + options.record + "'");
  if (options.app.headless) std::printf("rumble: running '%s' headless\n", scene.c_str());
  std::fflush(stdout);
  rumble::autoplay::Autoplay& bot = first.bot.emplace(runtime, scene, options.seed, options.skill);
  // Without a frame count nothing else would end a bot that can neither win nor lose.
  if (options.app.frames < 0) bot.LimitGameTime(rumble::autoplay::Autoplay::kDefaultLimitSeconds);
  // Headless and windowed runs lay the scene out on one screen (--size, a replay's, or the window's
  // default), so that one seed plays one game; a window whose drawable differs resizes it later.
  engine::Screen::Set(options.app.width, options.app.height);
  if (const std::string error = scenes.LoadNow(scene); !error.empty()) return Fail(error);
  first.name = std::move(scene);
  first.loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loading).count();
  return {};
}

int Play(engine::Runtime& runtime, const Options& options, FirstScene& first) {
  const std::string& scene = first.name;
  rumble::autoplay::Autoplay& bot = *first.bot;
  engine::AppOptions app = options.app;
  if (!app.headless) app.programCacheDir = ProgramCacheDir();
  app.sceneLoadMs = first.loadMs;
  rumble::replay::ReplayRecorder recorder(runtime, ReplayHeader(options, scene));
  std::optional<rumble::replay::ReplayPlayer> player;
  if (options.replayed) {
    player.emplace(runtime, *options.replayed, options.replay);
    app.frames = static_cast<int>(options.replayed->frames.size());
  }
  // A watched, recorded or replayed run steps the same fixed frames as a headless one, so that it
  // plays the same game.
  if (options.autoplay || !options.record.empty() || player) app.fixedFrameSeconds = 1.f / 60.f;
  // The bot's thumb and the recorded one are the only hands: the window's mouse would be another
  // player's. A replay's recorded frames had no focus changes; a watched bot pauses and resumes.
  if (options.autoplay || player) {
    app.deviceInput = false;
    app.focusPauses = !player;
  }
  app.beforeFrame = [&] {
    if (player) player->BeforeFrame();
    if (options.autoplay) bot.BeforeFrame();
  };
  app.afterFrame = [&] {
    if (options.autoplay) bot.AfterFrame();
    if (!options.record.empty()) recorder.AfterFrame();
    if (player) player->AfterFrame();
  };
  const int status = engine::RunApp(runtime, app);
  if (!options.record.empty() && !rumble::replay::WriteFile(options.record, recorder.replay().Text()))
    return Fail("cannot write the replay '" + options.record + "'");
  if (status != 0) return status;
  std::fflush(stderr);
  if (player) {
    if (!player->mismatch().empty()) return Fail(player->Verdict());
    std::printf("rumble: %s\n", player->Verdict().c_str());
  }
  if (options.autoplay)
    std::printf("%s\n", rumble::autoplay::RunSummary::Line(bot.Finish()).c_str());
  else if (app.headless)
    std::printf("rumble: '%s' ran %d frames headless, %.1f s of game time\n", scene.c_str(), runtime.clock().frameCount,
                static_cast<double>(runtime.clock().time));
  return 0;
}

// The start after the command line, in steps of no more than a few tens of milliseconds: the
// browser runs one a task, so that the page's thread is not held in one long stretch before the
// first frame; the desktop runs them back to back. The last step plays the game.
class Start {
 public:
  explicit Start(Options options) : o_(std::move(options)) {}
  // The exit status once the start has failed or the game has played; nothing while steps remain.
  std::optional<int> Step() { return (this->*kSteps[next_++])(); }

 private:
  std::optional<int> MakeRuntime() {
    if (!o_.replay.empty())
      if (const std::string error = TakeReplay(o_); !error.empty()) return Fail(error);
    // The generator, the language and the store belong to the runtime, so it comes first.
    game_.emplace(engine::RuntimeOptions{o_.content, o_.app.headless});
    engine::Random::Seed(o_.seed);
    // Validation reports the texts itself, once; it needs no language.
    if (!o_.validate && !ChooseLanguage(o_)) return Fail("unknown language '" + o_.lang + "' (en, fr, de, it or es)");
    return {};
  }
  // The registry is filled in three parts, the largest of the start's steps after the scene's load.
  std::optional<int> RegisterEngineTypes() {
    engine::RegisterEngineTypes(engine::TypeRegistry::Get());
    return {};
  }
  std::optional<int> RegisterGameTypes() {
    Vesk::RegisterGameTypes(engine::TypeRegistry::Get());
    return {};
  }
  std::optional<int> RegisterAppTypes() {
    rumble::RegisterAppTypes(engine::TypeRegistry::Get());
    return {};
  }
  std::optional<int> Open() {
    std::string why;
    if (!o_.validate && !OpenStore(o_, why)) {
      const std::string where = o_.store.empty() ? engine::SettingsStore::path() : o_.store;
      return Fail("cannot open the settings store '" + where + "'" + (why.empty() ? "" : " " + why));
    }
    if (o_.validate) return Validate(game_->runtime());
    // The title applies the language chosen in the settings; a scene started by name must too.
    if (o_.lang.empty()) Vesk::UI::PanelSettingsController::ApplyStoredLanguage();
    return {};
  }
  std::optional<int> LoadScene() { return LoadFirstScene(game_->runtime(), o_, first_); }
  std::optional<int> PlayGame() { return Play(game_->runtime(), o_, first_); }

  using StepFunction = std::optional<int> (Start::*)();
  static constexpr StepFunction kSteps[] = {
      &Start::MakeRuntime, &Start::RegisterEngineTypes, &Start::RegisterGameTypes, &Start::RegisterAppTypes,
      &Start::Open,        &Start::LoadScene,           &Start::PlayGame};

  Options o_;
  std::optional<engine::AppRuntime> game_;
  FirstScene first_;
  std::size_t next_ = 0;
};

#ifdef __EMSCRIPTEN__
// One step a task; a failed start has said why on stderr, which the page shows. The runtime of a
// game that plays lives with the page (see App.h), so the start is never deleted there.
void RunStartStep(void* start) {
  if (!static_cast<Start*>(start)->Step()) emscripten_async_call(RunStartStep, start, 0);
}
#endif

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
  app.add_option("--size", o.size, "the screen in pixels, WxH, windowed and headless alike (default 540x960)")
      ->check(CLI::Validator(
          [&o](std::string& value) {
            o.sized = true;
            return ParseSize(value, o.app.width, o.app.height);
          },
          "WxH"));
  app.add_option("--screenshot", o.app.screenshotPath, "write the last frame to this PNG file");
  // Checked while parsing, so that a malformed area is refused before the scene is named.
  app.add_option("--safe-area", o.app.safeArea, "simulate a notch: the screen's safe area")
      ->check(CLI::Validator(
          [](std::string& value) {
            std::string error;
            if (engine::SafeAreaOption::Parse(value, &error)) return std::string();
            // The parser names the option itself, and so does the command line's message.
            constexpr std::string_view self = "--safe-area ";
            return error.starts_with(self) ? error.substr(self.size()) : error;
          },
          "AREA"));
  app.add_flag("--timings", o.app.timings, "print the scene load, window opening and first frame in ms");
  app.add_flag("--validate", o.validate, "load every scene and prefab and check the level data");
  CLI::Option* fields = app.add_option("--fields", o.fieldsOf,
                                       "print a registered type's fields (every type's without TYPE) with unit, range "
                                       "and default, and exit")
                            ->expected(0, 1);
  CLI::Option* autoplay = app.add_flag(
      "--autoplay", o.autoplay,
      "the bot plays the scene (default: the first Level of the build list) through the joystick until the "
      "level is won or lost for good, or --frames (without it, 30 minutes of game time); with --headless or in a "
      "window. The last line is: "
      "autoplay: scene=\"Level 1\" level=1 result=won|lost|unfinished time=SECONDS continues=N "
      "health_lost=HP best_combo=HITS rank=\"NAME\" gems=N errors=N frames=N");
  app.add_option("--skill",
                 "with --autoplay: expert (the default) sees and steers within a frame; casual sees warnings a "
                 "quarter second late, steers with a drifting thumb and now and then takes another power-up")
      ->check(CLI::Validator(
          [&o](std::string& value) {
            if (value != "expert" && value != "casual") return "'" + value + "' is not a skill (casual or expert)";
            o.skill = value == "casual" ? rumble::autoplay::Skill::Casual : rumble::autoplay::Skill::Expert;
            return std::string();
          },
          "casual|expert"))
      ->needs(autoplay);
  app.add_option("--record", o.record, "write the seed and every frame's input and state hash to this replay file");
  app.add_option("--replay", o.replay,
                 "play a replay file's input and check every frame's state hash against the recording; the first "
                 "frame that differs is named and the exit status is 1");
  app.add_option("--set", o.saves,
                 "KEY=VALUE: write a whole number into the settings store before the scene loads "
                 "(repeatable; e.g. --set PI_Gem_Have=300 --set Level_+Power=2)");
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
  if (fields->count() > 0) return PrintFields(o);

  // The start lives past main in the browser, where its steps run in later tasks.
  auto* start = new Start{std::move(o)};
#ifdef __EMSCRIPTEN__
  emscripten_async_call(RunStartStep, start, 0);
  return 0;
#else
  std::optional<int> status;
  while (!(status = start->Step())) {
  }
  delete start;
  return *status;
#endif
}
