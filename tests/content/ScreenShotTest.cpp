// The result panel, the stage selection, the pause, continue and settings panels, the consent
// popup and the notice that progress cannot be saved drawn offscreen on a small phone and on a tall one with a notch:
// every text is drawn inside its rectangle, inside the safe area, and fits in it. The pictures are written to
// <build>/screens/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AllTypes.h"
#include "GameWindow.h"
#include "Script/Manager/GameManager.h"
#include "Script/UI/PanelPauseController.h"
#include "TextFit.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Screen.h"
#include "engine/platform/App.h"
#include "platform/DesktopSession.h"

namespace {

struct Phone {
  const char* name;
  int width, height;
  const char* safeArea;  // "" for the whole screen
};

struct Shot {
  const char* scene;
  const char* panel;  // the part of the screen checked
  bool openPause;
  int minLabels = 3;  // texts the panel shows at least
};

const Phone kPhones[] = {{"540x960", 540, 960, ""}, {"1080x2400-notch", 1080, 2400, "top=130,bottom=70"}};
const Shot kShots[] = {{"Result Screen", "Canvas/Result", false},       {"Home", "Canvas/Safe/Grid", false},
                       {"Arena", "Hud/Canvas/PanelPause", true},        {"Arena", "Hud/Canvas/PanelContinue", false},
                       {"Home", "Canvas/PanelSettings", false},         {"Title", "Canvas/GDPR/Popup", false},
                       {"Arena", "Hud/Canvas/SaveNotice/Box", false, 1}};

class ScreenShot : public ::testing::TestWithParam<std::tuple<Phone, Shot>> {
 protected:
  void SetUp() override {
    const Phone& phone = std::get<0>(GetParam());
    engine::AppOptions options;
    options.width = phone.width;
    options.height = phone.height;
    options.safeArea = phone.safeArea;
    const std::string error = contenttest::OpenGameWindow(session, options);
    engine::SettingsStore::SetInt("PI_Level", 6);  // a few completed levels, one with a rank
    engine::SettingsStore::SetInt("BEST_RANK_STAGE_2", 3);
    ASSERT_TRUE(error.empty()) << "no OpenGL ES 3.0 context: " << error;
    font = engine::FontAtlas::Shared();
    ASSERT_NE(font, nullptr) << engine::FontAtlas::error();
  }
  void TearDown() override { contenttest::CloseGameWindow(); }
  struct Px {
    int r, g, b;
  };
  Px At(int x, int y) const {  // y from the bottom, as screen rectangles are
    const std::size_t i = (static_cast<std::size_t>(session.height() - 1 - y) * session.width() + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  // Pixels of the label's own colour inside its screen rectangle.
  int InkIn(const engine::Label& label, const engine::Rect& r) const {
    const engine::Color c = label.color;
    int ink = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(session.height(), int(r.yMax())); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(session.width(), int(r.xMax())); ++x) {
        Px p = At(x, y);
        ink += std::abs(p.r - int(c.r * 255)) + std::abs(p.g - int(c.g * 255)) + std::abs(p.b - int(c.b * 255)) < 60;
      }
    return ink;
  }

  engine::Runtime runtime;
  engine::DesktopSession session{runtime};
  std::vector<std::uint8_t> pixels;
  const engine::FontAtlas* font = nullptr;
};

TEST_P(ScreenShot, TextIsDrawnInsideItsRectangleAndTheSafeArea) {
  const auto& [phone, shot] = GetParam();
  ASSERT_EQ(runtime.sceneManager().LoadNow(shot.scene), "");
  if (Vesk::GameManager* manager = Vesk::GameManager::instance.get()) {
    // An attempt worth showing: a best combo with its rank, gems and three kinds of power-up.
    manager->NewResultData();
    manager->resultData->intBestCombo = 23;
    manager->resultData->intRewardGem = 40;
    Vesk::UI::ComboRank rank;
    rank.comboSprite = "rank_s";
    manager->resultData->comboSetting = rank;
    for (const char* name : {"AttackUp", "HealthUp", "AttackUp", "Tornado"}) manager->AddListPowerUp(name);
  }
  for (int i = 0; i < 5; ++i) session.Tick(1.f / 60.f);
  engine::GameObject* panel = contenttest::FindPath(shot.panel);
  ASSERT_NE(panel, nullptr) << shot.panel;
  if (shot.openPause)
    panel->GetComponent<Vesk::UI::PanelPauseController>()->Show();
  else
    panel->SetActive(true);
  for (int i = 0; i < 150; ++i) session.Tick(1.f / 60.f);  // entrances and count-ups have ended
  pixels = session.ReadPixels();
  const std::string dir = std::string(RUMBLE_BINARY_DIR) + "/screens";
  std::filesystem::create_directories(dir);
  const std::string panelName = std::string(shot.panel).substr(std::string(shot.panel).rfind('/') + 1);
  std::string file = dir + "/" + shot.scene + " " + panelName + " " + phone.name + ".png";
  EXPECT_EQ(session.Capture(file), "");

  const engine::Rect safe = engine::Screen::safeArea();
  int labels = 0;
  for (engine::GameObject* object : runtime.objects()) {
    if (!object || !object->activeInHierarchy() || !object->transform().IsChildOf(panel->transform())) continue;
    const engine::Label* label = object->GetComponent<engine::Label>();
    if (!label || !label->isActiveAndEnabled() || label->shownText().empty()) continue;
    ++labels;
    const std::string where = contenttest::PathOf(*object) + " '" + label->shownText() + "'";
    const engine::Rect r = label->rectTransform().screenRect();
    EXPECT_GE(r.x, safe.x - 1.f) << where;
    EXPECT_GE(r.y, safe.y - 1.f) << where;
    EXPECT_LE(r.xMax(), safe.xMax() + 1.f) << where;
    EXPECT_LE(r.yMax(), safe.yMax() + 1.f) << where;
    EXPECT_EQ(contenttest::TextFitProblem(*font, *label), "") << where;
    EXPECT_GT(InkIn(*label, r), 8) << where << ": no text drawn in its rectangle";
  }
  EXPECT_GE(labels, shot.minLabels) << shot.panel;
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenShot,
                         ::testing::Combine(::testing::ValuesIn(kPhones), ::testing::ValuesIn(kShots)),
                         [](const auto& info) {
                           const std::string panel = std::get<1>(info.param).panel;
                           std::string name = std::string(std::get<1>(info.param).scene) + "_" +
                                              panel.substr(panel.rfind('/') + 1) + "_" + std::get<0>(info.param).name;
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
