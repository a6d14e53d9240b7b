#pragma once
// The texts of every id in every offered language, read from one JSON file:
//   {"texts": {"Stage": {"en": "Stage", "fr": "Niveau", "de": ..., "it": ..., "es": ...}, ...}}
// Gaps are filled while loading (English, else the id's name), so a lookup always has a text.
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Localization.h"

namespace engine {

class LocalizationTable {
 public:
  static constexpr int kLanguageCount = 5;
  // Offered languages in table order; index 0 is the fallback language.
  static constexpr std::array<SystemLanguage, kLanguageCount> kLanguages = {
      SystemLanguage::English, SystemLanguage::French, SystemLanguage::German, SystemLanguage::Italian,
      SystemLanguage::Spanish};
  static constexpr std::array<std::string_view, kLanguageCount> kCodes = {"en", "fr", "de", "it", "es"};

  LocalizationTable();
  // Replaces every text from the file. False when the file or any text was missing, malformed
  // or unknown; each problem names the file, the id and the language and is added to `problems`
  // when given, else the first is logged as one error line with the count of the others.
  bool Load(const std::string& file, std::vector<std::string>* problems = nullptr);
  const std::string& Text(int language, TextId id) const;
  // Index of an offered language in kLanguages, or -1.
  static int IndexOf(SystemLanguage language);

 private:
  bool Read(const std::string& file);
  void FillWithIdNames();
  bool ReadEntry(const std::string& file, TextId id, const nlohmann::json* entry);
  void Report(const std::string& problem);

  std::vector<std::string>* problems_ = nullptr;
  std::array<std::array<std::string, kTextIdCount>, kLanguageCount> texts_;
};

}  // namespace engine
