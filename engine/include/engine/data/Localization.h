#pragma once
// Localization: the game's texts (TextId) in the five offered languages, read from
// <content>/localization.json and looked up by id or by the id's name ("Stage").
//
// Each runtime has its own table, language and listeners; the calls that read or change them act
// on the current runtime's. The current language starts from the system's preferred language
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Data trouble never crashes a lookup: a missing file or text is logged with
// the file, id and language, and the English text (or else the id's name) stands in.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class TextId : int {
  Watchad = 0,
  Restart = 1,
  Resume = 2,
  Exit = 3,
  Continue = 4,
  Dead = 5,
  Victory = 6,
  BestCombo = 7,
  PowerUps = 8,
  Reward = 9,
  x2Claim = 10,
  ContinueButt = 11,
  AttackUp = 12,
  Knockback = 13,
  AttackSpeedUp = 14,
  CriticalChanceUp = 15,
  CriticalDamageUp = 16,
  HealthUp = 17,
  MoveSpeedUp = 18,
  Regeneration = 19,
  Evasion = 20,
  Pause = 21,
  Areyousure = 22,
  Yes = 23,
  No = 24,
  SelectLevel = 25,
  Stage = 26,
  Home = 27,
  SaveKeptAside = 28,  // the saved progress was damaged and a new save started
  DoubleAttack = 29,
  DragonUppercut = 30,
  TornadoPunch = 31,
  MillionPunch = 32,
  WheelPunch = 33,
  Heal = 34,
  GemGet = 35,
  PowerUpEffect = 36,
  HealthUpEffect = 37,
  MoveSpeedUpEffect = 38,
  AttackSpeedUpEffect = 39,
  RegenerationEffect = 40,
  KnockbackEffect = 41,
  CriticalChanceUpEffect = 42,
  CriticalDamageUpEffect = 43,
  EvasionEffect = 44,
  DoubleAttackEffect = 45,
  DragonUppercutEffect = 46,
  TornadoPunchEffect = 47,
  MillionPunchEffect = 48,
  WheelPunchEffect = 49,
  HealEffect = 50,
  GemGetEffect = 51,
  TapToStart = 52,
  FortuneWheel = 53,
  Spin = 54,
  On = 55,
  Off = 56,
  Combo = 57,          // after the count: "x12 COMBO"
  NotEnoughGems = 58,  // the wheel's answer to a turn the gems do not pay for
  UpgradeLevel = 59,   // before an upgrade's new level: "Level 3"
  TipDoorChoice = 60,  // the first time doors offer their power-ups
  TipReshuffle = 61,   // the first time a reshuffle slot stands in a room
};
inline constexpr int kTextIdCount = 62;

// The platform's numbering of system languages; only these five are offered. Other values may
// arrive from the platform and are shown in English.
enum class SystemLanguage : int {
  English = 10,
  French = 14,
  German = 15,
  Italian = 21,
  Spanish = 34,
};

class Localization {
 public:
  // Reads <contentDir>/localization.json, replacing the table, and tells the listeners. False
  // when the file or some text was missing (each logged; fallbacks fill the gaps). Lookups before
  // any Load read the current runtime's content folder.
  static bool Load(const std::string& contentDir);

  // The text of an id in the current language.
  static std::string Get(TextId id);
  // The text of the id with this name; an unknown name gives "" and logs one error.
  static std::string Get(std::string_view idName);

  static SystemLanguage currentLanguage();
  // A language that is not offered becomes English. Listeners hear of every actual change.
  static void SetLanguage(SystemLanguage language);

  // "en", "fr", "de", "it", "es", also with a region or encoding ("fr_FR.UTF-8", "de-AT").
  static std::optional<SystemLanguage> LanguageFromCode(std::string_view code);
  // Two-letter code of an offered language ("fr"); "en" for anything else.
  static std::string_view LanguageCode(SystemLanguage language);
  static bool IsOffered(SystemLanguage language);
  // From LANGUAGE (a colon list, first offered entry wins), then the first set of LC_ALL,
  // LC_MESSAGES, LANG; English when none names an offered language.
  static SystemLanguage SystemPreferredLanguage();

  static std::string_view IdName(TextId id);
  static std::optional<TextId> IdFromName(std::string_view name);

  // Labels re-render themselves when the language or the table changes.
  static std::uint64_t Subscribe(std::function<void()> listener);
  static void Unsubscribe(std::uint64_t id);
};

}  // namespace engine
