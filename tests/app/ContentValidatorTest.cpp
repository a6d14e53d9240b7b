// The validator over a whole small content folder: each problem once, with where it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "AllTypes.h"
#include "ContentValidator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TempContent.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Localization.h"

namespace validatorfixture {

// A small component with one field for each form of limit the tests need: a lower bound in
// seconds, a two-sided range in percent and a lower bound on a count. The JSON in the tests names
// the type and its fields exactly as they are spelled here.
class Fuse : public engine::Component {
  RUMBLE_TYPE(Fuse, engine::Component)

 public:
  // The defaults of this field and of intSparks are part of a test: Bomb.json repeats both, and
  // the warning there is expected to count 2 values.
  float fltDelay = 1.f;    // seconds
  float fltChance = 10.f;  // percent
  int intSparks = 3;
};
// Unit and limit together give the words the tests look for: Min(0) with Seconds reads "at least 0
// seconds", and Range(0, 100) with Percent reads "0 to 100 percent".
void Fuse::Bind(engine::Binder<Fuse>& b) {
  b.Field(BIND(fltDelay)).Unit(engine::FieldUnit::Seconds).Min(0);
  b.Field(BIND(fltChance)).Unit(engine::FieldUnit::Percent).Range(0, 100);
  b.Field(BIND(intSparks)).Unit(engine::FieldUnit::Count).Min(0);
}

}  // namespace validatorfixture

namespace {

// Each test writes its files into `content` first and calls Run() after that. GoogleTest builds a
// new fixture for each test, so no file carries over from one to the next.
struct ContentValidatorTest : ::testing::Test {
  coretest::TempContent content;
  void SetUp() override {
    // The echo is a setting of the whole process, so TearDown has to turn it on again or later
    // tests would run silent.
    engine::Log::SetEcho(false);
    // The registry is shared by the whole process. When the tests run together this line registers
    // the same type once per test, so Register has to accept a repeat.
    engine::TypeRegistry::Get().Register<validatorfixture::Fuse>();
  }
  void TearDown() override { engine::Log::SetEcho(true); }
  // Builds a new Runtime on the folder as it stands at the call, so files written later are not
  // seen. The validator is gone on return; a test that also wants its warnings has to build its
  // own.
  std::vector<std::string> Run() {
    engine::Runtime rt({content.dir(), true});
    return rumble::ContentValidator(rt).Run();
  }
  // Counts lines, not occurrences: a line that holds the text twice adds one. The match is a plain
  // substring, so a test may quote only the part of a message it cares about.
  static std::size_t CountMentioning(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
};

}  // namespace

TEST_F(ContentValidatorTest, SoundContentPasses) {
  content.Write("build.json", R"({"scenes": ["Arena"]})");
  // Both values sit on the edge of their range, 0 for the delay and 100 for the chance, which
  // shows that the limits themselves are allowed.
  content.Prefab("Bomb",
                 R"({"name": "Bomb", "components": [{"type": "Fuse", "fields": {"fltDelay": 0, "fltChance": 100}}]})");
  content.Scene("Arena", R"({"objects": [{"prefab": "Bomb"}, {"prefab": "Bomb", "name": "Second"}]})");
  const auto errors = Run();
  // The message after << is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ContentValidatorTest, EachProblemIsReportedOnceWithItsFileObjectFieldValueAndRange) {
  content.Write("build.json", R"({"scenes": ["Arena", "Level 1", "Level 2"]})");
  // The prefab is doubtful once; three files meet it.
  content.Prefab("Bomb", R"({"name": "Bomb", "components": [{"type": "Fuse", "fields": {"fltDelay": -3}}]})");
  // Trap sets no fields, so a bad value on a Trap instance can come only from the scene that
  // overrides it.
  content.Prefab("Trap", R"({"name": "Trap", "components": [{"type": "Fuse"}]})");
  // The key ":Fuse" has nothing before the colon, and the expected message places the value on the
  // instance itself, '/Trap'. The fault is charged to Arena.json, where 250 is written, and not to
  // the prefab.
  content.Scene("Arena",
                R"({"objects": [{"prefab": "Bomb"}, {"prefab": "Trap", "overrides": {":Fuse": {"fltChance": 250}}}]})");
  // This scene writes no bad value of its own. It is expected to load in spite of the -3 in
  // Bomb.json, and so to be told that it lacks a LevelManager.
  content.Scene("Level 1", R"({"objects": [{"prefab": "Bomb"}]})");
  // The override of -1 is written in this level itself, which counts as a failed load, so no level
  // rule is expected to speak about it.
  content.Scene("Level 2", R"({"objects": [{"prefab": "Trap", "overrides": {":Fuse": {"intSparks": -1}}}]})");
  const auto errors = Run();
  for (const auto& e : errors) SCOPED_TRACE(e);
  // The path '/' is the root object of the prefab. Three scenes or fewer may use Bomb, yet its -3
  // must give one line under the prefab's own file.
  EXPECT_EQ(
      CountMentioning(errors, "Bomb.json: object '/', field 'fltDelay': -3 is outside its range at least 0 seconds"),
      1u);
  EXPECT_EQ(CountMentioning(errors,
                            "Arena.json: object '/Trap', field 'fltChance': 250 is outside its range 0 to 100 percent"),
            1u);
  EXPECT_EQ(CountMentioning(
                errors, "Level 2.json: object '/Trap', field 'intSparks': -1 is outside its range at least 0 count"),
            1u);
  EXPECT_EQ(CountMentioning(errors, "Level 1.json: a level holds exactly one LevelManager"), 1u)
      << "a level that loads is held to the level rules";
  EXPECT_EQ(CountMentioning(errors, "Level 2.json: a level holds"), 0u) << "a level that fails to load is not";
  EXPECT_EQ(CountMentioning(errors, "Arena.json: a level holds"), 0u) << "the arena is not a level";
  // A set drops equal strings, so the two sizes match only when no line repeats.
  EXPECT_EQ(std::set<std::string>(errors.begin(), errors.end()).size(), errors.size()) << "no line twice";
}

TEST_F(ContentValidatorTest, BrokenSharedFilesAreReportedOnce) {
  // Two scenes, both empty, share one physics.json. A validator that reported shared files per
  // scene would give the line twice.
  content.Write("build.json", R"({"scenes": ["A", "B"]})");
  content.Scene("A", R"({"objects": []})");
  content.Scene("B", R"({"objects": []})");
  nlohmann::json layers = nlohmann::json::array();
  // The list gets 32 names, at 0 to 31, so the 40 in the ignored pair lies beyond its end.
  for (int i = 0; i < 32; ++i) layers.push_back(i == 0 ? "Default" : "");
  content.Write(
      "physics.json",
      nlohmann::json{{"layers", layers}, {"collision", {{"ignore", nlohmann::json::parse("[[0, 40]]")}}}}.dump());
  const auto errors = Run();
  // The guard on empty() matters here: a count of 0 can fail with no errors at all, and front()
  // would then have nothing to return.
  EXPECT_EQ(CountMentioning(errors, "physics.json: collision.ignore[0]: 40"), 1u)
      << (errors.empty() ? "" : errors.front());
}

namespace {

// An animator of one state whose clip is `clip`.
std::string Animator(const std::string& clip) {
  // `clip` is pasted in as raw JSON, so it must be a complete object. The state, its clip and the
  // default state share the name Spin, which keeps the references whole and leaves the clip as the
  // only thing to fault.
  return R"({"clips": {"Spin": )" + clip +
         R"(}, "defaultState": "Spin", "states": [{"name": "Spin", "clip": "Spin"}]})";
}

// Makes a clip of one track with `count` rotation keys at times 0, step, 2 * step and so on.
// Keys(20000, 0.01f) ends near 200 s, well under the 600 s limit, so only the number of keys is at
// fault.
std::string Keys(int count, float step) {
  std::string keys;
  // The comma goes before every key but the first, as JSON allows none at the end. The inner
  // parentheses make a std::string first; without them two character pointers would be added,
  // which does not compile.
  for (int i = 0; i < count; ++i) keys += (i ? "," : "") + ("[" + std::to_string(i * step) + ",[0,0,0]]");
  return R"({"tracks": [{"path": "", "rotation": [)" + keys + "]}]}";
}

// `settings` follows the name directly, so it must be empty or begin with a comma, as in `,
// "scale": [1, 0, 1]`. Empty `components` leave a valid empty array.
std::string Crate(const std::string& settings, const std::string& components) {
  return R"({"objects": [{"name": "Crate")" + settings + R"(, "components": [)" + components + "]}]}";
}

}  // namespace

// Content the game would meet broken, each case in a folder of its own.
TEST(ContentValidatorCases, EachBrokenFileIsRefusedNamingFileAndPlace) {
  const std::string box = R"({"type": "BoxCollider"})";
  auto texts = nlohmann::json::object();
  // Walks every text id, so the base file stays complete when an id is added.
  for (int id = 0; id < engine::kTextIdCount; ++id) {
    const std::string name(engine::Localization::IdName(static_cast<engine::TextId>(id)));
    texts[name] = {{"en", name}, {"fr", name}, {"de", name}, {"it", name}, {"es", name}};
  }
  // A deep copy: erasing from it leaves `texts` whole for the other cases.
  auto gap = texts;
  // "Victory" has to be the name of a real id. Otherwise [] would insert a null here, and erase on
  // a null throws.
  gap["Victory"].erase("de");
  // The values 1e308 in the cases fit a double but not a float, whose largest value is about
  // 3.4e38, so they parse as JSON and fail only on the way into a float.
  const struct {
    const char* what;
    // Paths are relative to the content folder. A path the base content also uses replaces that
    // file.
    std::vector<std::pair<std::string, std::string>> files;
    std::string mention;
  } cases[] = {
      {"a negative box size",
       {{"scenes/A.json", Crate("", R"({"type": "BoxCollider", "fields": {"size": [1, -1, 1]}})")}},
       "A.json: object '/Crate', field 'size': -1 is outside its range at least 0 world units"},
      {"a box size beyond a float",
       {{"scenes/A.json", Crate("", R"({"type": "BoxCollider", "fields": {"size": [1e308, 1, 1]}})")}},
       "A.json: object '/Crate', field 'size': expected a finite number, found 1e+308"},
      {"a flat scale on a collider",
       {{"scenes/A.json", Crate(R"(, "scale": [1, 0, 1])", box)}},
       "A.json: object '/Crate', field 'scale': a part of the scale is 0"},
      {"a negative scale",
       {{"scenes/A.json", Crate(R"(, "scale": [-1, 1, 1])", "")}},
       "A.json: object '/Crate', field 'scale': a part of the scale is below 0"},
      {"a model size beyond a float",
       {{"models/crate.json", R"({"parts": [{"name": "Box", "mesh": "cube", "size": [1, 1e308, 1]}]})"}},
       "models/crate.json: part Model/Box, field size: expected [x, y, z] of numbers a float holds"},
      {"a clip of 1e30 s",
       {{"animators/Crate.json", Animator(R"({"length": 1e30, "tracks": []})")},
        {"scenes/A.json", Crate("", R"({"type": "Animator", "fields": {"controller": "Crate"}})")}},
       "animators/Crate.json: state 'Spin', clip 'Spin': the clip lasts 1e+30 s, more than 600"},
      {"a clip of 20,000 keys",
       {{"animators/Crate.json", Animator(Keys(20000, 0.01f))},
        {"scenes/A.json", Crate("", R"({"type": "Animator", "fields": {"controller": "Crate"}})")}},
       "the clip holds 20000 keys and events, more than 10000"},
      {"an animator of 200,000 keys",
       {{"animators/Crate.json", Animator(Keys(200000, 0.001f))},
        {"scenes/A.json", Crate("", R"({"type": "Animator", "fields": {"controller": "Crate"}})")}},
       "animators/Crate.json: the file is"},
      {"a missing translation",
       {{"localization.json", nlohmann::json{{"texts", gap}}.dump()}},
       "localization.json: id \"Victory\" has no \"de\" text"},
      {"an unknown key of the texts",
       {{"localization.json", nlohmann::json{{"texts", texts}, {"font", 1}}.dump()}},
       "localization.json has an unknown key \"font\""},
      {"a missing prefab",
       {{"scenes/A.json", R"({"objects": [{"name": "Room", "children": [{"prefab": "Ghost", "name": "Ghost 2"}]}]})"}},
       "A.json: object '/Room', field 'prefab': instance 'Ghost 2' uses prefab 'Ghost', which has no file"},
  };
  engine::Log::SetEcho(false);
  // These cases name BoxCollider and Animator, so the game's types must be registered before any
  // scene is read.
  rumble::RegisterAllTypes(engine::TypeRegistry::Get());
  for (const auto& c : cases) {
    coretest::TempContent content;
    std::filesystem::create_directories(content.dir() + "/models");
    std::filesystem::create_directories(content.dir() + "/animators");
    content.Write("build.json", R"({"scenes": ["A"]})");
    content.Scene("A", R"({"objects": []})");
    content.Write("localization.json", nlohmann::json{{"texts", texts}}.dump());
    // Must come after the base files, so that a case's scenes/A.json or localization.json takes
    // the place of the valid one.
    for (const auto& [file, text] : c.files) content.Write(file, text);
    engine::Runtime rt({content.dir(), true});
    const auto errors = rumble::ContentValidator(rt).Run();
    // One matching line is enough; a case may cause further lines without failing.
    const bool named = std::any_of(errors.begin(), errors.end(),
                                   [&](const std::string& e) { return e.find(c.mention) != std::string::npos; });
    EXPECT_TRUE(named) << c.what << ": no line names \"" << c.mention << "\" in\n"
                       << (errors.empty() ? "(no problem)" : errors.front().substr(0, 300));
  }
  engine::Log::SetEcho(true);
}

TEST_F(ContentValidatorTest, AUiElementMayStartZeroWide) {
  content.Write("build.json", R"({"scenes": ["A"]})");
  // A zero in the scale is refused on an object with a BoxCollider, as a case above shows. This
  // object has no component, so the same zero passes.
  content.Scene("A", R"({"objects": [{"name": "Bar", "scale": [0, 1, 1]}]})");
  const auto errors = Run();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ContentValidatorTest, ValuesEqualToWhatTheFieldHoldsAreOneWarningPerFileAndNoProblem) {
  content.Write("build.json", R"({"scenes": ["Arena"]})");
  // fltDelay 1 and intSparks 3 are Fuse's defaults; the override's fltChance 40 is the prefab's.
  content.Prefab("Bomb", R"({"name": "Bomb", "components": [{"type": "Fuse", "fields": {"fltDelay": 1, "fltChance": 40,
                 "intSparks": 3}}]})");
  // Only the first instance repeats the prefab's 40. The second sets 20, which changes something,
  // so the count for Arena.json is 1.
  content.Scene("Arena", R"({"objects": [{"prefab": "Bomb", "overrides": {":Fuse": {"fltChance": 40}}},
                 {"prefab": "Bomb", "name": "Other", "overrides": {":Fuse": {"fltChance": 20}}}]})");
  // Run() of the fixture would drop the validator, and warnings() has to be asked of the same one
  // after its run.
  engine::Runtime rt({content.dir(), true});
  rumble::ContentValidator validator(rt);
  const auto errors = validator.Run();
  EXPECT_TRUE(errors.empty()) << errors.front();
  const auto& warnings = validator.warnings();
  ASSERT_EQ(warnings.size(), 2u);
  // Of Bomb's three values fltChance is not counted, as 40 differs from the default of 10. That
  // leaves 2, the first of them fltDelay.
  EXPECT_EQ(CountMentioning(warnings,
                            "Bomb.json: 2 values equal what the field holds without it (first: object '/', "
                            "field 'fltDelay')"),
            1u);
  EXPECT_EQ(CountMentioning(warnings,
                            "Arena.json: 1 value equals what the field holds without it (first: object "
                            "'/Bomb', field 'fltChance')"),
            1u);
}

TEST_F(ContentValidatorTest, AStatisticsTableNamesItsUnknownKindsAndItsValuesOutOfRange) {
  content.Write("build.json", R"({"scenes": ["Level 1", "Level 2"]})");
  content.Prefab("Trap", R"({"name": "Trap", "components": [{"type": "Fuse"}]})");
  // The delay of 2 is in range, so the misspelt name 'Tarp' is the only thing wrong in this table.
  content.Scene("Level 1",
                R"({"objects": [{"prefab": "Trap"}], "prefabDefaults": {"Tarp": {":Fuse": {"fltDelay": 2}}}})");
  // Here the name is right and the value is not. The expected line names the instance '/Trap' that
  // receives 250, under the level's file.
  content.Scene("Level 2",
                R"({"objects": [{"prefab": "Trap"}], "prefabDefaults": {"Trap": {":Fuse": {"fltChance": 250}}}})");
  const auto errors = Run();
  for (const auto& e : errors) SCOPED_TRACE(e);
  EXPECT_EQ(CountMentioning(errors, "Level 1.json, field 'prefabDefaults': 'Tarp' names a prefab that no instance"),
            1u);
  EXPECT_EQ(CountMentioning(errors, "Level 2.json: object '/Trap', field 'fltChance': 250 is outside its range"), 1u);
}
