// The power-up selection panel: its weighted draw, the placed-button and created-button modes,
// the limits of an offer, and the button that applies a pickup's upgrade.
#include <array>
#include <map>
#include <set>
#include <string>

#include "Script/Room/UpgradeTrigger/AbstractUpgradeTriggerModule.h"
#include "Script/UI/PanelPowerUP.h"
#include "Script/UI/PowerUpButton.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameFixture.h"

namespace {

using Vesk::UI::PanelPowerUP;
using Vesk::UI::PowerUpButton;

// Stands for an upgrade pickup: the button knows it only by its TriggerUpgrade operation.
class FakeUpgradeTrigger : public Vesk::Gameplay::AbstractUpgradeTriggerModule {
  RUMBLE_BARE_TYPE(FakeUpgradeTrigger, Vesk::Gameplay::AbstractUpgradeTriggerModule)

 public:
  int taken = 0;

 protected:
  // Reached through the pickup's public operation; counting the calls is enough to show that the
  // button passed its press on.
  int ApplyPowerUp() override {
    ++taken;
    return 0;
  }
};

class PowerUpPanelTest : public gametest::GameTest {
 protected:
  PowerUpPanelTest() {
    // The fake type is unknown to the engine's registry until it is registered here, ahead of its
    // first use as a component.
    engine::TypeRegistry::Get().Register<FakeUpgradeTrigger>();
    panel = &engine::GameObject::Create("PanelPowerUP").AddComponent<PanelPowerUP>();
    parent = &engine::GameObject::Create("Cards", &panel->transform());
    panel->selectionParent = &parent->transform();
  }
  // Adds an option that serves both modes: as a placed button it is itself switched on, and in
  // created mode it is the template that copies are made from. It starts hidden, and its place in
  // the table follows the order of the calls, which is the index that activePowerUp holds.
  PowerUpButton& Option(const std::string& name, float chance) {
    engine::GameObject& object = engine::GameObject::Create(name, &panel->transform());
    object.SetActive(false);
    auto& button = object.AddComponent<PowerUpButton>();
    panel->powerUpSelectionButton.push_back({name, &button, chance});
    return button;
  }
  int ShownPlaced() const {
    int shown = 0;
    for (const auto& option : panel->powerUpSelectionButton)
      shown += option.objectPrefab->gameObject().activeSelf() ? 1 : 0;
    return shown;
  }
  PanelPowerUP* panel = nullptr;
  engine::GameObject* parent = nullptr;
};

TEST_F(PowerUpPanelTest, DrawsInProportionToTheChances) {
  Option("A", 1.f);
  Option("B", 1.f);
  Option("C", 2.f);
  panel->doInstantiate = true;
  // One place per offer, so that every offer is a single independent draw and no other place can
  // influence the counts.
  panel->totalToActivated = 1;
  std::map<int, int> drawn;
  const int offers = 4000;
  for (int i = 0; i < offers; ++i) {
    panel->RandomizePowerUp();
    ++drawn[panel->activePowerUp[0]];
  }
  // The chances need not add up to 1; they are weighed against their sum of 4, giving 1/4, 1/4 and
  // 2/4. Over 4000 draws the spread of a share is below 0.01, so a margin of 0.03 makes a chance
  // failure very rare.
  EXPECT_NEAR(drawn[0] / double(offers), 0.25, 0.03);
  EXPECT_NEAR(drawn[1] / double(offers), 0.25, 0.03);
  EXPECT_NEAR(drawn[2] / double(offers), 0.50, 0.03);
}

// Three options for three places: since a placed button can be shown just once, every offer has to
// hold all three whatever their chances. Repeating the offer fifty times would bring out a draw
// that lets a duplicate through.
TEST_F(PowerUpPanelTest, PlacedModeShowsDistinctOptionsAndTakesThemDownAgain) {
  Option("A", 1.f);
  Option("B", 1.f);
  Option("C", 2.f);
  for (int offer = 0; offer < 50; ++offer) {
    panel->RandomizePowerUp();
    std::set<int> distinct(panel->activePowerUp.begin(), panel->activePowerUp.end());
    ASSERT_EQ(distinct.size(), 3u) << "offer " << offer;
    ASSERT_EQ(ShownPlaced(), 3);
  }
  panel->ResetPowerUP(false);
  EXPECT_EQ(ShownPlaced(), 0);
  // Zero is also the index of the first option, so a cleared array does not say that nothing is
  // offered; offeredCount() does.
  EXPECT_EQ(panel->activePowerUp, (std::array<int, 3>{0, 0, 0}));
  EXPECT_TRUE(panel->gameObject().activeSelf());
}

TEST_F(PowerUpPanelTest, CreatedModeRepeatsTemplatesAndReusesCopiesByName) {
  PowerUpButton& only = Option("Health", 1.f);
  // A chance of 0 keeps this option out of the draw, so all three places must go to the other one.
  // That makes repeats certain here instead of a matter of luck.
  Option("Never", 0.f);
  panel->doInstantiate = true;
  panel->RandomizePowerUp();
  ASSERT_EQ(panel->listOfActivePowerUpButton.size(), 3u);
  for (const auto& b : panel->listOfActivePowerUpButton) {
    // The template itself is not put on show; what appears are copies under the selection parent.
    EXPECT_NE(b.get(), &only);
    EXPECT_EQ(b->transform().parent(), &parent->transform());
    EXPECT_TRUE(b->gameObject().activeSelf());
  }
  std::set<PowerUpButton*> first;
  for (const auto& b : panel->listOfActivePowerUpButton) first.insert(b.get());
  panel->ResetPowerUP(false);
  // The reset moves the copies from the active list to the list of hidden ones. They are kept, not
  // destroyed, for the next offer to take back.
  EXPECT_TRUE(panel->listOfActivePowerUpButton.empty());
  EXPECT_EQ(panel->listOfPowerUpButton.size(), 3u);
  panel->RandomizePowerUp();
  std::set<PowerUpButton*> second;
  for (const auto& b : panel->listOfActivePowerUpButton) second.insert(b.get());
  EXPECT_EQ(first, second) << "the hidden copies come back before any new one is made";
  EXPECT_TRUE(panel->listOfPowerUpButton.empty());
  // Still three children, so the second offer has created nothing on top of the copies it reused.
  EXPECT_EQ(parent->transform().childCount(), 3);
}

TEST_F(PowerUpPanelTest, OffersAreClampedToThePlacesAndToWhatCanBeDrawn) {
  Option("A", 1.f);
  Option("B", 0.5f);
  Option("Zero", 0.f);
  struct Case {
    bool created;
    int asked;
    int shown;
  };
  // Placed buttons cannot repeat, so the limit is the two options with a chance above 0. Copies
  // can repeat, so there it is the three places of an offer: 7 becomes 3, and a negative request
  // becomes 0.
  for (const Case& c : {Case{false, 5, 2}, Case{false, 3, 2}, Case{false, 1, 1}, Case{true, 7, 3}, Case{true, -2, 0}}) {
    panel->doInstantiate = c.created;
    panel->totalToActivated = c.asked;
    panel->RandomizePowerUp();  // must end: no endless redraw for a place that cannot be filled
    EXPECT_EQ(panel->offeredCount(), c.shown) << "created " << c.created << " asked " << c.asked;
    // In created mode the options are just templates and stay hidden, so counting them would say
    // nothing about the offer.
    if (!c.created) {
      EXPECT_EQ(ShownPlaced(), c.shown);
    }
    // Index 2 is the option with no chance. It must stay hidden even when places are left over, as
    // when 5 are asked for and 2 are shown.
    EXPECT_FALSE(panel->powerUpSelectionButton[2].objectPrefab->gameObject().activeSelf());
    panel->ResetPowerUP(false);
  }
}

// With no options there is no sum of chances to draw from, so the panel has to give up before
// drawing.
TEST_F(PowerUpPanelTest, AnEmptyTableOffersNothing) {
  panel->RandomizePowerUp();
  EXPECT_EQ(panel->offeredCount(), 0);
}

TEST_F(PowerUpPanelTest, HidingThePanelRestoresTheTimeScale) {
  Option("A", 1.f);
  // Stands for the game paused behind the panel. Passing true to the reset both hides the panel
  // and sets the scale back to 1; without the latter the game would stay frozen once the panel was
  // gone.
  engine::Time::SetTimeScale(0.f);
  panel->ResetPowerUP(true);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(PowerUpPanelTest, AButtonShowsItsCardAndAppliesItsPickup) {
  PowerUpButton& button = Option("Card", 1.f);
  button.iconGroundSpriteRenderer =
      &engine::GameObject::Create("Icon", &button.transform()).AddComponent<engine::Image>();
  button.backGroundSpriteRenderer =
      &engine::GameObject::Create("Back", &button.transform()).AddComponent<engine::Image>();
  button.TmpDesc = &engine::GameObject::Create("Desc", &button.transform()).AddComponent<engine::Label>();
  // A press before Init has no pickup to act on and must be harmless. The count of exactly 1 at
  // the end belongs to the second press.
  button.TriggerPowerUp();  // no pickup yet: nothing
  auto& pickup = engine::GameObject::Create("Health Pickup").AddComponent<FakeUpgradeTrigger>();
  button.Init("icon_health", "panel", "Health up", &pickup);
  EXPECT_EQ(button.iconGroundSpriteRenderer->sprite.name, "icon_health");
  EXPECT_EQ(button.backGroundSpriteRenderer->sprite.name, "panel");
  EXPECT_EQ(button.TmpDesc->GetText(), "Health up");
  button.TriggerPowerUp();
  EXPECT_EQ(pickup.taken, 1);
}

}  // namespace
