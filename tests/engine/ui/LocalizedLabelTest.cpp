/*
 * Checks that a localized label writes the text for its id into the label beside it, and rewrites
 * it when the language changes. The language is global, so the fixture starts each test in English
 * and puts the earlier language back afterwards.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/data/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedLabel.h"

using namespace uitest;
using engine::Localization;
using engine::SystemLanguage;
using engine::TextId;

namespace {

struct LocalizedLabelTest : ::testing::Test {
  UiTest t;
  // Read before the constructor body switches to English; otherwise the destructor would restore
  // the wrong language.
  SystemLanguage before = Localization::currentLanguage();
  engine::GameObject& go = engine::GameObject::Create("Title");
  engine::Label& label = go.AddComponent<engine::Label>();
  LocalizedLabelTest() { Localization::SetLanguage(SystemLanguage::English); }
  ~LocalizedLabelTest() override { Localization::SetLanguage(before); }
  void SwitchTo(SystemLanguage l) {
    Localization::SetLanguage(l);
    // A failed ASSERT leaves just this helper, not the calling test.
    ASSERT_EQ(Localization::currentLanguage(), l);
  }
};

TEST_F(LocalizedLabelTest, ShowsItsIdAndFollowsLanguageChanges) {
  auto& loc = go.AddComponent<engine::LocalizedLabel>();
  loc.SetTextId(TextId::Restart);
  // Copied, because the label's text is about to be replaced.
  const std::string english = label.text;
  EXPECT_EQ(english, Localization::Get(TextId::Restart));
  SwitchTo(SystemLanguage::German);
  EXPECT_NE(label.text, english);
  EXPECT_EQ(label.text, Localization::Get(TextId::Restart));
  loc.SetTextId(TextId::Resume);
  EXPECT_EQ(label.text, Localization::Get(TextId::Resume));
}

TEST_F(LocalizedLabelTest, WhileDisabledItStopsListening) {
  auto& loc = go.AddComponent<engine::LocalizedLabel>();
  loc.SetTextId(TextId::Home);
  go.SetActive(false);
  // A marker that no translation lookup wrote, so an update while inactive would be visible.
  label.text = "kept";
  SwitchTo(SystemLanguage::Spanish);
  EXPECT_EQ(label.text, "kept");
  go.SetActive(true);
  EXPECT_EQ(label.text, Localization::Get(TextId::Home)) << "enabling writes the current language";
}

}  // namespace
