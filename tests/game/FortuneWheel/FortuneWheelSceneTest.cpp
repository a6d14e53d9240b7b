// The "Fortune Wheel" scene: the wheel works on the idle fighter's upgrades, shows its price and
// the gems owned, spins for four seconds and raises the won sector's label.
#include <gtest/gtest.h>

#include "FortuneWheel/Scripts/FortuneWheelManager.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/data/Localization.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/GameFixture.h"

namespace {

using namespace gametest;

// Loads the whole scene on prepared settings and keeps a pointer to its wheel. The settings have
// to be written before the load, because the wheel and the fighter take their gems and levels from
// them as they start.
class WheelSceneTest : public GameTest {
 protected:
  void SetUp() override {
    engine::Screen::Set(540, 960);
    // 120 gems pay for one turn at 50 and leave 70, which is too little for the second turn at
    // 100. One stored amount therefore serves both the paid and the refused press.
    engine::SettingsStore::SetInt("PI_Gem_Have", 120);
    engine::SettingsStore::SetInt("Level_+Power", 2);
    rt_.sceneManager().SetBuildList({"Fortune Wheel"});
    // LoadNow returns an error text, and an empty one means that the scene loaded.
    ASSERT_EQ(rt_.sceneManager().LoadNow("Fortune Wheel"), "");
    // A few frames are needed before the price and the labels can be read, since the wheel reads
    // its level only after the fighter is ready.
    Tick(5);
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      if (auto* w = root->GetComponent<FortuneWheelManager>()) wheel = w;
    ASSERT_TRUE(wheel);
  }
  // Reads a label by its path below the root object "Hud". A missing root or path gives "?", so a
  // comparison fails with a readable value. The object found must carry a Label.
  std::string Text(const char* path) {
    engine::GameObject* hud = nullptr;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      if (root->name() == "Hud") hud = root;
    engine::Transform* t = hud ? hud->transform().Find(path) : nullptr;
    return t ? t->gameObject().GetComponent<engine::Label>()->GetText() : "?";
  }
  // "Health up  Level 3": the won upgrade's name and the level its sector showed plus one.
  static std::string WonText(int id, const std::string& levelBefore) {
    using engine::TextId;
    // Indexed by upgrade id, so the order must match the ids 0 to 5 that the sectors carry in
    // intID; id 4, for example, is the power upgrade.
    const TextId names[] = {TextId::AttackSpeedUp, TextId::HealthUp, TextId::Knockback,
                            TextId::MoveSpeedUp,   TextId::AttackUp, TextId::Regeneration};
    return engine::Localization::Get(names[id]) + "  " + engine::Localization::Get(TextId::UpgradeLevel) + " " +
           std::to_string(std::stoi(levelBefore) + 1);
  }
  FortuneWheelManager* wheel = nullptr;
};

TEST_F(WheelSceneTest, TheIdleFightersWheelShowsItsPriceGemsAndLabelsAndGrantsASpin) {
  ASSERT_TRUE(Vesk::Gameplay::CharacterController::instance->upgrade);
  EXPECT_FALSE(Vesk::GameManager::instance->isGamePlay) << "the fighter stands idle";
  ASSERT_EQ(wheel->Sectors.size(), 6u);
  EXPECT_EQ(Text("Canvas/Safe/Turn/Price"), "50");
  EXPECT_EQ(Text("Canvas/Safe/GemLabel"), "120");
  EXPECT_EQ(Text("Canvas/Safe/Circle/Sector 5/Value"), "3") << "the power sector: permanent level 2, next 3";
  EXPECT_TRUE(wheel->PaidTurnButton->interactable);

  wheel->PaidTurnButton->Press();
  // The press draws the sector and starts the spin in the same call, so _finalSector can be read
  // before any frame has run.
  ASSERT_TRUE(wheel->_isStarted);
  const int won = wheel->_finalSector;
  // _finalSector counts from 0 and the scene's objects from 1, so index 4 is "Sector 5". The text
  // has to be taken now, because the grant at the end of the spin raises it.
  const std::string before = Text(("Canvas/Safe/Circle/Sector " + std::to_string(won + 1) + "/Value").c_str());
  Tick();
  EXPECT_FALSE(wheel->PaidTurnButton->interactable);
  // One frame plus 3.5 s is still short of the four seconds; the further 0.6 s brings the spin to
  // about 4.1 s and past its end.
  TickSeconds(3.5f);
  EXPECT_TRUE(wheel->_isStarted);
  TickSeconds(0.6f);
  EXPECT_FALSE(wheel->_isStarted);
  EXPECT_EQ(Text(("Canvas/Safe/Circle/Sector " + std::to_string(won + 1) + "/Value").c_str()),
            std::to_string(std::stoi(before) + 1))
      << "the won sector's label rises";
  // The turn raised the wheel from level 1 to 2, so the next one costs 2 * 50 = 100, while 120 -
  // 50 leaves 70 gems.
  EXPECT_EQ(Text("Canvas/Safe/Turn/Price"), "100");
  EXPECT_EQ(Vesk::GameManager::instance->intGemHave, 70);
  EXPECT_EQ(engine::SettingsStore::GetInt("Upgrade Level", 1), 2);
  EXPECT_EQ(Text("Canvas/Safe/Message"), WonText(wheel->Sectors[won].intID, before))
      << "the prize: the upgrade's name and the level its sector shows now";

  // 70 gems do not buy a 100-gem turn: the tap is answered, and nothing is charged.
  wheel->PaidTurnButton->Press();
  Tick();
  EXPECT_FALSE(wheel->_isStarted);
  EXPECT_EQ(Vesk::GameManager::instance->intGemHave, 70);
  EXPECT_EQ(Text("Canvas/Safe/Message"), engine::Localization::Get(engine::TextId::NotEnoughGems));
}

TEST_F(WheelSceneTest, TheIdleFightersHealthBarDoesNotPeekOutUnderTheWheel) {
  engine::GameObject* player = nullptr;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    if (root->name() == "Player") player = root;
  ASSERT_TRUE(player);
  engine::Transform* bar = player->transform().Find("HudBar/HealthBar");
  ASSERT_TRUE(bar);
  // Checked through the hierarchy, so it holds whether the bar itself or a parent of it is
  // switched off.
  EXPECT_FALSE(bar->gameObject().activeInHierarchy());
}

// A store a player could bring: a wheel at level 3 and a paid turn on sector 5 (regeneration)
// whose spin never ended.
class OwedWheelSceneTest : public GameTest {
 protected:
  // Unlike the fixture above, this one runs no frame after the load, so a test can watch the wheel
  // from its very first frame.
  void SetUp() override {
    engine::Screen::Set(540, 960);
    engine::SettingsStore::SetInt("PI_Gem_Have", 700);
    engine::SettingsStore::SetInt("Upgrade Level", 3);
    // The stored value is the sector's index, counted from 0. Its presence alone marks a turn that
    // was paid for but not granted.
    engine::SettingsStore::SetInt("Wheel Pending Sector", 5);
    rt_.sceneManager().SetBuildList({"Fortune Wheel"});
    ASSERT_EQ(rt_.sceneManager().LoadNow("Fortune Wheel"), "");
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      if (auto* w = root->GetComponent<FortuneWheelManager>()) wheel = w;
    ASSERT_TRUE(wheel);
  }
  FortuneWheelManager* wheel = nullptr;
};

TEST_F(OwedWheelSceneTest, TheOwedTurnRaisesTheSavedLevelAndIsNotPaidAgain) {
  Tick(30);
  // The owed turn counts like a finished one: the wheel goes from level 3 to 4 and regeneration
  // from 0 to 1. The next price is 4 * 50 = 200, and the 700 gems stay untouched.
  EXPECT_EQ(engine::SettingsStore::GetInt("Upgrade Level", 1), 4);
  EXPECT_FALSE(engine::SettingsStore::HasKey("Wheel Pending Sector"));
  EXPECT_EQ(engine::SettingsStore::GetInt("Level_+Regeneration", 0), 1);
  EXPECT_EQ(wheel->TurnCost, 200);
  EXPECT_EQ(wheel->txtUpgradeCost->GetText(), "200");
  EXPECT_EQ(Vesk::GameManager::instance->intGemHave, 700);
}

TEST_F(OwedWheelSceneTest, TheButtonStaysOffAndAPressChargesNothingUntilThePriceIsKnown) {
  // A thumb pressing from the very first frame: the first turn it buys costs the real price.
  int frame = 0;
  for (; frame < 30 && !wheel->_isStarted; ++frame) {
    Tick();
    if (wheel->PaidTurnButton->interactable) {
      EXPECT_EQ(wheel->TurnCost, 200) << "the button was on at frame " << frame << " before the price was read";
    }
    // Calls the click handler directly, past the button's interactable flag, so the wheel itself
    // has to refuse a turn while its price is unknown. The limit of 30 frames ends the loop if no
    // turn ever starts.
    wheel->TurnWheelButtonClick();
  }
  ASSERT_TRUE(wheel->_isStarted);
  // The counter still rises after the press that starts the spin, so it equals the number of
  // presses made. More than 1 means that the first press was refused.
  EXPECT_GT(frame, 1) << "the wheel reads its level a frame after the fighter is ready";
  // Exactly one payment at the price after the owed turn: 700 - 200 = 500. A turn sold at the
  // price for the stored level 3 would have cost 150 and left 550.
  EXPECT_EQ(Vesk::GameManager::instance->intGemHave, 500);
  EXPECT_EQ(engine::SettingsStore::GetInt("PI_Gem_Have", 0), 500);
}

}  // namespace
