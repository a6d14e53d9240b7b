/*
 * Fills a table of texts by language and id from a JSON file and describes every gap it finds.
 * Load decides where problems go, Read compares the file's keys with the known ids in both
 * directions, and ReadEntry fills one id in all languages. Each slot is first set to the id's
 * name, so whatever goes wrong later, there is something to show.
 */
#include "LocalizationTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/data/SceneLoader.h"

namespace engine {

namespace {
// A key of the file as an error shows it: quoted, and cut short however long it is.
std::string Quoted(const std::string& key) { return JsonText::Excerpt(nlohmann::json(key)); }
}  // namespace

// Gives a table that was never loaded its id names to show.
LocalizationTable::LocalizationTable() { FillWithIdNames(); }

int LocalizationTable::IndexOf(SystemLanguage language) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (kLanguages[static_cast<std::size_t>(i)] == language) return i;
  return -1;
}

// Neither argument is checked, so the language must be an index from IndexOf that is not -1 and
// the id must be in range. The reference points into the table, and the next Load changes the text
// behind it.
const std::string& LocalizationTable::Text(int language, TextId id) const {
  return texts_[static_cast<std::size_t>(language)][static_cast<std::size_t>(id)];
}

// Runs at the start of each Read too, so no text of a previous file survives into the new one.
void LocalizationTable::FillWithIdNames() {
  for (auto& texts : texts_)
    for (int id = 0; id < kTextIdCount; ++id)
      texts[static_cast<std::size_t>(id)] = std::string(Localization::IdName(static_cast<TextId>(id)));
}

// Works only during Load, the one time problems_ is set.
void LocalizationTable::Report(const std::string& problem) { problems_->push_back(problem); }

// The game says once what the file lacks, in one line; the validator gets every problem.
bool LocalizationTable::Load(const std::string& file, std::vector<std::string>* problems) {
  std::vector<std::string> found;
  problems_ = problems ? problems : &found;
  const bool complete = Read(file);
  // The pointer may refer to the local list above, so it must not outlive this call.
  problems_ = nullptr;
  // Three problems without a caller's list give the first one followed by "(and 2 more)".
  if (!problems && !found.empty())
    Log::Error(found.front() + (found.size() > 1 ? " (and " + std::to_string(found.size() - 1) + " more)" : ""));
  return complete;
}

bool LocalizationTable::Read(const std::string& file) {
  FillWithIdNames();
  nlohmann::json doc;
  try {
    doc = SceneLoader::ReadJsonFile(file);
  } catch (const std::exception& e) {
    Report(std::string("Localization: ") + e.what() + "; showing id names");
    return false;
  }
  // The end iterator also stands for a document that is no object, so one test covers both cases.
  const auto texts = doc.is_object() ? doc.find("texts") : doc.end();
  if (texts == doc.end() || !texts->is_object()) {
    Report("Localization: " + file + " has no \"texts\" object; showing id names");
    return false;
  }
  bool complete = true;
  for (const auto& [key, value] : doc.items()) {
    if (key == "texts") continue;
    Report("Localization: " + file + " has an unknown key " + Quoted(key) + " (it holds only \"texts\")");
    // An unknown key makes the result false but does not stop the reading.
    complete = false;
  }
  for (int id = 0; id < kTextIdCount; ++id) {
    const auto it = texts->find(std::string(Localization::IdName(static_cast<TextId>(id))));
    // The &= operator calls ReadEntry even when complete is already false. With && the ids after
    // the first gap would keep their names instead of getting their texts.
    complete &= ReadEntry(file, static_cast<TextId>(id), it == texts->end() ? nullptr : &*it);
  }
  // The reverse check: a misspelt id shows up here as unknown and in the loop above as missing.
  for (const auto& [name, entry] : texts->items()) {
    if (!Localization::IdFromName(name)) {
      Report("Localization: " + file + " has a text for unknown id " + Quoted(name));
      complete = false;
    }
  }
  return complete;
}

// Reads one id's texts; English stands in for a missing translation, the id's name for a missing
// English text.
bool LocalizationTable::ReadEntry(const std::string& file, TextId id, const nlohmann::json* entry) {
  const std::string name(Localization::IdName(id));
  if (!entry || !entry->is_object()) {
    Report("Localization: " + file + " has no texts for id \"" + name + "\"; showing the id name");
    return false;
  }
  bool complete = true;
  for (const auto& [code, text] : entry->items()) {
    if (std::find(kCodes.begin(), kCodes.end(), code) != kCodes.end()) continue;
    Report("Localization: " + file + ": id \"" + name + "\" has a text in " + Quoted(code) +
           ", which is no offered language (en, fr, de, it, es)");
    complete = false;
  }
  // English is index 0 and is handled first, so its slot is final when another language falls back
  // to it.
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    const std::string code(kCodes[static_cast<std::size_t>(lang)]);
    const auto it = entry->find(code);
    std::string& slot = texts_[static_cast<std::size_t>(lang)][static_cast<std::size_t>(id)];
    // An empty text counts as missing.
    if (it != entry->end() && it->is_string() && !it->get_ref<const std::string&>().empty()) {
      slot = it->get<std::string>();
      continue;
    }
    complete = false;
    const std::string fallback = lang == 0 ? "the id name" : "English";
    Report("Localization: " + file + ": id \"" + name + "\" has no \"" + code + "\" text; showing " + fallback);
    // If "Stage" has no "de" text, German shows the English one. If "en" is missing as well, the
    // English slot still holds the id's name and that is what gets copied. English itself needs no
    // copy.
    if (lang > 0) slot = texts_[0][static_cast<std::size_t>(id)];
  }
  return complete;
}

}  // namespace engine
