// Broken shared content files fail the scene load, naming the file and the entry.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TempContent.h"
#include "engine/data/ContentFiles.h"
#include "engine/data/Localization.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneManager.h"

namespace {

// Builds the 32 layer names: 0 is "Default", 8 "Player", 9 "Enemy" and the rest are empty. The
// collision tests rely on these positions.
nlohmann::json Layers() {
  nlohmann::json layers = nlohmann::json::array();
  for (int i = 0; i < 32; ++i) layers.push_back(i == 0 ? "Default" : i == 8 ? "Player" : i == 9 ? "Enemy" : "");
  return layers;
}

// Gives each id a text in all five languages, its own name serving as the text, so a test that
// spoils one entry gets only the problems it caused.
nlohmann::json FullTexts() {
  nlohmann::json texts = nlohmann::json::object();
  for (int id = 0; id < engine::kTextIdCount; ++id) {
    const std::string name(engine::Localization::IdName(static_cast<engine::TextId>(id)));
    texts[name] = {{"en", name}, {"fr", name}, {"de", name}, {"it", name}, {"es", name}};
  }
  return texts;
}

// Starts each test from one loadable scene and a complete texts file; a test then overwrites the
// file it is about.
struct ContentFilesTest : ::testing::Test {
  coretest::TempContent content;
  void SetUp() override {
    engine::Log::SetEcho(false);
    content.Scene("S", R"({"objects": [{"name": "A"}]})");
    content.Write("localization.json", nlohmann::json{{"texts", FullTexts()}}.dump());
  }
  void TearDown() override { engine::Log::SetEcho(true); }
  // Makes a new runtime on each call, so files rewritten since the last call are read afresh.
  // Returns the load error, or an empty string on success.
  std::string Load() {
    engine::Runtime rt({content.dir(), true});
    rt.sceneManager().SetBuildList({"S"});
    return rt.sceneManager().LoadNow("S");
  }
};

}  // namespace

TEST_F(ContentFilesTest, SoundFilesLetTheSceneLoad) {
  // Pairs may use names or indices, and [8, 8] pairs a layer with itself.
  content.Write("physics.json",
                nlohmann::json{{"layers", Layers()},
                               {"collision", {{"ignore", nlohmann::json::parse(R"([["Player", "Enemy"], [8, 8]])")}}}}
                    .dump());
  EXPECT_TRUE(engine::ContentFiles::Problems(content.dir()).empty());
  EXPECT_EQ(Load(), "");
}

TEST_F(ContentFilesTest, ABadCollisionPairFailsTheLoadNamingTheEntry) {
  // Each case holds an ignore list and the fragment its error must quote: an index one past the
  // last layer (31), a negative index, an unknown name, the empty name that unnamed layers carry,
  // and a pair with one member.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"([["Player", 32]])", "32"},   {R"([[-1, "Enemy"]])", "-1"},  {R"([["Player", "Sky"]])", "\"Sky\""},
      {R"([["Player", ""]])", "\"\""}, {R"([["Player"]])", "a pair"},
  };
  for (const auto& [pairs, mention] : cases) {
    const auto ignore = nlohmann::json::parse(pairs);
    content.Write("physics.json", nlohmann::json{{"layers", Layers()}, {"collision", {{"ignore", ignore}}}}.dump());
    const std::string error = Load();
    // Each list holds a single pair, so the bad entry is always at index 0.
    EXPECT_NE(error.find("physics.json: collision.ignore[0]"), std::string::npos) << ignore.dump() << ": " << error;
    EXPECT_NE(error.find(mention), std::string::npos) << ignore.dump() << ": " << error;
  }
}

// The validator fails on a gap in the texts; the game shows English in its place, says so in one
// error line and loads every scene.
TEST_F(ContentFilesTest, AMissingTranslationIsAProblemButTheGamePlaysOnInEnglish) {
  auto texts = FullTexts();
  texts["Victory"] = {{"en", "Won"}, {"fr", "Gagné"}, {"it", "Vinto"}, {"es", "Ganado"}};
  // An empty text counts as missing, just like Victory's absent "de" above, which makes two
  // problems.
  texts["Pause"]["it"] = "";
  content.Write("localization.json", nlohmann::json{{"texts", texts}}.dump());
  const auto problems = engine::ContentFiles::Problems(content.dir());
  ASSERT_EQ(problems.size(), 2u);
  // Victory comes before Pause, so the order is not the alphabetical one in which nlohmann::json
  // writes the keys.
  EXPECT_NE(problems[0].find("localization.json: id \"Victory\" has no \"de\" text; showing English"),
            std::string::npos)
      << problems[0];
  EXPECT_NE(problems[1].find("id \"Pause\" has no \"it\" text"), std::string::npos) << problems[1];

  std::vector<std::string> errors;
  // Subscribed before the runtime exists, so an error logged while it starts is counted too. The
  // callback refers to the local vector, hence the Unsubscribe before the test ends.
  const auto listener = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error) errors.push_back(m);
  });
  engine::Runtime rt({content.dir(), true});
  rt.sceneManager().SetBuildList({"S"});
  // The language belongs to the current runtime, so this has to follow its construction.
  engine::Localization::SetLanguage(engine::SystemLanguage::German);
  EXPECT_EQ(rt.sceneManager().LoadNow("S"), "");
  EXPECT_EQ(engine::Localization::Get(engine::TextId::Victory), "Won");
  EXPECT_EQ(rt.sceneManager().LoadNow("S"), "") << "the next scene loads too";
  engine::Log::Unsubscribe(listener);
  // Still one line after two loads: the gaps are reported once, not once per scene.
  ASSERT_EQ(errors.size(), 1u);
  // Two gaps: the first is quoted and the other is counted as "1 more".
  EXPECT_NE(errors[0].find("\"Victory\" has no \"de\" text; showing English (and 1 more)"), std::string::npos)
      << errors[0];
}

TEST_F(ContentFilesTest, UnknownKeysOfTheTextsFileAreProblems) {
  auto texts = FullTexts();
  texts["Stage"]["pt"] = "Fase";
  content.Write("localization.json", nlohmann::json{{"texts", texts}, {"fonts", "serif"}}.dump());
  const auto problems = engine::ContentFiles::Problems(content.dir());
  ASSERT_EQ(problems.size(), 2u);
  // The unknown top-level key is reported ahead of the problems inside the texts, although "Stage"
  // was spoiled first.
  EXPECT_NE(problems[0].find("localization.json has an unknown key \"fonts\""), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("id \"Stage\" has a text in \"pt\", which is no offered language"), std::string::npos)
      << problems[1];
}

TEST_F(ContentFilesTest, AbsentFilesAreLeftToTheirReaders) {
  // remove returns false instead of throwing when there is no such file, so it does not matter
  // whether the fixture wrote one.
  std::filesystem::remove(content.dir() + "/physics.json");
  std::filesystem::remove(content.dir() + "/localization.json");
  EXPECT_TRUE(engine::ContentFiles::Problems(content.dir()).empty());
  EXPECT_EQ(Load(), "");
}

TEST_F(ContentFilesTest, ADeepPhysicsFileIsRefusedNamingItsLineAndFailsTheLoad) {
  const std::string deep = std::string(60000, '[') + std::string(60000, ']');
  content.Write("physics.json", "{\"layers\": " + Layers().dump() + ",\n\"collision\": {\"ignore\": " + deep + "}}");
  const auto problems = engine::ContentFiles::Problems(content.dir());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("physics.json:2: the values are nested deeper than 64"), std::string::npos) << problems[0];
  EXPECT_NE(Load().find("physics.json:2:"), std::string::npos);
}

TEST_F(ContentFilesTest, AFileOverTheSizeLimitIsRefusedByName) {
  // Valid JSON padded past the limit: refused for its size, not its text.
  const std::string padding(engine::SceneLoader::kMaxFileBytes, ' ');
  const std::pair<std::string, std::string> files[] = {
      {"physics.json", "{\"layers\": " + Layers().dump() + padding + "}"},
      {"localization.json", nlohmann::json{{"texts", FullTexts()}}.dump() + padding},
  };
  for (const auto& [file, text] : files) {
    // Both files are made sound again before one is replaced; otherwise the oversized physics.json
    // of the first round would still be there in the second.
    content.Write("physics.json", nlohmann::json{{"layers", Layers()}}.dump());
    content.Write("localization.json", nlohmann::json{{"texts", FullTexts()}}.dump());
    content.Write(file, text);
    const auto problems = engine::ContentFiles::Problems(content.dir());
    ASSERT_FALSE(problems.empty()) << file;
    EXPECT_NE(problems[0].find(file + ": the file is"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("more than the " + std::to_string(engine::SceneLoader::kMaxFileBytes)),
              std::string::npos)
        << problems[0];
  }
}

TEST_F(ContentFilesTest, ABadPairIsQuotedShort) {
  nlohmann::json pair = nlohmann::json::array();
  for (int i = 0; i < 20000; ++i) pair.push_back(i);
  // The braces around pair make a list of one entry, so the 20,000 numbers count as one bad pair
  // and give one problem.
  content.Write("physics.json", nlohmann::json{{"layers", Layers()}, {"collision", {{"ignore", {pair}}}}}.dump());
  const auto problems = engine::ContentFiles::Problems(content.dir());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("found [0, 1, 2"), std::string::npos) << problems[0].substr(0, 200);
  // The whole pair would take over 100,000 characters, so a message this short proves that the
  // value was cut.
  EXPECT_LT(problems[0].size(), 200u) << problems[0].substr(0, 300);
}
