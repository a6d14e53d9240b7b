// Content is written once: an object tree of any size that two places write out in full (a panel,
// a pickup, an enemy's bar) belongs in a prefab that both place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/data/SceneLoader.h"

namespace {

using json = nlohmann::json;

// Trees this long (in lines of two-space JSON) are worth a prefab when they repeat.
constexpr std::size_t kLongTree = 100;

struct Place {
  std::string file;
  std::string path;
};

// Every object tree of at least minLines lines, keyed by its text without the root's name and
// position (a copy put elsewhere under another name is still a copy); each place remembers whether
// its parent's tree repeats too, so only the largest repeat is named.
class RepeatedTrees {
 public:
  explicit RepeatedTrees(std::size_t minLines) : minLines_(minLines) {}

  void AddFile(const std::string& file, const json& doc) {
    if (doc.contains("objects"))
      for (const json& o : doc["objects"]) Add(file, o, "", nullptr);
    else
      Add(file, doc, "", nullptr);
  }

  // One line per tree written out more than once: its length and every place that writes it.
  std::vector<std::string> Repeats() const {
    std::vector<std::string> out;
    for (const auto& [key, found] : trees_) {
      if (found.places.size() < 2) continue;
      bool insideRepeat = true;
      for (const auto* parent : found.parents) insideRepeat = insideRepeat && parent && Repeats(*parent);
      if (insideRepeat) continue;
      std::string line =
          std::to_string(found.lines) + " lines written out " + std::to_string(found.places.size()) + " times:";
      for (const Place& p : found.places) line += " " + p.file + " " + p.path + ";";
      out.push_back(line);
    }
    return out;
  }

 private:
  struct Found {
    std::size_t lines = 0;
    std::vector<Place> places;
    std::vector<const std::string*> parents;  // the key of each place's parent tree, if it was long
  };

  bool Repeats(const std::string& key) const {
    auto it = trees_.find(key);
    return it != trees_.end() && it->second.places.size() >= 2;
  }

  void Add(const std::string& file, const json& object, const std::string& parentPath, const std::string* parentKey) {
    if (!object.is_object()) return;
    const std::string path = parentPath + "/" + object.value("name", object.value("prefab", std::string("?")));
    json body = object;
    body.erase("name");
    body.erase("position");
    const std::string text = object.dump(2);
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    const std::string* key = nullptr;
    if (lines >= minLines_) {
      auto [it, fresh] = trees_.try_emplace(body.dump());
      it->second.lines = lines;
      it->second.places.push_back({file, path});
      it->second.parents.push_back(parentKey);
      key = &it->first;
    }
    if (auto children = object.find("children"); children != object.end() && children->is_array())
      for (const json& child : *children) Add(file, child, path, key);
    // An instance's override of one of its objects may add children there.
    if (auto overrides = object.find("overrides"); overrides != object.end() && overrides->is_object())
      for (auto o = overrides->begin(); o != overrides->end(); ++o)
        if (auto children = o->find("children"); o->is_object() && children != o->end() && children->is_array())
          for (const json& child : *children) Add(file, child, path + "/" + o.key(), key);
  }

  std::size_t minLines_;
  std::map<std::string, Found> trees_;
};

// A tree of n lit lamps, each a few lines long.
json Lamps(int n) {
  json children = json::array();
  for (int i = 0; i < n; ++i)
    children.push_back(
        {{"name", "Lamp " + std::to_string(i)}, {"components", {{{"type", "Light"}, {"fields", {{"intensity", i}}}}}}});
  return {{"name", "Lamps"}, {"children", children}};
}

}  // namespace

TEST(RepeatedTrees, NamesTheLargestTreeThatTwoFilesWriteOutInFull) {
  RepeatedTrees trees(10);  // each lamp is long enough to count, and repeats with its panel
  json panel = Lamps(8);
  json moved = panel;
  moved["name"] = "Lights";
  moved["position"] = {0, 2, 0};
  trees.AddFile("Home.json", {{"objects", {{{"name", "Canvas"}, {"children", {panel}}}}}});
  // The copy is added by an override to an object of an instance.
  trees.AddFile("Hud.json",
                {{"name", "Hud"}, {"prefab", "Base"}, {"overrides", {{"Canvas", {{"children", {moved}}}}}}});
  const auto repeats = trees.Repeats();
  ASSERT_EQ(repeats.size(), 1u) << "the lamps inside the repeated panel are not named on their own";
  EXPECT_NE(repeats[0].find("Home.json /Canvas/Lamps;"), std::string::npos) << repeats[0];
  EXPECT_NE(repeats[0].find("Hud.json /Hud/Canvas/Lights;"), std::string::npos) << repeats[0];
}

TEST(RepeatedTrees, ShortTreesAndTreesThatDifferInOneValueAreNotRepeats) {
  RepeatedTrees trees(20);
  json changed = Lamps(8);
  changed["children"][3]["components"][0]["fields"]["intensity"] = 99;
  trees.AddFile("A.json", Lamps(8));
  trees.AddFile("B.json", changed);
  trees.AddFile("C.json", Lamps(1));
  trees.AddFile("D.json", Lamps(1));
  EXPECT_EQ(trees.Repeats(), std::vector<std::string>{});
}

TEST(ContentWrittenOnce, NoLongObjectTreeIsWrittenOutTwice) {
  engine::Runtime rt;
  RepeatedTrees trees(kLongTree);
  std::size_t files = 0;
  for (const char* folder : {"scenes", "prefabs"})
    for (const auto& entry : std::filesystem::directory_iterator(rt.contentDir() + "/" + folder)) {
      if (entry.path().extension() != ".json") continue;
      trees.AddFile(std::string(folder) + "/" + entry.path().filename().string(),
                    engine::SceneLoader::ReadContentFile(entry.path().string()));
      ++files;
    }
  ASSERT_GT(files, 10u) << "the content folder was not found at " << rt.contentDir();
  for (const std::string& repeat : trees.Repeats())
    ADD_FAILURE() << repeat << " make it a prefab that each place instances with its own overrides";
}
