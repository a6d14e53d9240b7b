/*
 * Supplies the game's texts in the current language and tells listeners when the language or the
 * texts change. The table, the language and the listeners belong to the current runtime. The table
 * is read and the language chosen when first needed, unless Load or SetLanguage came earlier. Get
 * turns an id into a table lookup with the index of the current language, and a name is first
 * turned into its id. Load and a real change of language both end in Notify.
 */
#include "engine/data/Localization.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

#include "LocalizationTable.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"

namespace engine {

namespace {
// The order must match TextId, because IdName indexes this array with the id and IdFromName casts
// the position back. The names are also the keys of localization.json, so renaming one here means
// renaming it there.
constexpr std::array<std::string_view, kTextIdCount> kIdNames = {
    "Watchad", "Restart", "Resume", "Exit", "Continue", "Dead", "Victory", "BestCombo", "PowerUps", "Reward", "x2Claim",
    "ContinueButt", "AttackUp", "Knockback", "AttackSpeedUp", "CriticalChanceUp", "CriticalDamageUp", "HealthUp",
    "MoveSpeedUp", "Regeneration", "Evasion", "Pause", "Areyousure", "Yes", "No", "SelectLevel", "Stage", "Home",
    "SaveKeptAside",
    // Power-up names and the one-line effects shown above the pickups.
    "DoubleAttack", "DragonUppercut", "TornadoPunch", "MillionPunch", "WheelPunch", "Heal", "GemGet", "PowerUpEffect",
    "HealthUpEffect", "MoveSpeedUpEffect", "AttackSpeedUpEffect", "RegenerationEffect", "KnockbackEffect",
    "CriticalChanceUpEffect", "CriticalDamageUpEffect", "EvasionEffect", "DoubleAttackEffect", "DragonUppercutEffect",
    "TornadoPunchEffect", "MillionPunchEffect", "WheelPunchEffect", "HealEffect", "GemGetEffect",
    // Texts of the title, the wheel and the HUD that were written in English only.
    "TapToStart", "FortuneWheel", "Spin", "On", "Off", "Combo", "NotEnoughGems", "UpgradeLevel", "TipDoorChoice",
    "TipReshuffle"};

// The two flags mark what has been settled, so the file and the environment are each consulted
// once unless Load is called. The map is ordered and ids rise, so listeners are told in the order
// they subscribed.
struct LocalizationState {
  LocalizationTable table;
  bool loaded = false;
  bool languageChosen = false;
  SystemLanguage language = SystemLanguage::English;
  std::map<std::uint64_t, std::function<void()>> listeners;
  std::uint64_t nextId = 1;
};

LocalizationState& State() { return RuntimeState<LocalizationState>(); }

// Lookups before any Load read the runtime's content folder.
LocalizationTable& Table() {
  LocalizationState& s = State();
  if (!s.loaded) {
    // Set first, so a missing file is reported once. The table then shows id names.
    s.loaded = true;
    s.table.Load(Runtime::Current().contentDir() + "/localization.json");
  }
  return s.table;
}

// A listener may subscribe or unsubscribe others (or itself) while being told.
void Notify() {
  // The ids are copied because a listener may change the map during the walk. One that subscribes
  // now is not in the copy and first hears of the next change.
  std::vector<std::uint64_t> ids;
  for (const auto& [id, fn] : State().listeners) ids.push_back(id);
  for (std::uint64_t id : ids) {
    const auto it = State().listeners.find(id);
    // An earlier listener removed this one in the same round.
    if (it == State().listeners.end()) continue;
    // The copy keeps the function alive while it runs, even if it unsubscribes itself and its map
    // entry is erased.
    const std::function<void()> fn = it->second;
    fn();
  }
}

// The casts to unsigned char are needed because std::isspace is undefined for negative values,
// which bytes above 127 can be.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// A variable that is set but empty counts as unset, so the search moves on to the next one.
const char* Env(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}
}  // namespace

bool Localization::Load(const std::string& contentDir) {
  LocalizationState& s = State();
  s.loaded = true;
  const bool complete = s.table.Load(contentDir + "/localization.json");
  // Listeners are told even when the file was incomplete, since the texts were replaced by
  // fallbacks in any case.
  Notify();
  return complete;
}

std::string Localization::Get(TextId id) {
  const int index = static_cast<int>(id);
  if (index < 0 || index >= kTextIdCount) {
    Log::Error("Localization: text id " + std::to_string(index) + " does not exist");
    return {};
  }
  // The index is not -1 here: SetLanguage swaps a language that is not offered for English, and
  // the system's choice comes from the table's own list. Text relies on that, as it does not check
  // its arguments.
  return Table().Text(LocalizationTable::IndexOf(currentLanguage()), id);
}

std::string Localization::Get(std::string_view idName) {
  if (const auto id = IdFromName(idName)) return Get(*id);
  Log::Error("Localization: no text id is named \"" + std::string(idName) + "\"");
  return {};
}

SystemLanguage Localization::currentLanguage() {
  LocalizationState& s = State();
  if (!s.languageChosen) {
    s.languageChosen = true;
    s.language = SystemPreferredLanguage();
  }
  return s.language;
}

void Localization::SetLanguage(SystemLanguage language) {
  if (!IsOffered(language)) language = SystemLanguage::English;
  // Asking through currentLanguage settles the system's choice first. Reading the state directly
  // would leave languageChosen false, and the next call to currentLanguage would overwrite the
  // language set here.
  const SystemLanguage before = currentLanguage();
  State().language = language;
  if (language != before) Notify();
}

bool Localization::IsOffered(SystemLanguage language) { return LocalizationTable::IndexOf(language) >= 0; }

std::optional<SystemLanguage> Localization::LanguageFromCode(std::string_view code) {
  code = Trim(code);
  // "fr_FR.UTF-8", "de-AT", "it@euro": the language is what comes before the region or encoding.
  const auto end = code.find_first_of("_-.@");
  if (end != std::string_view::npos) code = code.substr(0, end);
  // Only two-letter codes are known, so "C.UTF-8", which is cut to "C", and "french" both give
  // nothing.
  if (code.size() != 2) return std::nullopt;
  const char lower[2] = {static_cast<char>(std::tolower(static_cast<unsigned char>(code[0]))),
                         static_cast<char>(std::tolower(static_cast<unsigned char>(code[1])))};
  const std::string_view wanted(lower, 2);
  for (int i = 0; i < LocalizationTable::kLanguageCount; ++i)
    if (LocalizationTable::kCodes[static_cast<std::size_t>(i)] == wanted)
      return LocalizationTable::kLanguages[static_cast<std::size_t>(i)];
  return std::nullopt;
}

std::string_view Localization::LanguageCode(SystemLanguage language) {
  const int index = LocalizationTable::IndexOf(language);
  // A language that is not offered gets the code of index 0, "en".
  return LocalizationTable::kCodes[static_cast<std::size_t>(index < 0 ? 0 : index)];
}

SystemLanguage Localization::SystemPreferredLanguage() {
  // LANGUAGE is a list in order of preference. With "pt:de:fr", Portuguese is not offered, so the
  // answer is German. If no entry is offered, the locale variables decide.
  if (const char* list = Env("LANGUAGE")) {
    std::string_view rest(list);
    while (!rest.empty()) {
      const auto colon = rest.find(':');
      if (const auto lang = LanguageFromCode(rest.substr(0, colon))) return *lang;
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable that is set decides, even if its language is not offered: LC_ALL=C with
    // LANG=fr_FR gives English.
    if (const char* locale = Env(name)) return LanguageFromCode(locale).value_or(SystemLanguage::English);
  }
  return SystemLanguage::English;
}

std::string_view Localization::IdName(TextId id) {
  const int index = static_cast<int>(id);
  return index >= 0 && index < kTextIdCount ? kIdNames[static_cast<std::size_t>(index)] : std::string_view();
}

// The match is exact and respects case, so "stage" does not find "Stage".
std::optional<TextId> Localization::IdFromName(std::string_view name) {
  for (int i = 0; i < kTextIdCount; ++i)
    if (kIdNames[static_cast<std::size_t>(i)] == name) return static_cast<TextId>(i);
  return std::nullopt;
}

std::uint64_t Localization::Subscribe(std::function<void()> listener) {
  LocalizationState& s = State();
  // Ids start at 1 and are not reused, so an old id cannot remove a newer listener.
  const std::uint64_t id = s.nextId++;
  s.listeners[id] = std::move(listener);
  return id;
}

// Does nothing when no runtime is current, when the runtime has no localization state or when the
// id is already gone, so calling it twice or late is harmless.
void Localization::Unsubscribe(std::uint64_t id) {
  if (const Runtime* rt = Runtime::TryCurrent())
    if (LocalizationState* s = FindRuntimeState<LocalizationState>(*rt)) s->listeners.erase(id);
}

}  // namespace engine
