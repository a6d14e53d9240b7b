/*
 * Checks the physics and localization files of a content folder and describes what is wrong with
 * them as lines of text. Problems looks at both files and returns the list, while Check looks at
 * the physics file alone and throws, which stops a scene load before it builds anything. The
 * checks share one list and go on past a bad entry where they can, so one run names many faults.
 * In both paths an absent file is no problem.
 */
#include "engine/data/ContentFiles.h"

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "LocalizationTable.h"
#include "engine/data/JsonText.h"
#include "engine/data/SceneLoader.h"

namespace engine {

namespace {
using json = nlohmann::json;

// A layer of a collision pair: a name of the file's own table or a number 0..31.
bool KnownLayer(const json& entry, const std::array<std::string, 32>& names) {
  // The value is read as long long before the range test, so 4294967296 is refused instead of
  // being narrowed to 0. A number written as 3.0 is no integer to the parser and is refused
  // further down.
  if (entry.is_number_integer()) {
    const auto layer = entry.get<long long>();
    return layer >= 0 && layer < 32;
  }
  // An empty name has to be refused before the search, because unnamed slots of the table are
  // empty and would match it.
  if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) return false;
  for (const auto& n : names)
    if (n == entry.get_ref<const std::string&>()) return true;
  return false;
}

// The result has 32 entries whatever the file holds, with an empty name where an entry was bad. If
// the whole list is unusable, each name in the collision pairs is then reported as unknown, while
// numbers from 0 to 31 still pass.
std::array<std::string, 32> LayerNames(const std::string& file, const json& doc, std::vector<std::string>& problems) {
  std::array<std::string, 32> names{};
  const auto layers = doc.find("layers");
  if (layers == doc.end() || !layers->is_array() || layers->size() != 32) {
    problems.push_back(file + ": \"layers\" must list 32 names");
    return names;
  }
  for (std::size_t i = 0; i < 32; ++i) {
    if ((*layers)[i].is_string())
      names[i] = (*layers)[i].get<std::string>();
    else
      problems.push_back(file + ": layer " + std::to_string(i) + " is not a string");
  }
  return names;
}
}  // namespace

void ContentFiles::CheckPhysics(const std::string& file, std::vector<std::string>& problems) {
  json doc;
  try {
    doc = SceneLoader::ReadJsonFile(file);
  } catch (const LoadError& e) {
    // The message already names the file, and without a document there is nothing more to check.
    problems.push_back(e.what());
    return;
  }
  if (!doc.is_object()) {
    problems.push_back(file + ": expected {\"layers\": [...], \"collision\": {...}}");
    return;
  }
  const auto names = LayerNames(file, doc, problems);
  const auto collision = doc.find("collision");
  // A file without "collision" is complete.
  if (collision == doc.end()) return;
  // The end iterator stands for "no ignore list" as well as for a "collision" that is no object.
  // The next test tells the two apart.
  const auto ignore = collision->is_object() ? collision->find("ignore") : collision->end();
  if (!collision->is_object() || (ignore != collision->end() && !ignore->is_array())) {
    problems.push_back(file + ": \"collision\" must be {\"ignore\": [[layerA, layerB], ...]}");
    return;
  }
  if (ignore == collision->end()) return;
  for (std::size_t i = 0; i < ignore->size(); ++i) {
    const json& pair = (*ignore)[i];
    const std::string where = file + ": collision.ignore[" + std::to_string(i) + "]";
    if (!pair.is_array() || pair.size() != 2) {
      problems.push_back(where + ": expected a pair [layerA, layerB], found " + JsonText::Excerpt(pair));
      // Later pairs are still checked, and the index in `where` tells them apart, for example
      // collision.ignore[2].
      continue;
    }
    for (const json& layer : pair)
      if (!KnownLayer(layer, names))
        problems.push_back(where + ": " + JsonText::Excerpt(layer) +
                           " is not a layer (a name of \"layers\" or 0 to 31)");
  }
}

void ContentFiles::CheckLocalization(const std::string& file, std::vector<std::string>& problems) {
  LocalizationTable table;
  // Passing the list makes the table report every problem instead of logging the first. The table
  // itself is thrown away, and the list says all that the returned flag would.
  table.Load(file, &problems);
}

std::vector<std::string> ContentFiles::Problems(const std::string& contentDir) {
  std::vector<std::string> problems;
  const std::string physics = contentDir + "/physics.json";
  const std::string localization = contentDir + "/localization.json";
  if (std::filesystem::exists(physics)) CheckPhysics(physics, problems);
  if (std::filesystem::exists(localization)) CheckLocalization(localization, problems);
  return problems;
}

// A gap in the texts is no reason to refuse a scene: the table shows English in its place and says
// so once when it loads. A broken collision table is.
void ContentFiles::Check(const std::string& contentDir) {
  std::vector<std::string> problems;
  const std::string physics = contentDir + "/physics.json";
  if (std::filesystem::exists(physics)) CheckPhysics(physics, problems);
  if (problems.empty()) return;
  std::string all;
  for (const auto& p : problems) all += (all.empty() ? "" : "\n") + p;
  throw LoadError(all);
}

}  // namespace engine
