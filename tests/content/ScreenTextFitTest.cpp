// Every text of the screens and HUD panels fits its rectangle in all five languages: laid out as
// the renderer lays it out, with nothing cut, no glyph stands outside the label's rectangle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllTypes.h"
#include "Script/UI/StageSetter.h"
#include "TextFit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Localization.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/ui/Label.h"

namespace {

using engine::SystemLanguage;

// For one language at a time, loads each listed scene, switches on its panels and passes every
// enabled label of an active object to TextFitProblem with the shared font atlas. The language is
// set before the first scene loads. Frames run after loading and again after the panels open, so
// that objects have been updated before their texts are measured.
struct Screen {
  const char* scene;
  std::vector<const char*> panels;  // opened after the first frames, in order
};

// Built on the first call and shared by the runs of all languages. AreYouSure lies inside
// PanelPause, so both have to be active for its labels to be checked.
const std::vector<Screen>& Screens() {
  static const std::vector<Screen> kScreens{
      {"Arena",
       {"Hud/Canvas/PanelPause", "Hud/Canvas/PanelPause/Safe/Frame/AreYouSure", "Hud/Canvas/PanelContinue",
        "Hud/Canvas/Result", "Hud/Canvas/PanelSettings"}},
      {"Result Screen", {}},
      {"Home", {"Canvas/PanelSettings"}},
      {"Title", {"Canvas/GDPR/Popup"}},
      {"End Screen", {}},
  };
  return kScreens;
}

class ScreenTextFit : public ::testing::TestWithParam<SystemLanguage> {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    // The types have to be registered before a scene that uses them is loaded.
    rumble::RegisterAllTypes(engine::TypeRegistry::Get());
    engine::SettingsStore::OpenMemory();
    font = engine::FontAtlas::Shared();
    ASSERT_NE(font, nullptr) << engine::FontAtlas::error();
  }
  void TearDown() override {
    // The language is global and outlives the fixture, so later tests in the same process would
    // inherit it.
    engine::Localization::SetLanguage(SystemLanguage::English);
    engine::SettingsStore::Close();
  }

  engine::Runtime rt;
  const engine::FontAtlas* font = nullptr;
};

TEST_P(ScreenTextFit, EveryShownTextFitsItsRectangle) {
  engine::Localization::SetLanguage(GetParam());
  for (const Screen& screen : Screens()) {
    ASSERT_EQ(rt.sceneManager().LoadNow(screen.scene), "") << screen.scene;
    rt.TickFrames(2, 1.f / 60);
    for (const char* panel : screen.panels) {
      engine::GameObject* object = contenttest::FindPath(panel);
      ASSERT_NE(object, nullptr) << screen.scene << ": " << panel;
      // Panels are not closed again, so all of a screen's panels are measured in the single pass
      // below.
      object->SetActive(true);
    }
    rt.TickFrames(2, 1.f / 60);
    // The stage label at its widest: the last level, a room in two digits.
    if (std::string(screen.scene) == "Arena") {
      engine::GameObject* stage = contenttest::FindPath("Hud/Canvas/TopBar/StageLabel");
      ASSERT_NE(stage, nullptr);
      // Written after the last tick, so no update can replace the caption before it is measured.
      stage->GetComponent<engine::Label>()->SetText(Vesk::UI::StageSetter::Caption(28, 12));
    }
    int checked = 0;
    for (engine::GameObject* object : rt.objects()) {
      if (!object || !object->activeInHierarchy()) continue;
      const engine::Label* label = object->GetComponent<engine::Label>();
      if (!label || !label->isActiveAndEnabled()) continue;
      ++checked;
      const std::string problem = contenttest::TextFitProblem(*font, *label);
      // EXPECT carries on after a misfit, so one run lists every label that does not fit, with its
      // scene, language and path.
      EXPECT_TRUE(problem.empty()) << screen.scene << " [" << engine::Localization::LanguageCode(GetParam()) << "] "
                                   << contenttest::PathOf(*object) << ": " << problem;
    }
    // Keeps a scene that loaded with hardly any labels from passing unnoticed.
    EXPECT_GE(checked, 3) << screen.scene;
  }
}

// Each language is a test of its own, named by its language code.
INSTANTIATE_TEST_SUITE_P(AllLanguages, ScreenTextFit,
                         ::testing::Values(SystemLanguage::English, SystemLanguage::French, SystemLanguage::German,
                                           SystemLanguage::Italian, SystemLanguage::Spanish),
                         [](const auto& info) { return std::string(engine::Localization::LanguageCode(info.param)); });

}  // namespace
