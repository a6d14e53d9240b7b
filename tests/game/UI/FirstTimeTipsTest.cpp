// The first-time tips: one line the first time doors offer a choice and the first time a
// reshuffle slot comes out, each shown once, one after the other, and remembered in the store.
#include "Script/Room/RoomController.h"
#include "Script/Room/SlotUpgradeReshuffleController.h"
#include "Script/UI/FirstTimeTipsModule.h"
#include "engine/core/EventBus.h"
#include "engine/data/SettingsStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/RectTransform.h"
#include "game/GameFixture.h"

namespace {

using engine::TextId;
using Vesk::Gameplay::ReshuffleSlotShown;
using Vesk::Gameplay::RoomCleared;
using Vesk::UI::FirstTimeTipsModule;

class FirstTimeTipsTest : public gametest::GameTest {
 protected:
  // A HUD tip panel as the prefab builds it: the module, its hidden box and the box's line.
  FirstTimeTipsModule& MakeTips() {
    auto& panel = engine::GameObject::Create("Tip");
    panel.AddComponent<engine::RectTransform>();
    auto& box = engine::GameObject::Create("Box", &panel.transform());
    box.AddComponent<engine::RectTransform>();
    auto& text = engine::GameObject::Create("Text", &box.transform());
    text.AddComponent<engine::RectTransform>();
    text.AddComponent<engine::Label>();
    box.SetActive(false);
    auto& tips = panel.AddComponent<FirstTimeTipsModule>();
    tips.objTip = &box;
    tips.txtTip = &text.AddComponent<engine::LocalizedLabel>();
    tips.fltShowTime = 2.f;
    Tick();
    return tips;
  }
  static bool Shows(const FirstTimeTipsModule& tips, TextId text) {
    return tips.objTip->activeSelf() && tips.txtTip->textId == text;
  }
};

TEST_F(FirstTimeTipsTest, TheDoorTipShowsAtTheFirstClearOnlyAndIsRemembered) {
  FirstTimeTipsModule& tips = MakeTips();
  EXPECT_FALSE(tips.objTip->activeSelf()) << "hidden until a tip is due";
  engine::EventBus::Raise(RoomCleared{});
  Tick();
  EXPECT_TRUE(Shows(tips, TextId::TipDoorChoice));
  EXPECT_EQ(engine::SettingsStore::GetInt(tips.strDoorKey), 1);
  TickSeconds(2.1f);
  EXPECT_FALSE(tips.objTip->activeSelf()) << "gone after its time";
  engine::EventBus::Raise(RoomCleared{});
  Tick();
  EXPECT_FALSE(tips.objTip->activeSelf()) << "the second clear of the run";

  // A later run reads the store: the tip is not shown again.
  engine::Destroy(tips.gameObject());
  Tick();
  FirstTimeTipsModule& next = MakeTips();
  engine::EventBus::Raise(RoomCleared{});
  Tick();
  EXPECT_FALSE(next.objTip->activeSelf());
}

TEST_F(FirstTimeTipsTest, TheLevelsEndOffersNoDoorsAndShowsNoTip) {
  FirstTimeTipsModule& tips = MakeTips();
  engine::EventBus::Raise(RoomCleared{true});
  Tick();
  EXPECT_FALSE(tips.objTip->activeSelf());
  EXPECT_EQ(engine::SettingsStore::GetInt(tips.strDoorKey), 0);
}

TEST_F(FirstTimeTipsTest, ASlotTipDueWithTheDoorTipWaitsItsTurn) {
  FirstTimeTipsModule& tips = MakeTips();
  engine::EventBus::Raise(RoomCleared{});
  engine::EventBus::Raise(ReshuffleSlotShown{});
  engine::EventBus::Raise(ReshuffleSlotShown{});  // two slots in one room: one tip
  Tick();
  EXPECT_TRUE(Shows(tips, TextId::TipDoorChoice));
  EXPECT_EQ(engine::SettingsStore::GetInt(tips.strSlotKey), 0) << "not yet seen";
  TickSeconds(2.1f);
  EXPECT_TRUE(Shows(tips, TextId::TipReshuffle));
  EXPECT_EQ(engine::SettingsStore::GetInt(tips.strSlotKey), 1);
  TickSeconds(2.1f);
  EXPECT_FALSE(tips.objTip->activeSelf()) << "each tip once";
}

}  // namespace
