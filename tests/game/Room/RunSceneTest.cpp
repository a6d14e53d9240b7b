// The Run scene played as a thumb would: tap to start, fight each room's dummies, punch the
// reshuffle slots, walk into a door's power-up, on through three rooms to the end room's boss,
// the level's completion and the result panel.
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "Script/Character/UpgradeModule/AbstractUpgradeModule.h"
#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "Script/Manager/LevelManager.h"
#include "Script/Room/DoorController.h"
#include "Script/UI/PanelResultController.h"
#include "Script/UI/PowerUpSmallIcon.h"
#include "Script/UI/SmallIconManager.h"
#include "Script/UI/UIController.h"
#include "engine/animation/Animator.h"
#include "engine/data/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Room/RunSceneFixture.h"

namespace {

using namespace gametest;
using Vesk::Gameplay::AbstractUpgradeModule;
using Vesk::Gameplay::CharacterUpgradeModule;
using Vesk::Gameplay::LevelManager;
using Vesk::UI::PanelResultController;
using Vesk::UI::SmallIconManager;
using Vesk::UI::UIController;

// Runs the whole level with the bot from RunBot.h steering one held finger, then checks the end
// state from several sides: stage count, saved values, power-ups taken, slots used, and the payout
// with its panel.
TEST_F(RunSceneTest, PlaysFromTheTapThroughThreeRoomsToTheResultPanel) {
  Vesk::GameManager& manager = *Vesk::GameManager::instance;
  // Twenty frames without input show that play waits for the tap.
  Tick(20);
  ASSERT_EQ(All<RoomController>().size(), 1u) << "only the starting room is up before play";
  EXPECT_FALSE(manager.isGamePlay);

  Tap({270, 480});
  ASSERT_TRUE(manager.isGamePlay);
  int gemsBeforeTheEnd = 0;
  std::set<std::string> offered;
  Play(240.f, [&] {
    // Runs before each tick, so after the loop it holds the gems from just before the frame that
    // finished the level. The reward can then be told apart from gems owned earlier.
    gemsBeforeTheEnd = manager.intGemHave;
    // Collects names over every frame, since pickups come and go as doors open and slots redraw.
    for (Pickup* p : All<Pickup>()) offered.insert(p->gameObject().name());
  });

  ASSERT_TRUE(manager.isGameFinish) << "the level ended within four minutes of play";
  EXPECT_EQ(LevelManager::instance->intSubStage, 4) << "three rooms and the end room";
  // The fallback of 0 differs from the expected 2, so a value that was never saved fails the
  // check.
  EXPECT_EQ(engine::SettingsStore::GetInt("PI_Level", 0), 2) << "the completion is saved";
  ASSERT_TRUE(manager.resultData.has_value());
  int taken = 0;
  for (int count : manager.resultData->listIntLevelIcon) taken += count;
  EXPECT_EQ(taken, 3) << "one power-up from each room with doors";
  EXPECT_GE(offered.size(), 4u) << "the doors and the slot's redraw showed more than the three taken";
  CharacterUpgradeModule& upgrade = *CharacterController::instance->upgrade;
  int levels = 0;
  for (AbstractUpgradeModule* m : upgrade.GetComponentsInChildren<AbstractUpgradeModule>(true))
    levels += m->intCurrentLevel;
  // Only an upper bound: three power-ups were taken, so the modules cannot have gained more than
  // three levels between them.
  EXPECT_LE(levels, 3);
  EXPECT_TRUE(CharacterController::instance->isRoomComplete) << "the fighter plays its win";
  EXPECT_FALSE(CharacterController::instance->status->isDead);

  Slot* firstSlot = Find<Slot>("Room 2/Reshuffle");
  ASSERT_NE(firstSlot, nullptr);
  EXPECT_TRUE(firstSlot->isBroken) << "the fighter punched the single-use slot of the second room";
  Slot* secondSlot = Find<Slot>("Room 3/Reshuffle");
  ASSERT_NE(secondSlot, nullptr);
  // The bot heads for a slot only while its price is still the starting one, so it leaves after a
  // single redraw and exactly one step is added.
  EXPECT_EQ(secondSlot->intGemPriceNow, secondSlot->intGemStartingPrice + secondSlot->intGemAddPerUse)
      << "and the third room's free first redraw";

  // The reward of the attempt is paid with the completion, once.
  const int reward = manager.resultData->intRewardGem;
  EXPECT_GT(reward, 0) << "the combo ranks of a whole run earn gems";
  EXPECT_EQ(manager.intGemHave, gemsBeforeTheEnd + reward);
  engine::GameObject& result = *UIController::instance->objResult;
  // 1.9 seconds and then 0.2 more put the two checks on either side of the two-second wait.
  TickSeconds(1.9f);
  EXPECT_FALSE(result.activeInHierarchy()) << "the result waits two seconds";
  TickSeconds(0.2f);
  ASSERT_TRUE(result.activeInHierarchy()) << "and shows then";
  EXPECT_FALSE(manager.isGamePlay);

  TickSeconds(4.f);  // the panel counts up its best combo and gems
  auto* panel = result.GetComponentInChildren<PanelResultController>(true);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->txtGemReward->GetText(), std::to_string(reward));
  EXPECT_TRUE(panel->btnNext->interactable);
  EXPECT_EQ(manager.intGemHave, gemsBeforeTheEnd + reward) << "the panel pays nothing a second time";
  // The fallback of -1 can never match a gem count, so a missing entry cannot pass.
  EXPECT_EQ(engine::SettingsStore::GetInt("PI_Gem_Have", -1), manager.intGemHave);
}

// Walks every door candidate of every room and groups the icons by the pickup's class. Each class
// must lead to one icon, and no two classes to the same one.
TEST_F(RunSceneTest, EveryPickupKindIsOfferedAtADoorAndFindsAnIconOfItsOwn) {
  std::map<std::type_index, std::set<const PowerUpSmallIcon*>> iconsOfKind;
  // Passing true matters: before play only the starting room is switched on, and the others would
  // be left out.
  for (RoomController* room : All<RoomController>(true))
    for (auto& door : room->arrDoors)
      for (auto& candidate : door->arrObjDoors) {
        const Pickup* pickup = candidate->GetComponent<Pickup>();
        // Has to stop the test here, because the pickup is dereferenced below to get its type.
        ASSERT_NE(pickup, nullptr) << candidate->name() << " is a door candidate without a pickup";
        const PowerUpSmallIcon* icon = SmallIconManager::instance->GetIcon(candidate->name());
        EXPECT_NE(icon, nullptr) << candidate->name() << " finds no icon in the HUD row";
        // `typeid` on the dereferenced pointer gives the pickup's actual class, not the abstract
        // base, so candidates in different rooms fall together by kind.
        iconsOfKind[typeid(*pickup)].insert(icon);
      }
  EXPECT_EQ(iconsOfKind.size(), 16u) << "all sixteen kinds of pickup are on offer";
  std::set<const PowerUpSmallIcon*> taken;
  for (const auto& [kind, icons] : iconsOfKind) {
    EXPECT_EQ(icons.size(), 1u) << kind.name() << ": every pickup of a kind shows the same icon";
    // `insert` reports false when the icon is already in the set, which means an earlier kind uses
    // it.
    EXPECT_TRUE(taken.insert(*icons.begin()).second) << kind.name() << " shares its icon with another kind";
  }
}

// Levels each module up once per look and checks that exactly one look is visible each time, the
// one for the current level.
TEST_F(RunSceneTest, TheFightersFourteenUpgradesEachHaveALookPerRunLevel) {
  CharacterUpgradeModule& upgrade = *CharacterController::instance->upgrade;
  const std::vector<AbstractUpgradeModule*> modules = {
      upgrade.getPowerUpgrade(),          upgrade.getHealthUpgrade(),         upgrade.getMoveSpeedUpgrade(),
      upgrade.getAttackSpeedUpgrade(),    upgrade.getRegenerationUpgrade(),   upgrade.getKnockbackUpgrade(),
      upgrade.getCriticalChanceUpgrade(), upgrade.getCriticalDamageUpgrade(), upgrade.getEvasionUpgrade(),
      upgrade.getDoubleAttackUpgrade(),   upgrade.getDragonUppercutUpgrade(), upgrade.getTornadoPunchUpgrade(),
      upgrade.getMillionPunchUpgrade(),   upgrade.getWheelPunchUpgrade()};
  std::set<std::string> keys;
  for (std::size_t i = 0; i < modules.size(); ++i) {
    ASSERT_NE(modules[i], nullptr) << "module " << i;
    AbstractUpgradeModule& m = *modules[i];
    // The ID is the key of the module's saved level, so two modules with the same ID would
    // overwrite each other.
    EXPECT_TRUE(keys.insert(m.strPermanentID).second) << m.strPermanentID << " would share its saved level";
    EXPECT_GE(m.arrObjUpgrades.size(), 2u) << m.strPermanentID;
    for (std::size_t level = 0; level < m.arrObjUpgrades.size(); ++level) {
      // The level goes up before the check, so index 0 is run level 1. With two looks, the first
      // pass shows look 0 and the second look 1, with look 0 hidden again.
      m.TriggerLevelUp();
      for (std::size_t v = 0; v < m.arrObjUpgrades.size(); ++v)
        EXPECT_EQ(m.arrObjUpgrades[v]->activeInHierarchy(), v == level)
            << m.strPermanentID << " at run level " << level + 1;
    }
  }
}

TEST_F(RunSceneTest, AMaxedPowerUpIsStillOffered) {
  AbstractUpgradeModule& power = *CharacterController::instance->upgrade->getPowerUpgrade();
  while (!power.isMaxLevel()) power.TriggerLevelUp();
  // One more level-up beyond the top, so the draw below meets a module that was pushed past its
  // limit too.
  power.TriggerLevelUp();
  RoomController& room = *Find<RoomController>("Room 1");
  int shown = 0;
  for (int draw = 0; draw < 60; ++draw) {
    // Draws directly, without clearing the room, and refills the list of names each time.
    room.RandomizePowerUp();
    // The comparison is made first and adds 1 for each match, 0 otherwise.
    for (const std::string& name : room.listDoorPowerUpName) shown += name == "PowerUp Pickup";
  }
  // With an even draw, missing one of five candidates sixty times has a chance of 0.8 to the power
  // 60, roughly one in 650,000, so a zero points to the candidate being left out.
  EXPECT_GT(shown, 0) << "one of five candidates, never shown in sixty draws";
}

}  // namespace
