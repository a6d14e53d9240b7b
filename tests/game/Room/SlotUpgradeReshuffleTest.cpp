// The reshuffle slot: prices and their rise, breaking, one-use slots, a breakable-only slot, the
// start delay, and hits that do not count.
#include <gtest/gtest.h>

#include <algorithm>

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/Skill/AbstractSkillModule.h"
#include "Script/Room/SlotUpgradeReshuffleController.h"
#include "engine/data/SettingsStore.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Label.h"
#include "game/Room/RoomFixture.h"

namespace {

using namespace gametest;
using Vesk::Gameplay::AbstractSkillModule;
using Vesk::Gameplay::AttackCheckerModule;
using Vesk::Gameplay::SlotUpgradeReshuffleController;

// Each test starts from a room holding one guard, two doors that offer four power-ups each, one
// reshuffle slot and a fighter whose fist can hit that slot. A test sets the slot's prices, clears
// the room to start the slot, then calls OnTriggerEnter by hand, so no physics contact is
// involved. The outcome is read back from the room's power-up list, the manager's gems and the
// slot's own flags.
class ReshuffleTest : public RoomTest {
 protected:
  ReshuffleTest() {
    room = &MakeRoom("Room", true);
    AddEnemy(*room, "Guard");
    for (const char* name : {"Left", "Right"}) AddDoor(*room, name, {"PowerUp", "HealthUp", "Knockback", "Evasion"});
    engine::GameObject& go = engine::GameObject::Create("Slot", &room->transform());
    go.SetTag("Slot");
    slot = &go.AddComponent<SlotUpgradeReshuffleController>();
    slot->txtGemPrice = &engine::GameObject::Create("Price", &go.transform()).AddComponent<engine::Label>();
    slot->vfxBroken = &engine::GameObject::Create("Broken", &go.transform()).AddComponent<engine::ParticleSystem>();
    slot->vfxBroken->gameObject().SetActive(false);
    slot->objInfoZone = &engine::GameObject::Create("Info", &go.transform());
    // The slot begins switched off; the room's clear has to switch it on, which the first test
    // checks.
    go.SetActive(false);
    room->slots.push_back(slot);

    engine::GameObject& fighter = engine::GameObject::Create("Fighter", &player->transform());
    attacker = &fighter.AddComponent<AttackCheckerModule>();
    attacker->isCharacter = false;
    fist = &Hand(fighter, "Fist", "Damage", "Player");
    Tick();
  }
  // The collider goes on a child while the attack module sits on the owner, so a hit has to be
  // traced from the collider up to its attacker. The caller picks tag and layer, which lets one
  // helper build fists, claws and bodies.
  engine::Collider& Hand(engine::GameObject& owner, const char* name, const char* tag, const char* layer) {
    engine::GameObject& go = engine::GameObject::Create(name, &owner.transform());
    go.SetTag(tag);
    go.SetLayer(engine::LayerMask::NameToLayer(layer));
    return go.AddComponent<engine::BoxCollider>();
  }
  // Clears the room (starting the slot) and waits out the slot's start delay.
  void ClearAndWait() {
    room->ForceRoomClear();
    // The extra 0.05 seconds carries the slot past its delay, so a following hit is not refused
    // for coming early. Prices must be set before this call, since the start puts them on the
    // label.
    TickSeconds(slot->fltInitDelay + 0.05f);
  }
  std::vector<std::string> Offer() const { return room->listDoorPowerUpName; }
  // The room's list is replaced by every redraw; a marker entry shows whether one happened.
  bool HitRedraws() {
    room->listDoorPowerUpName.push_back("marker");
    slot->OnTriggerEnter(*fist);
    const std::vector<std::string> offer = Offer();
    bool redrew = std::find(offer.begin(), offer.end(), "marker") == offer.end();
    // Without a redraw the marker is still the last entry and must go, or the next call would find
    // an old one. After a redraw it is already gone, and popping would drop a real power-up.
    if (!redrew) room->listDoorPowerUpName.pop_back();
    return redrew;
  }

  RoomController* room = nullptr;
  SlotUpgradeReshuffleController* slot = nullptr;
  AttackCheckerModule* attacker = nullptr;
  engine::Collider* fist = nullptr;
};

// With 40 gems the first hit costs 10 and leaves 30, and the second costs 15 and leaves 15. The
// next price of 20 is then too high, so the slot breaks right after the second redraw instead of
// waiting for a third hit.
TEST_F(ReshuffleTest, RepeatedUsesCostTheirRisingPriceUntilTheNextIsOutOfReach) {
  slot->intGemStartingPrice = 10;
  slot->intGemAddPerUse = 5;
  slot->isInfiniteUse = true;
  manager_->GetGem(40);
  ClearAndWait();
  EXPECT_TRUE(slot->gameObject().activeSelf());
  EXPECT_EQ(slot->txtGemPrice->GetText(), "10");
  EXPECT_TRUE(HitRedraws());
  EXPECT_EQ(manager_->intGemHave, 30);
  EXPECT_EQ(slot->txtGemPrice->GetText(), "15");
  EXPECT_FALSE(player->canAttack) << "a redraw stops new attacks";
  // A new step makes the next hit a new punch; in the same step it would be taken as part of the
  // first one and cost nothing.
  Tick();
  EXPECT_TRUE(HitRedraws());
  EXPECT_EQ(manager_->intGemHave, 15);
  EXPECT_TRUE(slot->isBroken) << "20 is more than the 15 left";
  EXPECT_EQ(slot->txtGemPrice->GetText(), "20");
  EXPECT_TRUE(slot->CompareTag("Untagged"));
  EXPECT_TRUE(slot->vfxBroken->gameObject().activeSelf());
  EXPECT_FALSE(slot->objInfoZone->activeSelf());
  EXPECT_FALSE(HitRedraws());
  EXPECT_EQ(manager_->intGemHave, 15);
}

// Two hits with no tick between them are charged once: 100 - 10 = 90. After a tick the risen price
// applies: 90 - 15 = 75.
TEST_F(ReshuffleTest, BothFistsOfOnePunchEnteringInOneStepPayOnce) {
  slot->intGemStartingPrice = 10;
  slot->intGemAddPerUse = 5;
  slot->isInfiniteUse = true;
  manager_->GetGem(100);
  engine::Collider& other = Hand(attacker->gameObject(), "OtherFist", "Damage", "Player");
  ClearAndWait();
  slot->OnTriggerEnter(*fist);
  slot->OnTriggerEnter(other);
  EXPECT_EQ(manager_->intGemHave, 90);
  EXPECT_EQ(slot->intGemPriceNow, 15);
  Tick();
  slot->OnTriggerEnter(other);
  EXPECT_EQ(manager_->intGemHave, 75) << "the next punch pays again";
}

// One gem short of the price, the slot breaks during its start, before any hit. The label still
// shows the price that could not be paid.
TEST_F(ReshuffleTest, TooFewGemsForTheFirstUseBreaksItAtOnce) {
  slot->intGemStartingPrice = 10;
  manager_->GetGem(9);
  ClearAndWait();
  EXPECT_TRUE(slot->isBroken);
  EXPECT_EQ(slot->txtGemPrice->GetText(), "10");
  EXPECT_TRUE(slot->isInit) << "the start still runs; the broken flag blocks every hit";
  EXPECT_FALSE(HitRedraws());
  EXPECT_EQ(manager_->intGemHave, 9);
}

// The starting price is left at the slot's default, so this test also depends on that default
// being negative. The start does not break the slot; the first hit does, taking no gems.
TEST_F(ReshuffleTest, ANegativePriceOnlyBreaksTheSlot) {
  manager_->GetGem(100);
  ClearAndWait();
  EXPECT_FALSE(slot->isBroken);
  EXPECT_FALSE(HitRedraws()) << "the doors keep their power-ups";
  EXPECT_TRUE(slot->isBroken);
  EXPECT_EQ(manager_->intGemHave, 100);
}

// Infinite use is left unset here. With 490 gems remaining after the hit, the break comes from the
// use count and not from an empty purse.
TEST_F(ReshuffleTest, ASingleUseSlotBreaksAfterOneRedrawWhateverTheGems) {
  slot->intGemStartingPrice = 10;
  manager_->GetGem(500);
  ClearAndWait();
  EXPECT_TRUE(HitRedraws());
  EXPECT_TRUE(slot->isBroken);
  EXPECT_EQ(manager_->intGemHave, 490);
}

// Ten gems are just enough at the start, so the slot is whole until the hit. The balance is
// checked again at the hit, and 5 is below 10: the slot breaks, and the 5 gems are kept.
TEST_F(ReshuffleTest, GemsSpentElsewhereBreakTheSlotWithoutAFreeRedraw) {
  slot->intGemStartingPrice = 10;
  slot->isInfiniteUse = true;
  manager_->GetGem(10);
  ClearAndWait();
  manager_->UseGem(5);  // a second slot of the room took some
  EXPECT_FALSE(HitRedraws());
  EXPECT_TRUE(slot->isBroken);
  EXPECT_EQ(manager_->intGemHave, 5);
}

TEST_F(ReshuffleTest, GemsAnotherGameOnTheStoreSpentBreakTheSlotWithoutAFreeRedraw) {
  slot->intGemStartingPrice = 10;
  slot->isInfiniteUse = true;
  manager_->GetGem(10);
  ClearAndWait();
  // The manager is not told of this write, so the slot has to be judged by the stored count and
  // not by the 10 gems the manager last held.
  engine::SettingsStore::SetInt(Vesk::GameManager::kGemKey, 4);  // spent by a second game meanwhile
  EXPECT_FALSE(HitRedraws());
  EXPECT_TRUE(slot->isBroken);
}

// A price of 0 with infinite use rules out gems and wear as reasons for a refused hit.
TEST_F(ReshuffleTest, HitsBeforeTheStartDelayOrNotByAPlainPlayerPunchDoNothing) {
  slot->intGemStartingPrice = 0;
  slot->isInfiniteUse = true;
  room->ForceRoomClear();
  TickSeconds(0.5f);
  EXPECT_FALSE(HitRedraws()) << "within the start delay";
  TickSeconds(0.6f);

  engine::GameObject& enemy = engine::GameObject::Create("Enemy");
  enemy.AddComponent<AttackCheckerModule>().isCharacter = false;
  engine::Collider& claw = Hand(enemy, "Claw", "Damage", "Enemy");
  // One marker covers the whole run of refused hits below, because a redraw by any of them would
  // replace the list and lose it.
  room->listDoorPowerUpName.push_back("marker");
  slot->OnTriggerEnter(claw);
  engine::GameObject& loose = engine::GameObject::Create("Loose");
  loose.SetTag("Damage");
  loose.SetLayer(engine::LayerMask::NameToLayer("Player"));
  slot->OnTriggerEnter(loose.AddComponent<engine::BoxCollider>());
  // A sweeping bar's hits are tagged and layered like the fighter's fists.
  engine::GameObject& trap = engine::GameObject::Create("Sweeper");
  trap.AddComponent<AttackCheckerModule>().isCharacter = false;
  // Tag and layer "Damage" do count for the fighter's fist in the next test, so the sweeper has to
  // be told apart by its owner.
  slot->OnTriggerEnter(Hand(trap, "Hits", "Damage", "Damage"));
  engine::Collider& body = Hand(attacker->gameObject(), "Body", "Player", "Player");
  slot->OnTriggerEnter(body);
  auto& skill = engine::GameObject::Create("Skill").AddComponent<AbstractSkillModule>();
  attacker->selectedSkill = &skill;
  slot->OnTriggerEnter(*fist);
  EXPECT_EQ(Offer().back(), "marker") << "no redraw from enemies, traps, loose colliders, bodies or skills";
  room->listDoorPowerUpName.pop_back();
  attacker->selectedSkill = nullptr;
  // The same fist now redraws, which proves the delay was over and the refusals above had their
  // own reasons.
  EXPECT_TRUE(HitRedraws());
}

TEST_F(ReshuffleTest, OnlyDamageOnThePlayersLayersCounts) {
  slot->intGemStartingPrice = 0;
  slot->isInfiniteUse = true;
  ClearAndWait();
  // The fighter's fists are on "Damage" beside its body on "Player"; enemy blows are elsewhere.
  const std::pair<const char*, bool> cases[] = {
      {"Player", true}, {"Damage", true}, {"EnemyDamage", false}, {"Enemy", false}};
  for (const auto& [layer, counts] : cases) {
    fist->gameObject().SetLayer(engine::LayerMask::NameToLayer(layer));
    EXPECT_EQ(HitRedraws(), counts) << layer;
    Tick();  // one punch per step
  }
}

// The first use raises the price from 10 to 15 and leaves 90 gems, so the slot is still whole.
// Clearing again starts it afresh at 10.
TEST_F(ReshuffleTest, ASecondClearRestartsThePriceOfASlotThatIsNotBroken) {
  slot->intGemStartingPrice = 10;
  slot->intGemAddPerUse = 5;
  slot->isInfiniteUse = true;
  manager_->GetGem(100);
  ClearAndWait();
  EXPECT_TRUE(HitRedraws());
  EXPECT_EQ(slot->intGemPriceNow, 15);
  room->CheckRoomClear();
  EXPECT_EQ(slot->intGemPriceNow, 10);
}

}  // namespace
