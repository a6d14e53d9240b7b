/*
 * Checks the text table: lookup by id and by name, fallback for missing texts, choice of language,
 * and change listeners. Localization is called through static functions that act on the current
 * runtime, so a test needs a live runtime before it sets a language or loads a table. The fixtures
 * provide one, with the game's table in English, and the derived fixture adds a folder for a table
 * written by the test. The last tests put runtimes beside or after one another to show that
 * language, table and listeners belong to each.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/data/ContentFiles.h"
#include "engine/data/Localization.h"

using datatest::LogRecorder;
using datatest::TempFolder;
using engine::Localization;
using engine::SystemLanguage;
using engine::TextId;

namespace {

const SystemLanguage kOffered[] = {SystemLanguage::English, SystemLanguage::French, SystemLanguage::German,
                                   SystemLanguage::Italian, SystemLanguage::Spanish};

// Every test starts from the game's own table in English, in a runtime of its own.
struct LocalizationTest : ::testing::Test {
  void SetUp() override {
    engine::Log::SetEcho(false);
    // A new runtime takes its language from the locale variables, so English is set here to keep
    // the tests independent of the machine.
    Localization::SetLanguage(SystemLanguage::English);
    ASSERT_TRUE(Localization::Load(RUMBLE_CONTENT_DIR));
  }
  void TearDown() override { engine::Log::SetEcho(true); }
  // As a member it is constructed before SetUp runs, so the calls there already act on it.
  engine::Runtime rt;
};

// Reads the sequence length from each lead byte, then checks that the following bytes are
// continuation bytes. For "é", c3 a9: c3 >> 5 is 6, so one more byte is due, and a9 >> 6 is 2, as
// required. It checks the byte structure, not which characters are encoded.
bool IsValidUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
    // Refuses a byte that cannot start a character and a sequence cut off by the end: a lone c3
    // needs index 1, but the size is 1.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) return false;
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) >> 6) != 0x2) return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

}  // namespace

TEST_F(LocalizationTest, EveryIdHasAllFiveTextsInUtf8) {
  for (SystemLanguage language : kOffered) {
    Localization::SetLanguage(language);
    // The ids run from 0 without gaps, so casting the counter reaches each one.
    for (int i = 0; i < engine::kTextIdCount; ++i) {
      const std::string text = Localization::Get(static_cast<TextId>(i));
      EXPECT_FALSE(text.empty()) << Localization::IdName(static_cast<TextId>(i)) << " " << static_cast<int>(language);
      EXPECT_TRUE(IsValidUtf8(text)) << text;
    }
  }
}

TEST_F(LocalizationTest, TextsFollowTheCurrentLanguage) {
  struct Case {
    SystemLanguage language;
    TextId id;
    const char* text;
  };
  // Several ids differ from their text, such as ContinueButt and "Continue", so falling back to
  // the id name would fail. The texts are those of the game's table and must change along with it.
  const Case cases[] = {
      {SystemLanguage::English, TextId::Watchad, "Watch ad"},
      {SystemLanguage::English, TextId::x2Claim, "x2 Claim"},
      {SystemLanguage::English, TextId::ContinueButt, "Continue"},
      {SystemLanguage::English, TextId::Areyousure, "Are you sure?"},
      {SystemLanguage::French, TextId::Regeneration, "Régénération"},
      {SystemLanguage::German, TextId::Knockback, "Rückstoß"},
      {SystemLanguage::Italian, TextId::Yes, "Sì"},
      {SystemLanguage::Spanish, TextId::Areyousure, "¿Estás seguro?"},
  };
  for (const Case& c : cases) {
    Localization::SetLanguage(c.language);
    EXPECT_EQ(Localization::Get(c.id), c.text);
  }
}

TEST_F(LocalizationTest, LookupByIdAndByNameAgree) {
  for (SystemLanguage language : kOffered) {
    Localization::SetLanguage(language);
    for (int i = 0; i < engine::kTextIdCount; ++i) {
      const auto id = static_cast<TextId>(i);
      const std::string_view name = Localization::IdName(id);
      // IdName and IdFromName must undo each other; the assertion stops the test at the first id
      // where they do not.
      ASSERT_EQ(Localization::IdFromName(name), id) << name;
      EXPECT_EQ(Localization::Get(name), Localization::Get(id)) << name;
    }
  }
  EXPECT_EQ(Localization::IdName(TextId::Stage), "Stage");
  EXPECT_EQ(Localization::IdName(TextId::BestCombo), "BestCombo");
  // Pins the numeric value: an id inserted before Home shifts it and fails here.
  EXPECT_EQ(static_cast<int>(TextId::Home), 27);
}

TEST_F(LocalizationTest, UnknownNameGivesEmptyTextAndOneError) {
  LogRecorder errors;
  // "Stag" is the start of a real name, so this also shows that only whole names match.
  EXPECT_EQ(Localization::Get("Stag"), "");
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("\"Stag\""), std::string::npos) << errors.lines[0];
  EXPECT_EQ(Localization::Get("stage"), "") << "names are case-sensitive";
  // Each failed lookup logs a line of its own.
  EXPECT_EQ(errors.lines.size(), 2u);
}

TEST_F(LocalizationTest, ListenersHearEachChangeOfLanguageUntilTheyLeave) {
  int heard = 0;
  std::string seen;
  // Looks the text up inside the callback, which is what proves that the new language is already
  // in place when listeners run.
  const auto id = Localization::Subscribe([&] {
    ++heard;
    seen = Localization::Get(TextId::Stage);
  });
  Localization::SetLanguage(SystemLanguage::French);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(seen, "Niveau") << "the new language is in place when listeners hear of it";
  Localization::SetLanguage(SystemLanguage::French);
  EXPECT_EQ(heard, 1) << "no change, no news";
  // An unoffered language becomes English. Coming from French that is a real change, so the
  // listener is told a second time.
  Localization::SetLanguage(static_cast<SystemLanguage>(28));  // a language the game does not offer
  EXPECT_EQ(Localization::currentLanguage(), SystemLanguage::English);
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(seen, "Stage");
  Localization::Unsubscribe(id);
  Localization::SetLanguage(SystemLanguage::German);
  EXPECT_EQ(heard, 2);
}

TEST_F(LocalizationTest, ListenerMayLeaveWhileBeingTold) {
  std::vector<std::string> calls;
  std::uint64_t second = 0;
  // The callback captures both ids by reference. It first runs at SetLanguage below, when both
  // have been assigned.
  std::uint64_t first = Localization::Subscribe([&] {
    calls.push_back("first");
    Localization::Unsubscribe(first);
    Localization::Unsubscribe(second);
  });
  second = Localization::Subscribe([&] { calls.push_back("second"); });
  const auto third = Localization::Subscribe([&] { calls.push_back("third"); });
  Localization::SetLanguage(SystemLanguage::Italian);
  Localization::SetLanguage(SystemLanguage::Spanish);
  Localization::Unsubscribe(third);
  // On Italian, first removes itself and second, so second is skipped although it was subscribed
  // when the round began, and third still runs. On Spanish only third is left.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third"}));
}

TEST(LocalizationCodes, LanguageFromCode) {
  struct Case {
    const char* code;
    std::optional<SystemLanguage> language;
  };
  // Case is ignored, and a region, codeset or modifier after "-", "_", "." or "@" is cut off. What
  // remains must be an offered code as a whole: "english" and "f" give nothing.
  const Case cases[] = {
      {"en", SystemLanguage::English},
      {"fr", SystemLanguage::French},
      {"de", SystemLanguage::German},
      {"it", SystemLanguage::Italian},
      {"es", SystemLanguage::Spanish},
      {"FR", SystemLanguage::French},
      {"de-AT", SystemLanguage::German},
      {"es_MX.UTF-8", SystemLanguage::Spanish},
      {"it@euro", SystemLanguage::Italian},
      {"pt", std::nullopt},
      {"pt_BR", std::nullopt},
      {"", std::nullopt},
      {"english", std::nullopt},
      {"f", std::nullopt},
      {"C", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Localization::LanguageFromCode(c.code), c.language) << c.code;
  // Each offered language must survive the trip to its code and back.
  for (SystemLanguage language : kOffered)
    EXPECT_EQ(Localization::LanguageFromCode(Localization::LanguageCode(language)), language);
}

TEST(LocalizationEnvironment, PreferredLanguageComesFromTheLocaleVariables) {
  struct Case {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    SystemLanguage expected;
  };
  // LANGUAGE is a list tried in order, so "pt:it:fr" gives Italian; if nothing in it is offered,
  // the other variables decide. Among those LC_ALL precedes LC_MESSAGES, which precedes LANG, and
  // the first one set is final: "pt_PT" in LC_ALL gives English, not the German of LANG. An empty
  // value counts as unset.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "fr_FR.UTF-8", SystemLanguage::French},
      {nullptr, nullptr, nullptr, "pt_BR", SystemLanguage::English},
      {"de:en", nullptr, nullptr, "fr_FR.UTF-8", SystemLanguage::German},
      {"pt:it:fr", nullptr, nullptr, nullptr, SystemLanguage::Italian},
      {"pt_BR", nullptr, nullptr, "es_ES", SystemLanguage::Spanish},
      {nullptr, "es_ES.UTF-8", "it_IT", "de_DE", SystemLanguage::Spanish},
      {nullptr, nullptr, "it_IT.UTF-8", "de_DE", SystemLanguage::Italian},
      {"", "", "", "de_DE.UTF-8", SystemLanguage::German},
      {nullptr, "pt_PT", nullptr, "de_DE", SystemLanguage::English},
      {nullptr, nullptr, nullptr, "C", SystemLanguage::English},
      {nullptr, nullptr, nullptr, nullptr, SystemLanguage::English},
  };
  for (const Case& c : cases) {
    // Lives for one case, so its destructor restores the variables before the next.
    datatest::EnvOverride env;
    // A null pointer becomes nullopt, which clears the variable so that the machine's own locale
    // cannot leak into the case.
    auto opt = [](const char* v) { return v ? std::optional<std::string>(v) : std::nullopt; };
    env.Set("LANGUAGE", opt(c.language));
    env.Set("LC_ALL", opt(c.lcAll));
    env.Set("LC_MESSAGES", opt(c.lcMessages));
    env.Set("LANG", opt(c.lang));
    EXPECT_EQ(Localization::SystemPreferredLanguage(), c.expected)
        << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
        << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
  }
}

// A content folder with a localization file of its own.
struct LocalizationData : LocalizationTest {
  TempFolder content;
  void Write(const std::string& text) { datatest::WriteBytes(content / "localization.json", text); }
};

TEST_F(LocalizationData, MissingFileLeavesIdNamesAndNamesTheFile) {
  LogRecorder errors;
  EXPECT_FALSE(Localization::Load(content.path().string()));
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find(content / "localization.json"), std::string::npos) << errors.lines[0];
  // The game's German text for Stage is "Stufe", so getting the id name shows that the failed load
  // also dropped the table loaded in SetUp.
  Localization::SetLanguage(SystemLanguage::German);
  EXPECT_EQ(Localization::Get(TextId::Stage), "Stage");
  EXPECT_EQ(Localization::Get("BestCombo"), "BestCombo");
}

TEST_F(LocalizationData, MalformedFileIsReportedNotFatal) {
  // The cases are JSON that breaks off, a root that is no object, "texts" that is no object, and
  // an empty file.
  for (const char* text : {"{\"texts\": {\"Stage\": ", "[1, 2, 3]", "{\"texts\": 4}", ""}) {
    Write(text);
    // Made anew for each case, so the count of one applies to that case alone.
    LogRecorder errors;
    EXPECT_FALSE(Localization::Load(content.path().string())) << text;
    EXPECT_EQ(errors.lines.size(), 1u) << text;
    EXPECT_EQ(Localization::Get(TextId::Victory), "Victory") << text;
  }
}

TEST_F(LocalizationData, MissingTextsFallBackToEnglishThenToTheIdName) {
  // Stage lacks French; Restart is absent; Pause has an empty German text; Victory is complete.
  std::string texts = R"("Stage": {"en": "Level", "de": "Stufe", "it": "Livello", "es": "Nivel"},)"
                      R"("Pause": {"en": "Paused", "fr": "Pause", "de": "", "it": "Pausa", "es": "Pausa"},)"
                      R"("Victory": {"en": "Won", "fr": "Gagné", "de": "Sieg", "it": "Vinto", "es": "Ganado"})";
  Write("{\"texts\": {" + texts + "}}");
  LogRecorder errors;
  // False here reports gaps, not an unusable table: the lookups below still read the texts that
  // were loaded.
  EXPECT_FALSE(Localization::Load(content.path().string()));
  // The game says so in one line; every gap is the validator's to list.
  ASSERT_EQ(errors.lines.size(), 1u);
  // An absent id counts as one gap, not as one per language.
  const std::size_t gaps = engine::kTextIdCount - 4 + 3;  // 24 absent ids, Restart, Stage's fr, Pause's de
  // The line quotes the first gap, so the number in brackets is one less than the total.
  EXPECT_NE(errors.lines[0].find("(and " + std::to_string(gaps - 1) + " more)"), std::string::npos) << errors.lines[0];
  const auto problems = engine::ContentFiles::Problems(content.path().string());
  EXPECT_EQ(problems.size(), gaps);
  // True if one problem names the file, the id and the language code together; an empty code
  // matches on the id alone.
  const auto mentions = [&](const std::string& id, const std::string& code) {
    for (const auto& line : problems)
      if (line.find(content / "localization.json") != std::string::npos &&
          line.find("\"" + id + "\"") != std::string::npos &&
          (code.empty() || line.find("\"" + code + "\"") != std::string::npos))
        return true;
    return false;
  };
  EXPECT_TRUE(mentions("Stage", "fr"));
  EXPECT_TRUE(mentions("Pause", "de"));
  EXPECT_TRUE(mentions("Restart", ""));
  EXPECT_FALSE(mentions("Victory", ""));

  Localization::SetLanguage(SystemLanguage::French);
  // Stage has no French text, so its English one is shown. Restart has no entry at all, so its id
  // name is shown.
  EXPECT_EQ(Localization::Get(TextId::Stage), "Level");
  EXPECT_EQ(Localization::Get(TextId::Restart), "Restart");
  EXPECT_EQ(Localization::Get(TextId::Victory), "Gagné");
  Localization::SetLanguage(SystemLanguage::German);
  // An empty German text falls back just as an absent one does.
  EXPECT_EQ(Localization::Get(TextId::Pause), "Paused");
  EXPECT_EQ(Localization::Get("Stage"), "Stufe");
}

TEST_F(LocalizationData, ReloadingTellsListeners) {
  Write(R"({"texts": {"Stage": {"en": "Floor", "fr": "Étage", "de": "Etage", "it": "Piano", "es": "Planta"}}})");
  std::string seen;
  const auto id = Localization::Subscribe([&] { seen = Localization::Get("Stage"); });
  // The language stays the same, but the texts may not, so listeners are told. The result is not
  // checked, because a table with only Stage in it has gaps.
  Localization::Load(content.path().string());
  Localization::Unsubscribe(id);
  EXPECT_EQ(seen, "Floor");
}

TEST_F(LocalizationData, EachRuntimeHasItsOwnLanguageTableAndListeners) {
  // The fixture's runtime reads the game's table in English; a second one, beside it, gets a
  // table of its own content folder, its own language and its own listeners.
  Write(R"({"texts": {"Stage": {"en": "Floor", "fr": "Étage", "de": "Etage", "it": "Piano", "es": "Planta"}}})");
  int heardFirst = 0;
  // Subscribed while the fixture's runtime is current, so it belongs to that runtime and not to
  // the one made below.
  const auto first = Localization::Subscribe([&] { ++heardFirst; });
  {
    engine::Runtime beside({content.path().string()});
    engine::Log::SetEcho(false);
    LogRecorder errors;  // the small table lacks most texts
    EXPECT_EQ(Localization::Get(TextId::Stage), "Floor") << "lookups read the runtime's own content folder";
    int heardBeside = 0;
    const auto id = Localization::Subscribe([&] { ++heardBeside; });
    Localization::SetLanguage(SystemLanguage::German);
    EXPECT_EQ(Localization::Get(TextId::Stage), "Etage");
    EXPECT_EQ(heardBeside, 1);
    EXPECT_EQ(heardFirst, 0) << "the other runtime's labels hear nothing";
    {
      // Makes the fixture's runtime current for this block. The switch to Italian therefore
      // reaches its listener only: heardFirst becomes 1 while heardBeside stays at 1.
      const engine::Runtime::Scope scope(rt);
      EXPECT_EQ(Localization::currentLanguage(), SystemLanguage::English);
      EXPECT_EQ(Localization::Get(TextId::Stage), "Stage");
      Localization::SetLanguage(SystemLanguage::Italian);
    }
    EXPECT_EQ(heardBeside, 1);
    EXPECT_EQ(Localization::currentLanguage(), SystemLanguage::German);
    Localization::Unsubscribe(id);
  }
  EXPECT_EQ(heardFirst, 1);
  // With the second runtime gone, the fixture's is current again and kept the Italian set inside
  // the scope.
  EXPECT_EQ(Localization::Get(TextId::Stage), "Livello");
  Localization::Unsubscribe(first);
}

TEST(LocalizationRuntimes, ARuntimeMadeAfterAnotherStartsFromTheSystemLanguage) {
  datatest::EnvOverride env;
  // Set before the runtimes are made, because the starting language is read from the environment.
  env.Set("LANGUAGE", std::string("fr"));
  {
    engine::Runtime first;
    Localization::SetLanguage(SystemLanguage::Spanish);
    // Left subscribed on purpose: it has to end with its runtime, or the switch to German below
    // would call it.
    Localization::Subscribe([] { ADD_FAILURE() << "a listener of an ended runtime was told"; });
  }
  engine::Runtime after;
  // Spanish here would mean that the first runtime's choice had carried over.
  EXPECT_EQ(Localization::currentLanguage(), SystemLanguage::French);
  Localization::SetLanguage(SystemLanguage::German);
  // This test never calls Load, so the runtime must find the game's table by itself.
  EXPECT_EQ(Localization::Get(TextId::Stage), "Stufe");
}
