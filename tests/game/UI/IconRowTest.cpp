// The HUD's icon row: icons found by the pickup's name, shown and recorded when taken, their level
// numbers and cool-down masks, hiding and moving the row.
#include <string>
#include <vector>

#include "Script/UI/PowerUpSmallIcon.h"
#include "Script/UI/SmallIconManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameFixture.h"

namespace {

using Vesk::UI::SmallIconManager;

// Builds an icon row by hand and runs it through its operations: GetIcon matches a pickup's name,
// ShowSmallIcon shows the match and records it in the manager's result data, and each icon then
// updates its own level and mask. The constructor makes the result data first, because showing an
// icon writes to it. AddIcon appends to the scene children and to listOfSmallIcon together, so
// both start in the same order. The list order decides which of several matching icons is found.
class IconRowTest : public gametest::GameTest {
 protected:
  IconRowTest() {
    Manager().NewResultData();
    row = &engine::GameObject::Create("Icons").AddComponent<SmallIconManager>();
  }
  // Icons are made hidden, so a visible one was shown by the row. Passing false for withMask
  // leaves cooldownMask unset, the case in which the cool-down calls must do nothing.
  PowerUpSmallIcon& AddIcon(const std::string& name, bool withMask = true) {
    engine::GameObject& object = engine::GameObject::Create(name, &row->transform());
    auto& icon = object.AddComponent<PowerUpSmallIcon>();
    icon.TmpLevel = &engine::GameObject::Create("Level", &object.transform()).AddComponent<engine::Label>();
    if (withMask) {
      icon.cooldownMask = &engine::GameObject::Create("Mask", &object.transform()).AddComponent<engine::Image>();
      // The cool-down is shown through fillAmount, so the mask gets the Filled type.
      icon.cooldownMask->type = engine::ImageType::Filled;
    }
    object.SetActive(false);
    row->listOfSmallIcon.push_back(&icon);
    return icon;
  }
  SmallIconManager* row = nullptr;
};

TEST_F(IconRowTest, APickupFindsTheFirstIconWhoseNameItsNameContains) {
  auto& attack = AddIcon("Attack");
  auto& attackSpeed = AddIcon("AttackSpeed");
  EXPECT_EQ(SmallIconManager::instance.get(), row);
  struct Case {
    const char* pickup;
    PowerUpSmallIcon* expected;
  };
  // The icon's name is looked for inside the pickup's name, not the other way round: "Attack
  // (Clone)" contains "Attack", while "Atta" contains no icon name.
  for (const Case& c : std::vector<Case>{{"Attack (Clone)", &attack},
                                         {"AttackSpeed Door 2", &attack},  // both match: the first wins
                                         {"Atta", nullptr},                // shorter than any icon name
                                         {"Health", nullptr}})
    EXPECT_EQ(row->GetIcon(c.pickup), c.expected) << c.pickup;
  // With the list turned round, the same pickup finds AttackSpeed. A longer name must therefore
  // stand ahead of a shorter one that it contains.
  row->listOfSmallIcon = {&attackSpeed, &attack};
  EXPECT_EQ(row->GetIcon("AttackSpeed Door 2"), &attackSpeed);
}

TEST_F(IconRowTest, IconsStayHiddenUntilTakenThenCountEachTaking) {
  auto& health = AddIcon("Health");
  auto& evasion = AddIcon("Evasion");
  EXPECT_FALSE(health.gameObject().activeSelf());
  row->ShowSmallIcon(row->GetIcon("Health Pickup"));
  row->ShowSmallIcon(row->GetIcon("Health Pickup (1)"));
  row->ShowSmallIcon(row->GetIcon("Nothing here"));  // no icon: nothing shown, nothing recorded
  EXPECT_TRUE(health.gameObject().activeSelf());
  EXPECT_FALSE(evasion.gameObject().activeSelf());
  const auto& record = *manager_->resultData;
  // The record keeps the icon's name, not the pickup's, so both pickups fall under one entry. The
  // two lists run in parallel: index 0 pairs "Health" with its count of 2.
  EXPECT_EQ(record.listStrSmallIcon, (std::vector<std::string>{"Health"}));
  EXPECT_EQ(record.listIntLevelIcon, (std::vector<int>{2}));
}

TEST_F(IconRowTest, SetLevelMovesTheIconFirstAndShowsTheNumber) {
  auto& a = AddIcon("A");
  auto& b = AddIcon("B");
  // b was created second and starts at index 1, so finding it at 0 proves the move.
  b.SetLevel(3);
  EXPECT_EQ(b.transform().GetSiblingIndex(), 0);
  EXPECT_EQ(b.TmpLevel->GetText(), "3");
  b.SetLevel(4);  // already first: keeps its place
  EXPECT_EQ(b.transform().GetSiblingIndex(), 0);
  // a was pushed from 0 to 1 by the first call, and the second leaves it there.
  EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
  EXPECT_EQ(b.TmpLevel->GetText(), "4");
}

TEST_F(IconRowTest, TheCooldownMaskFollowsAndAnIconWithoutOneIgnoresIt) {
  auto& masked = AddIcon("Tornado");
  auto& bare = AddIcon("Regen", false);
  masked.SetCooldown(0.25f);
  EXPECT_FLOAT_EQ(masked.cooldownMask->fillAmount(), 0.25f);
  masked.SetCooldown(0.f);
  EXPECT_FLOAT_EQ(masked.cooldownMask->fillAmount(), 0.f);
  bare.SetCooldown(0.5f);
  bare.HideCoolDownMask();
  // Still unset: neither call made a mask for it.
  EXPECT_FALSE(bare.cooldownMask);
  masked.HideCoolDownMask();
  EXPECT_FALSE(masked.cooldownMask->gameObject().activeSelf());
}

TEST_F(IconRowTest, HideAllHidesTheShownIcons) {
  auto& a = AddIcon("A");
  // B is never shown, so hiding all must also cope with an icon that is already inactive.
  AddIcon("B");
  row->ShowSmallIcon(&a);
  row->HideAllIcon();
  for (const auto& icon : row->listOfSmallIcon) EXPECT_FALSE(icon->gameObject().activeSelf());
}

TEST_F(IconRowTest, MoveSmallIconMovesOnlyShownIconsOneEntryAFrame) {
  auto& a = AddIcon("A");
  auto& hidden = AddIcon("B");
  auto& c = AddIcon("C");
  row->ShowSmallIcon(&a);
  row->ShowSmallIcon(&c);
  engine::GameObject& target = engine::GameObject::Create("ResultRow");
  // StartCoroutine runs the routine up to its first wait at once, so a has changed parent before
  // any tick, while c still waits its turn.
  row->StartCoroutine(row->MoveSmallIcon(&target.transform()));
  EXPECT_EQ(a.transform().parent(), &target.transform());
  EXPECT_FALSE(a.cooldownMask->gameObject().activeSelf());
  EXPECT_EQ(c.transform().parent(), &row->transform()) << "one entry a frame";
  // Enough for the two remaining entries, even if the hidden one uses up a frame of its own.
  Tick(3);
  EXPECT_EQ(c.transform().parent(), &target.transform());
  EXPECT_EQ(hidden.transform().parent(), &row->transform());
}

}  // namespace
