// The validator over a whole small content folder: each problem once, with where it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "ContentValidator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TempContent.h"
#include "engine/core/TypeRegistry.h"

namespace validatorfixture {

class Fuse : public engine::Component {
  RUMBLE_TYPE(Fuse, engine::Component)

 public:
  float fltDelay = 1.f;    // seconds
  float fltChance = 10.f;  // percent
  int intSparks = 3;
};
void Fuse::Bind(engine::Binder<Fuse>& b) {
  b.Field(BIND(fltDelay)).Unit(engine::FieldUnit::Seconds).Min(0);
  b.Field(BIND(fltChance)).Unit(engine::FieldUnit::Percent).Range(0, 100);
  b.Field(BIND(intSparks)).Unit(engine::FieldUnit::Count).Min(0);
}

}  // namespace validatorfixture

namespace {

struct ContentValidatorTest : ::testing::Test {
  coretest::TempContent content;
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::TypeRegistry::Get().Register<validatorfixture::Fuse>();
  }
  void TearDown() override { engine::Log::SetEcho(true); }
  std::vector<std::string> Run() {
    engine::Runtime rt({content.dir(), true});
    return rumble::ContentValidator(rt).Run();
  }
  static std::size_t CountMentioning(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
};

}  // namespace

TEST_F(ContentValidatorTest, SoundContentPasses) {
  content.Write("build.json", R"({"scenes": ["Arena"]})");
  content.Prefab("Bomb",
                 R"({"name": "Bomb", "components": [{"type": "Fuse", "fields": {"fltDelay": 0, "fltChance": 100}}]})");
  content.Scene("Arena", R"({"objects": [{"prefab": "Bomb"}, {"prefab": "Bomb", "name": "Second"}]})");
  const auto errors = Run();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ContentValidatorTest, EachProblemIsReportedOnceWithItsFileObjectFieldValueAndRange) {
  content.Write("build.json", R"({"scenes": ["Arena", "Level 1", "Level 2"]})");
  // The prefab is doubtful once; three files meet it.
  content.Prefab("Bomb", R"({"name": "Bomb", "components": [{"type": "Fuse", "fields": {"fltDelay": -3}}]})");
  content.Prefab("Trap", R"({"name": "Trap", "components": [{"type": "Fuse"}]})");
  content.Scene("Arena", R"({"objects": [{"prefab": "Bomb"}, {"prefab": "Trap", "overrides": {":Fuse": {"fltChance": 250}}}]})");
  content.Scene("Level 1", R"({"objects": [{"prefab": "Bomb"}]})");
  content.Scene("Level 2", R"({"objects": [{"prefab": "Trap", "overrides": {":Fuse": {"intSparks": -1}}}]})");
  const auto errors = Run();
  for (const auto& e : errors) SCOPED_TRACE(e);
  EXPECT_EQ(CountMentioning(errors, "Bomb.json: object '/', field 'fltDelay': -3 is outside its range at least 0 seconds"), 1u);
  EXPECT_EQ(CountMentioning(errors, "Arena.json: object '/Trap', field 'fltChance': 250 is outside its range 0 to 100 percent"), 1u);
  EXPECT_EQ(CountMentioning(errors, "Level 2.json: object '/Trap', field 'intSparks': -1 is outside its range at least 0 count"), 1u);
  EXPECT_EQ(CountMentioning(errors, "Level 1.json: a level holds exactly one LevelManager"), 1u)
      << "a level that loads is held to the level rules";
  EXPECT_EQ(CountMentioning(errors, "Level 2.json: a level holds"), 0u) << "a level that fails to load is not";
  EXPECT_EQ(CountMentioning(errors, "Arena.json: a level holds"), 0u) << "the arena is not a level";
  EXPECT_EQ(std::set<std::string>(errors.begin(), errors.end()).size(), errors.size()) << "no line twice";
}

TEST_F(ContentValidatorTest, BrokenSharedFilesAreReportedOnce) {
  content.Write("build.json", R"({"scenes": ["A", "B"]})");
  content.Scene("A", R"({"objects": []})");
  content.Scene("B", R"({"objects": []})");
  nlohmann::json layers = nlohmann::json::array();
  for (int i = 0; i < 32; ++i) layers.push_back(i == 0 ? "Default" : "");
  content.Write(
      "physics.json",
      nlohmann::json{{"layers", layers}, {"collision", {{"ignore", nlohmann::json::parse("[[0, 40]]")}}}}.dump());
  const auto errors = Run();
  EXPECT_EQ(CountMentioning(errors, "physics.json: collision.ignore[0]: 40"), 1u)
      << (errors.empty() ? "" : errors.front());
}

TEST_F(ContentValidatorTest, AStatisticsTableNamesItsUnknownKindsAndItsValuesOutOfRange) {
  content.Write("build.json", R"({"scenes": ["Level 1", "Level 2"]})");
  content.Prefab("Trap", R"({"name": "Trap", "components": [{"type": "Fuse"}]})");
  content.Scene("Level 1", R"({"objects": [{"prefab": "Trap"}], "prefabDefaults": {"Tarp": {":Fuse": {"fltDelay": 2}}}})");
  content.Scene("Level 2", R"({"objects": [{"prefab": "Trap"}], "prefabDefaults": {"Trap": {":Fuse": {"fltChance": 250}}}})");
  const auto errors = Run();
  for (const auto& e : errors) SCOPED_TRACE(e);
  EXPECT_EQ(CountMentioning(errors, "Level 1.json, field 'prefabDefaults': 'Tarp' names a prefab that no instance"), 1u);
  EXPECT_EQ(CountMentioning(errors, "Level 2.json: object '/Trap', field 'fltChance': 250 is outside its range"), 1u);
}
