// Everything a player reads is in their language: a text written in a scene or prefab is a text
// id (LocalizedLabel), a caption in the five languages (CaptionModule), or a number or symbol.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/data/SceneLoader.h"

namespace {

using json = nlohmann::json;

// Words that read the same in every language: the game's name, the combo ranks' letters, the
// pause button's bars.
const std::set<std::string> kSameInEveryLanguage = {"RUMBLE ROOMS", "D", "C", "B", "A", "S", "SS", "SSS", "II"};

// The renderer's sampler shows the five languages side by side on purpose; no player reaches it.
const std::set<std::string> kNotForPlayers = {"scenes/Showcase.json"};

bool HasLetter(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) return true;  // an accented letter, or a word of another script
    // "x12" is a count, the x a times sign.
    const bool times = c == 'x' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (std::isalpha(c) && !times) return true;
  }
  return false;
}

bool Readable(const json& text) {
  return text.is_string() && HasLetter(text.get<std::string>()) && !kSameInEveryLanguage.count(text.get<std::string>());
}

bool Localizes(const json& components) {
  for (const json& c : components)
    if (c.value("type", "") == "LocalizedLabel" || c.value("type", "") == "CaptionModule") return true;
  return false;
}

// "FILE PATH: 'TEXT'" for every readable text of `object` and its children that is not localized.
void Walk(const std::string& file, const json& object, const std::string& parent, std::vector<std::string>& out) {
  if (!object.is_object()) return;
  const std::string path = parent + "/" + object.value("name", object.value("prefab", std::string("?")));
  const json components = object.value("components", json::array());
  for (const json& c : components) {
    const json fields = c.value("fields", json::object());
    if (auto text = fields.find("text"); text != fields.end() && Readable(*text) && !Localizes(components))
      out.push_back(file + " " + path + ": '" + text->get<std::string>() + "'");
  }
  // An instance may write a text into one of its prefab's labels.
  const json overrides = object.value("overrides", json::object());
  for (const auto& [target, fields] : overrides.items()) {
    if (auto text = fields.find("text"); fields.is_object() && text != fields.end() && Readable(*text))
      out.push_back(file + " " + path + "/" + target + ": '" + text->get<std::string>() + "'");
    const json children = fields.is_object() ? fields.value("children", json::array()) : json::array();
    for (const json& child : children) Walk(file, child, path + "/" + target, out);
  }
  for (const char* key : {"objects", "children"}) {
    const json children = object.value(key, json::array());
    for (const json& child : children) Walk(file, child, path, out);
  }
}

std::vector<std::string> Unlocalized(const std::string& file, const json& content) {
  std::vector<std::string> out;
  Walk(file, content, "", out);
  return out;
}

TEST(ScreenTextLocalized, FindsTextsThatStayInOneLanguage) {
  struct Case {
    const char* content;
    std::vector<std::string> found;
  };
  const std::vector<Case> cases = {
      {R"({"name": "Hint", "components": [{"type": "Label", "fields": {"text": "Tap to start"}}]})",
       {"f /Hint: 'Tap to start'"}},
      {R"({"name": "Hint", "components": [{"type": "Label", "fields": {"text": "x"}},
           {"type": "LocalizedLabel", "fields": {"textId": "TapToStart"}}]})",
       {}},
      {R"({"name": "Row", "components": [{"type": "Label", "fields": {"text": "Mute"}},
           {"type": "CaptionModule", "fields": {"en": "Mute", "fr": "Couper le son"}}]})",
       {}},
      {R"({"name": "Gems", "components": [{"type": "Label", "fields": {"text": "x12 1 200 / 3:05 +10%"}}]})", {}},
      {R"({"name": "Rank", "components": [{"type": "Label", "fields": {"text": "SSS"}}]})", {}},
      {R"({"objects": [{"name": "Hud", "children": [{"name": "Spin",
           "components": [{"type": "Label", "fields": {"text": "SPIN"}}]}]}]})",
       {"f /?/Hud/Spin: 'SPIN'"}},
      {R"({"name": "Wheel", "prefab": "Wheel", "overrides": {"Turn/Label:Label": {"text": "Été"}}})",
       {"f /Wheel/Turn/Label:Label: 'Été'"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Unlocalized("f", json::parse(c.content)), c.found) << c.content;
}

TEST(ScreenTextLocalized, EverySceneAndPrefabSpeaksThePlayersLanguage) {
  engine::Runtime rt;
  std::size_t files = 0;
  for (const char* folder : {"scenes", "prefabs"})
    for (const auto& entry : std::filesystem::directory_iterator(rt.contentDir() + "/" + folder)) {
      const std::string file = std::string(folder) + "/" + entry.path().filename().string();
      if (entry.path().extension() != ".json" || kNotForPlayers.count(file)) continue;
      ++files;
      for (const std::string& text : Unlocalized(file, engine::SceneLoader::ReadContentFile(entry.path().string())))
        ADD_FAILURE() << text << " shows in English in every language; give it a text id";
    }
  ASSERT_GT(files, 10u) << "the content folder was not found at " << rt.contentDir();
}

}  // namespace
