// The rumble executable as a player or CI would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>

#include "app/RunRumble.h"

namespace {

using apptest::Result;
using apptest::RunRumble;

// Starts the built binary once or more per test and checks what a shell would see: the exit code
// and the text of both output streams. Tests that need files use a TempDir, a folder with a random
// name that is removed at the end of the scope. It serves as a content folder (build.json naming
// scenes, each in scenes/<name>.json), as the home of a settings store, or as the place for a
// replay. State passes from one run to the next through these files, so the order of runs within a
// test matters where they share a path.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() / ("rumble-cli-" + std::to_string(rd()));
    // Made up front because Write() opens a file but creates no folders; without it a scene file
    // would silently not be written.
    std::filesystem::create_directories(path / "scenes");
  }
  ~TempDir() {
    std::error_code ec;
    // A destructor must not throw, so the overload that reports through ec is used and a failed
    // cleanup is ignored.
    std::filesystem::remove_all(path, ec);
  }
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before a
  // following RunRumble() reads it.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(path / rel) << text; }
};

}  // namespace

TEST(RumbleCli, HeadlessDemoRunsItsRoutinesAndDelayedCalls) {
  const Result r = RunRumble("--headless --scene Demo --frames 120 --seed 3");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("Spinner tick 3"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("hello from Satellite"), std::string::npos) << r.output;
}

TEST(RumbleCli, UnknownSceneFailsWithOneClearLine) {
  // The arguments pass through a shell, so a scene name with a space needs its own quotes.
  const Result r = RunRumble("--headless --scene \"Level 99\" --frames 1");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.output.find("'Level 99' is not in the build list"), std::string::npos) << r.output;
}

TEST(RumbleCli, BrokenSceneFailsNamingFileObjectAndField) {
  TempDir dir;
  dir.Write("build.json", R"({"scenes": ["Broken"]})");
  dir.Write(
      "scenes/Broken.json",
      R"({"objects": [{"name": "Hero", "components": [{"type": "DemoTicker", "fields": {"tickCount": "many"}}]}]})");
  // No scene is named on the command line; the only one in this build list is the broken one,
  // whose tickCount holds text instead of a number.
  const Result r = RunRumble("--headless --frames 1 --content " + dir.path.string());
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.output.find("Broken.json"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("/Hero"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("tickCount"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("tick 1"), std::string::npos) << "nothing of the broken scene may run";

  // The same folder goes through --validate, which has to find the same field without a run being
  // asked for.
  const Result v = RunRumble("--validate --content " + dir.path.string());
  EXPECT_NE(v.exitCode, 0);
  EXPECT_NE(v.output.find("tickCount"), std::string::npos) << v.output;
}

TEST(RumbleCli, BadOptionsAreRefused) {
  EXPECT_NE(RunRumble("--frames -3").exitCode, 0);
  EXPECT_NE(RunRumble("--content /nonexistent-folder-for-rumble").exitCode, 0);
  const Result lang = RunRumble("--headless --frames 1 --lang xx");
  EXPECT_NE(lang.exitCode, 0);
  EXPECT_NE(lang.output.find("unknown language 'xx'"), std::string::npos) << lang.output;
  const Result safe = RunRumble("--headless --frames 1 --safe-area top=-5");
  EXPECT_NE(safe.exitCode, 0);
  EXPECT_NE(safe.output.find("top=-5"), std::string::npos) << safe.output;
  EXPECT_NE(RunRumble("--headless --frames 1 --screenshot shot.png").exitCode, 0);
}

TEST(RumbleCli, AnExplicitStoreIsOpenedAndAnUnusableOneRefused) {
  TempDir dir;
  const std::string db = (dir.path / "settings.db").string();
  const Result ok = RunRumble("--headless --scene Demo --frames 2 --store " + db);
  EXPECT_EQ(ok.exitCode, 0) << ok.output;
  EXPECT_TRUE(std::filesystem::exists(db));
  // A folder where the database should be cannot be opened as one.
  const Result bad = RunRumble("--headless --scene Demo --frames 2 --store " + dir.path.string());
  EXPECT_NE(bad.exitCode, 0);
  EXPECT_NE(bad.output.find("settings store"), std::string::npos) << bad.output;
}

TEST(RumbleCli, ADamagedStoreIsKeptAsideSaidInOneLineAndTheRunGoesOn) {
  TempDir dir;
  const std::string db = (dir.path / "settings.db").string();
  // 3000 equal letters make a file that exists and has a size but is no database, unlike a path
  // that is absent or cannot be opened.
  dir.Write("settings.db", std::string(3000, 'z'));
  const Result r = RunRumble("--headless --scene Demo --frames 2 --store " + db);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // The expected text stops at ".damaged-", so the rest of the kept file's name is left open.
  const std::string said = "rumble: the settings store '" + db + "' could not be read; kept it as '" + db + ".damaged-";
  const auto at = r.output.find(said);
  ASSERT_NE(at, std::string::npos) << r.output;
  // Searching again from at + 1 skips the first hit, so anything found would be a second copy of
  // the message.
  EXPECT_EQ(r.output.find(said, at + 1), std::string::npos) << "one line:\n" << r.output;
  EXPECT_NE(r.output.find("and started a new one"), std::string::npos) << r.output;
  // A second run on the same path shows that the replacement was written to disk and can be read
  // by a new process.
  const Result again = RunRumble("--headless --scene Demo --frames 2 --store " + db);
  EXPECT_EQ(again.output.find("could not be read"), std::string::npos) << "the new store is sound:\n" << again.output;
}

TEST(RumbleCli, ValidateHoldsLevelScenesToTheLevelRules) {
  TempDir dir;
  dir.Write("build.json", R"({"scenes": ["Level 1"]})");
  // The scene is well formed but holds a lone object, so it lacks both required components. Both
  // complaints must come from one validation, not just the first.
  dir.Write("scenes/Level 1.json", R"({"objects": [{"name": "Solo"}]})");
  const Result v = RunRumble("--validate --content " + dir.path.string());
  EXPECT_NE(v.exitCode, 0);
  const std::string line = "Level 1.json: a level holds exactly one LevelManager";
  const std::size_t at = v.output.find(line);
  ASSERT_NE(at, std::string::npos) << v.output;
  EXPECT_EQ(v.output.find(line, at + 1), std::string::npos) << "printed once: " << v.output;
  EXPECT_NE(v.output.find("exactly one CharacterController"), std::string::npos) << v.output;
}

namespace {

TEST(RumbleCli, TimingsPrintTheColdStartFiguresAfterTheFirstFrame) {
  TempDir dir;
  const Result r = RunRumble("--scene Arena --frames 2 --timings --store " + (dir.path / "s.db").string());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // Starting at -1 keeps a figure that was never read apart from a measured 0.
  int load = -1, open = -1, first = -1, together = -1, cpu = -1;
  const auto at = r.output.find("timings:");
  ASSERT_NE(at, std::string::npos) << r.output;
  // sscanf returns how many figures it stored, so 5 means the whole line had the expected wording
  // up to the last number.
  ASSERT_EQ(std::sscanf(r.output.c_str() + at,
                        "timings: scene load %d ms, session open %d ms, first frame %d ms, together %d ms, cpu %d ms",
                        &load, &open, &first, &together, &cpu),
            5)
      << r.output;
  EXPECT_GE(load, 0);
  EXPECT_GT(open, 0);
  EXPECT_GE(first, 0);
  // The figures are whole milliseconds, so their sum can miss the total. If 10.9, 20.9 and 5.9 are
  // cut to 10, 20 and 5, they add up to 35, while the true 37.7 is cut to 37: a gap of 2.
  EXPECT_NEAR(together, load + open + first, 2);
  EXPECT_GT(cpu, 0);
  EXPECT_EQ(r.output.find("timings:", at + 1), std::string::npos) << "printed more than once";
}

TEST(RumbleCli, AWindowedRunKeepsItsShaderProgramsBesideTheStore) {
  // The variable counts as set only when it is not empty.
  if (const char* off = std::getenv("MESA_SHADER_CACHE_DISABLE"); off && *off)
    GTEST_SKIP() << "Mesa hands out no program binaries without its shader cache";
  TempDir dir;
  const Result r = RunRumble("--scene Arena --frames 1 --store " + (dir.path / "s.db").string());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  int entries = 0;
  // The comparison adds 1 for a .bin file and 0 for anything else. A missing programs folder makes
  // the iterator throw, which fails the test.
  for (const auto& e : std::filesystem::directory_iterator(dir.path / "programs"))
    entries += e.path().extension() == ".bin";
  // The count is exact, so a change in the number of programs that the Arena's first frame needs
  // has to be matched here.
  EXPECT_EQ(entries, 10) << "mesh (the Arena's floors have no pattern), outline, sky, shadow, floor decal fill "
                            "and outline, silhouette, particle, and the UI's sampled and plain programs";
}

}  // namespace

namespace {

// Counts newline characters, not pieces of text: "a\nb" gives 1, and a message without a final
// newline gives 0.
int Lines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

TEST(RumbleCli, EveryUsageErrorIsOneLineAndStatusOne) {
  struct Case {
    const char* args;
    const char* says;
  };
  // Each case pairs the arguments with a fragment the message must hold, mostly the rejected
  // option or value. The last fragment ends inside the parenthesis, so the rest of the reason
  // stays open.
  for (const Case c : {Case{"--frames -5", "--frames"}, Case{"--frames many", "--frames"}, Case{"--bogus", "--bogus"},
                       Case{"--content /nonexistent-folder-for-rumble", "/nonexistent-folder-for-rumble"},
                       Case{"--headless --frames 1 --lang xx", "unknown language 'xx'"},
                       Case{"--headless --scene Nowhere --frames 1", "Nowhere"},
                       Case{"--headless --frames 1 --safe-area bogus", "--safe-area: \"bogus\""},
                       Case{"--headless --frames 1 --size 540", "'540' is not a screen size"},
                       Case{"--headless --frames 1 --size 0x960", "'0x960' is not a screen size"},
                       Case{"--headless --frames 1 --size 540x960x2", "'540x960x2' is not a screen size"},
                       Case{"--headless --frames 1 --store /nonexistent-folder-for-rumble/s.db",
                            "cannot open the settings store '/nonexistent-folder-for-rumble/s.db' (cannot open"}}) {
    const Result r = RunRumble(c.args);
    // RunRumble() returns -1 when the process is ended by a signal, so asking for exactly 1 tells
    // a refusal from a crash.
    EXPECT_EQ(r.exitCode, 1) << c.args << "\n" << r.output;
    EXPECT_EQ(Lines(r.output), 1) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    // One line could still run on, for instance by listing a lot of scenes, so its length is
    // bounded too.
    EXPECT_LT(r.output.size(), 200u) << c.args << "\n" << r.output;
  }
}

TEST(RumbleCli, AnUnknownSceneListsTheBuildListAndSuggestsACaseOnlyMatch) {
  const Result r = RunRumble("--headless --scene arena --frames 1");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("did you mean 'Arena'?"), std::string::npos) << r.output;
  // The numbered levels are folded into a range with an ellipsis character. The comma at the end
  // shows that more scenes follow, without fixing which.
  EXPECT_NE(r.output.find("Title, Level 1 \u2026 Level 28, Home, Arena,"), std::string::npos) << r.output;
  const Result other = RunRumble("--headless --scene Nowhere --frames 1");
  EXPECT_EQ(other.output.find("did you mean"), std::string::npos) << "no scene differs from it only by case";
}

TEST(RumbleCli, HelpListsTheScenes) {
  const Result r = RunRumble("--help");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.output.find("--scene"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Scenes (--scene): Title, Level 1 \u2026 Level 28, Home, Arena,"), std::string::npos)
      << r.output;
}

TEST(RumbleCli, AHeadlessRunNamesItsSceneAndSumsUpAtTheEnd) {
  const Result r = RunRumble("--headless --frames 30");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // No scene is given, so this also pins Title as the default.
  const auto named = r.output.find("running 'Title' headless");
  // 30 frames at 60 per second make 0.5 s of game time, whatever time the run really took.
  const auto summary = r.output.find("'Title' ran 30 frames headless, 0.5 s of game time");
  ASSERT_NE(named, std::string::npos) << r.output;
  ASSERT_NE(summary, std::string::npos) << r.output;
  EXPECT_LT(named, summary);
}

}  // namespace

TEST(RumbleCli, AnUnwritableRecordPathIsRefusedBeforeTheLevelIsPlayed) {
  TempDir dir;
  // The parent folder does not exist, so the file cannot be created.
  const std::string record = (dir.path / "no-such-folder" / "run.replay").string();
  const Result r = RunRumble("--headless --scene Demo --frames 600 --record '" + record + "'");
  EXPECT_EQ(r.exitCode, 1) << r.output;
  // The whole output is compared, not searched, so a line about a started run would fail this too.
  EXPECT_EQ(r.output, "rumble: cannot write the replay '" + record + "'\n") << "nothing was played";
  // A writable path is tried without leaving a file behind when the run then fails.
  const std::string fine = (dir.path / "run.replay").string();
  dir.Write("build.json", R"({"scenes": ["Broken"]})");
  // The name is a number where text belongs, so the scene fails to load after the record path was
  // accepted.
  dir.Write("scenes/Broken.json", R"({"objects": [{"name": 7}]})");
  const Result bad =
      RunRumble("--headless --content " + dir.path.string() + " --scene Broken --frames 2 --record '" + fine + "'");
  EXPECT_EQ(bad.exitCode, 1) << bad.output;
  EXPECT_FALSE(std::filesystem::exists(fine));
  // The same path then works with a good scene, which shows that the file was absent because of
  // the failed run and not because of the path.
  EXPECT_EQ(RunRumble("--headless --scene Demo --frames 2 --record '" + fine + "'").exitCode, 0);
  EXPECT_TRUE(std::filesystem::exists(fine));
}

TEST(RumbleCli, ValueWarningsAreOneLineAndDoNotFailTheValidation) {
  TempDir dir;
  dir.Write("build.json", R"({"scenes": ["A", "B"]})");
  // This validation has to succeed, so the folder gets the project's real physics settings from
  // the source tree.
  std::filesystem::copy_file(std::string(RUMBLE_SOURCE_DIR) + "/content/physics.json", dir.path / "physics.json");
  // A source does not loop unless a scene says so.
  dir.Write("scenes/A.json",
            R"({"objects": [{"name": "S", "components": [{"type": "AudioSource", "fields": {"loop": false}}]}]})");
  dir.Write("scenes/B.json",
            R"({"objects": [{"name": "S", "components": [{"type": "AudioSource", "fields": {"loop": false}}]}]})");
  const Result v = RunRumble("--validate --content " + dir.path.string());
  EXPECT_EQ(v.exitCode, 0) << v.output;
  // Both scenes write the same needless value, yet one warning covers them: it gives the count and
  // names the first file.
  EXPECT_NE(v.output.find("rumble: warning: 2 files write values equal to their field's default (first: "),
            std::string::npos)
      << v.output;
  EXPECT_NE(v.output.find("content is valid: 2 scenes"), std::string::npos) << v.output;
}

TEST(RumbleCli, FieldsListsATypesFieldsWithUnitRangeAndDefaultFromTheRegistry) {
  const Result one = RunRumble("--fields CharacterStatusModule");
  ASSERT_EQ(one.exitCode, 0) << one.output;
  // rfind with position 0 only matches at the very start, so the type's heading must be the first
  // thing printed.
  EXPECT_EQ(one.output.rfind("CharacterStatusModule : Component\n", 0), 0u) << one.output;
  // A line per field, base fields first: the name, its unit, its range and the default it starts with.
  for (const char* line :
       {"fltEvasion\\s+percent\\s+0 to 100\\s+default 0\\n",
        "fltCriticalDamage\\s+percent\\s+at least 0\\s+default 100\\n", "intLayerDeath\\s+0 to 31\\s+default 10\\n"})
    EXPECT_TRUE(std::regex_search(one.output, std::regex(std::string("\\n  ") + line))) << line << "\n" << one.output;
  EXPECT_EQ(one.output.find("EnemyController"), std::string::npos) << "one type asked, one type told";

  const Result all = RunRumble("--fields");
  ASSERT_EQ(all.exitCode, 0);
  // The newlines around each heading demand a line of its own, with the direct base type after the
  // colon.
  for (const char* type : {"\nCharacterStatusModule : Component\n", "\nEnemyController : Foe\n",
                           "\nPlayerHealthBarController : MiniHealthBarController\n"})
    EXPECT_NE(all.output.find(type), std::string::npos) << type;

  const Result unknown = RunRumble("--fields NoSuchType");
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_NE(unknown.output.find("'NoSuchType'"), std::string::npos) << unknown.output;
}

namespace {

// The header line of a replay file that starts with `word`, without the word.
std::string HeaderValue(const std::string& file, const std::string& word) {
  // The space after the word keeps a longer word with the same beginning from matching. The first
  // match wins; an unreadable file or an absent word gives an empty string.
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(word + " ", 0) == 0) return line.substr(word.size() + 1);
  return {};
}

// The window backend for one scope: offscreen, so that a windowed run needs no display.
struct OffscreenWindow {
  // Child processes inherit the environment, so this reaches the binary that RunRumble() starts.
  // The 1 replaces a value that is already set.
  OffscreenWindow() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

}  // namespace

TEST(RumbleCli, HeadlessAndWindowedRunsShareOneScreenThatSizeSets) {
  TempDir dir;
  OffscreenWindow window;
  struct Case {
    std::string size;      // --size, or nothing
    std::string recorded;  // the replay's screen line
  };
  // The order matters: both cases write the same file, and the check after the loop needs the
  // 720x1280 recording to be the last.
  for (const Case& c : {Case{"", "540 960"}, Case{"--size 720x1280", "720 1280"}}) {
    const std::string file = (dir.path / "run.replay").string();
    const Result headless = RunRumble("--headless --autoplay --scene \"Level 1\" --frames 240 --seed 5 " + c.size +
                                      " --record '" + file + "'");
    ASSERT_EQ(headless.exitCode, 0) << headless.output;
    EXPECT_EQ(HeaderValue(file, "screen"), c.recorded) << c.size;
    // A window opened on the recorded screen replays the headless game frame by frame.
    const Result windowed = RunRumble("--replay '" + file + "'");
    EXPECT_EQ(windowed.exitCode, 0) << c.size << "\n" << windowed.output;
    EXPECT_NE(windowed.output.find("all 240 frames match"), std::string::npos) << windowed.output;
  }
  // The recorded touches belong to the recorded screen: another size is refused, not replayed.
  const Result other = RunRumble("--replay '" + (dir.path / "run.replay").string() + "' --size 540x960");
  EXPECT_EQ(other.exitCode, 1) << other.output;
  EXPECT_NE(other.output.find("--size differs from the replay's screen (720x1280)"), std::string::npos) << other.output;
}

TEST(RumbleCli, ASceneStartedByNameSpeaksTheSavedLanguageUnlessLangSaysOtherwise) {
  TempDir dir;
  const std::string store = (dir.path / "s.db").string();
  const std::string file = (dir.path / "run.replay").string();
  // French, as the settings panel saves it.
  ASSERT_EQ(RunRumble("--headless --scene Home --frames 1 --store '" + store + "' --set Settings_Language=14").exitCode,
            0);
  struct Case {
    std::string lang;
    std::string spoken;
  };
  // With no option the stored French must show up; with --lang de the option must win over the
  // same store.
  for (const Case& c : {Case{"", "fr"}, Case{"--lang de", "de"}}) {
    const Result r = RunRumble("--headless --scene \"Level 2\" --frames 1 --store '" + store + "' " + c.lang +
                               " --record '" + file + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The language is read from the replay's header, as the test has no other view of what the run
    // used.
    EXPECT_EQ(HeaderValue(file, "lang"), c.spoken) << c.lang;
  }
}
