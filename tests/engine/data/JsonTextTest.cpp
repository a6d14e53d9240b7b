// Content text that nests too deep is refused by name and line before anything recurses into it,
// and an error quotes only a short excerpt of whatever value it is about.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TempContent.h"
#include "engine/data/JsonText.h"
#include "engine/data/SceneLoader.h"

namespace {

std::string Nested(std::size_t depth, const std::string& inner = "") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

struct JsonTextLoaderTest : ::testing::Test {
  coretest::TempContent content;
  std::unique_ptr<engine::Runtime> rt;
  void SetUp() override {
    engine::Log::SetEcho(false);
    rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{content.dir(), true});
  }
  void TearDown() override {
    rt.reset();
    engine::Log::SetEcho(true);
  }
  // The loader's error for a scene text, or "" when it built.
  std::string LoadText(const std::string& text) {
    engine::Scene& scene = rt->CreateScene("S", -1);
    std::string error;
    try {
      engine::SceneLoader::LoadSceneText(*rt, text, "level.json", scene);
    } catch (const engine::LoadError& e) {
      error = e.what();
    }
    rt->DestroyScene(scene);
    return error;
  }
};

}  // namespace

TEST_F(JsonTextLoaderTest, ADeepValueIsRefusedNamingTheFileAndLine) {
  const struct {
    std::string text;
    std::string where;
  } cases[] = {
      // 60,000 brackets in place of one value: 120 KB, well under the size limit.
      {"{\"objects\": [\n{\"name\": \"A\",\n \"position\": " + Nested(60000) + "}]}", "level.json:3:"},
      {"{\"objects\": [" + std::string(70, '{') + "\n" + std::string(70, '}') + "]}", "level.json:1:"},
      {"\n\n\n\n" + Nested(65), "level.json:5:"},
  };
  for (const auto& c : cases) {
    const std::string error = LoadText(c.text);
    EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.where << ": " << error.substr(0, 200);
    EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error.substr(0, 200);
  }
}

TEST_F(JsonTextLoaderTest, TheDepthLimitCountsOnlyBracketsOutsideStrings) {
  // 64 levels are allowed; brackets inside a string, after an escaped quote too, are text.
  EXPECT_EQ(engine::JsonText::LineTooDeep(Nested(64)), 0u);
  EXPECT_EQ(engine::JsonText::LineTooDeep(Nested(65)), 1u);
  const std::string name = "\\\"" + std::string(200, '[') + "\\\\";
  EXPECT_EQ(LoadText(R"({"objects": [{"name": ")" + name + R"("}]})"), "");
  EXPECT_EQ(engine::JsonText::Parse("[[1]]", "x").dump(), "[[1]]");
}

TEST_F(JsonTextLoaderTest, ADeepSceneFileIsRefusedBeforeItIsBuilt) {
  content.Scene("Deep", "{\"objects\": [{\"name\": \"A\", \"scale\": " + Nested(60000) + "}]}");
  engine::Scene& scene = rt->CreateScene("Deep", -1);
  try {
    engine::SceneLoader::BuildSceneFile(*rt, content.dir() + "/scenes/Deep.json", scene);
    ADD_FAILURE() << "a 60,000 deep value was built";
  } catch (const engine::LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("Deep.json:1: the values are nested deeper than 64"), std::string::npos)
        << std::string(e.what()).substr(0, 200);
  }
  rt->DestroyScene(scene);
}

TEST(JsonTextExcerpt, ShowsAtMostSixtyCharactersOfAnyValue) {
  nlohmann::json wide = nlohmann::json::array();
  for (int i = 0; i < 100000; ++i) wide.push_back(i);
  nlohmann::json keyed = nlohmann::json::object();
  keyed[std::string(5000, 'k')] = std::string(1 << 20, 'v');
  // A cut through a two-byte character must not make the excerpt throw.
  const nlohmann::json accents = std::string(200, 'a') + "\xc3\xa9\xc3\xa9\xc3\xa9";
  for (const nlohmann::json* value : std::initializer_list<const nlohmann::json*>{&wide, &keyed, &accents}) {
    const std::string shown = engine::JsonText::Excerpt(*value);
    EXPECT_LE(shown.size(), 60u) << shown;
    EXPECT_EQ(shown.substr(shown.size() - 3), "...") << shown;
  }
  EXPECT_EQ(engine::JsonText::Excerpt(wide).substr(0, 8), "[0, 1, 2");
  EXPECT_EQ(engine::JsonText::Excerpt(nlohmann::json::parse(R"({"a": [1, 2]})")), R"({"a": [1, 2]})");
  // The cut backs off to the start of a character.
  EXPECT_EQ(engine::JsonText::Excerpt(std::string(55, 'x') + "\xc3\xa9\xc3\xa9"), "\"" + std::string(55, 'x') + "...");
}

TEST_F(JsonTextLoaderTest, AWrongValueIsQuotedShortInTheError) {
  std::string numbers;
  for (int i = 0; i < 50000; ++i) numbers += (i ? "," : "") + std::to_string(i);
  const std::string error = LoadText(R"({"objects": [{"name": [)" + numbers + "]}]}");
  EXPECT_NE(error.find("expected a string, found [0, 1, 2"), std::string::npos) << error.substr(0, 200);
  EXPECT_LT(error.size(), 200u) << error.substr(0, 300);
}
