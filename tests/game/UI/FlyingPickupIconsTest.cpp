// Gems dropped in the world fly to the HUD's counter, which counts each one in as it lands.
#include "Script/Room/UpgradeTrigger/GemGetTriggerModule.h"
#include "Script/UI/FlyingPickupIcons.h"
#include "Script/UI/UIGemCheckerModule.h"
#include "engine/core/EventBus.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameFixture.h"

namespace {

using Vesk::Gameplay::GemsDropped;
using Vesk::UI::FlyingPickupIcons;

// A 1080 x 1920 screen with the gem counter in its top right corner.
class FlyingPickupIconsTest : public gametest::GameTest {
 protected:
  FlyingPickupIconsTest() {
    engine::Screen::Set(1080, 1920);
    // The manager is a source of shared state here, so the fixture asks for it before it builds
    // the counter.
    Manager();  // started before the gems are set, so its loading the saves does not undo them
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    auto& full = canvas.AddComponent<engine::RectTransform>();
    full.anchorMin = {0.f, 0.f};
    full.anchorMax = {1.f, 1.f};
    full.sizeDelta = {0.f, 0.f};
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& counter = engine::GameObject::Create("GemLabel", &canvas.transform());
    auto& rect = counter.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {1.f, 1.f};
    rect.pivot = {1.f, 1.f};
    rect.sizeDelta = {200.f, 80.f};
    label = &counter.AddComponent<engine::Label>();
    flight = &counter.AddComponent<FlyingPickupIcons>();  // eight icons
    counter.AddComponent<Vesk::UI::UIGemCheckerModule>().txtGem = label;
    Tick();
    // Written after the first frame has run, so 40 is the balance every test starts from and the
    // expected labels are 40 plus whatever has landed.
    Manager().intGemHave = 40;
  }
  // The screen size is global, so it is put back for the tests that follow.
  ~FlyingPickupIconsTest() override { engine::Screen::Reset(); }

  // Gems the game has just added, dropped at a screen point (no camera: world is screen).
  void Drop(int gems, const engine::Vec2& at = {300.f, 400.f}) {
    // The balance rises before the notice goes out, as the label is the gems owned less those in
    // flight: after a drop of one it is 41 - 1 = 40 until the icon lands.
    Manager().intGemHave += gems;
    engine::EventBus::Raise(GemsDropped{engine::Vec3(at, 0.f), gems});
  }
  // The icons are siblings of the counter under the canvas, not its children, and are found by
  // object name. Inactive ones are spent icons waiting in the pool, so they are skipped.
  std::vector<engine::RectTransform*> FlyingIcons() const {
    std::vector<engine::RectTransform*> icons;
    for (engine::Transform* t : flight->transform().parent()->children())
      if (t->gameObject().name() == "FlyingGem" && t->gameObject().activeSelf())
        icons.push_back(t->gameObject().GetComponent<engine::RectTransform>());
    return icons;
  }
  float DistanceToCounter(const engine::RectTransform& icon) const {
    return glm::length(icon.screenPosition() - flight->GetComponent<engine::RectTransform>()->screenRect().center());
  }

  engine::Label* label = nullptr;
  FlyingPickupIcons* flight = nullptr;
};

TEST_F(FlyingPickupIconsTest, AGemFliesToTheCounterWhichCountsItOnceOnArrival) {
  Drop(1);
  Tick();
  EXPECT_EQ(label->GetText(), "40") << "the counter waits for the icon";
  ASSERT_EQ(FlyingIcons().size(), 1u);
  const float start = DistanceToCounter(*FlyingIcons()[0]);
  TickSeconds(flight->fltFlightTime * 0.5f);
  ASSERT_EQ(FlyingIcons().size(), 1u);
  EXPECT_LT(DistanceToCounter(*FlyingIcons()[0]), start);
  EXPECT_EQ(label->GetText(), "40");
  // The second half of the flight plus a small margin, so that rounding to whole frames cannot
  // leave the icon just short of the counter.
  TickSeconds(flight->fltFlightTime * 0.5f + 0.05f);
  EXPECT_EQ(label->GetText(), "41");
  EXPECT_TRUE(FlyingIcons().empty()) << "the icon went back to the pool";
  EXPECT_NE(flight->transform().localScale(), engine::Vec3(1.f)) << "the counter pulses as it counts";
  TickSeconds(1.f);
  EXPECT_EQ(label->GetText(), "41") << "counted once";
  EXPECT_EQ(flight->transform().localScale(), engine::Vec3(1.f));
  // A landing changes what the label shows, not what is owned: the gem was already in the balance
  // when it was dropped.
  EXPECT_EQ(Manager().intGemHave, 41);
}

// A drop uses one icon per gem up to eight, and beyond that the icons share the gems. The cases
// run in one fixture, so the balance climbs 40, 43, 51, 76 and each case measures from its own
// starting value.
TEST_F(FlyingPickupIconsTest, EveryGemOfADropLandsThoughThereAreFewerIconsThanGems) {
  struct Case {
    int gems;
    std::size_t icons;
  } cases[] = {{3, 3u}, {8, 8u}, {25, 8u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gems);
    const int before = Manager().intGemHave;
    Drop(c.gems);
    Tick();
    EXPECT_EQ(FlyingIcons().size(), c.icons);
    EXPECT_EQ(flight->gemsInFlight(), c.gems);
    EXPECT_EQ(label->GetText(), std::to_string(before));
    // The counter climbs in even steps: no icon carries the bulk of a drop.
    int shown = before, largestStep = 0;
    for (int frame = 0; frame < 120; ++frame) {
      Tick();
      const int now = std::stoi(label->GetText());
      largestStep = std::max(largestStep, now - shown);
      shown = now;
    }
    // The gems per icon rounded up: 25 gems give (25 + 7) / 8 = 4, while 3 and 8 gems give 1. The
    // step is taken per frame, so two icons landing in the same frame would break the bound as
    // well; the landings have to be spread out.
    EXPECT_LE(largestStep, (c.gems + 7) / 8);
    EXPECT_EQ(flight->gemsInFlight(), 0);
    EXPECT_EQ(label->GetText(), std::to_string(before + c.gems));
  }
}

TEST_F(FlyingPickupIconsTest, ADropWithEveryIconInTheAirIsCountedAtOnce) {
  Drop(8);
  Tick();
  // With all eight icons busy these ten gems have nothing to ride on, so they never enter the
  // flight count: 58 owned - 8 in flight = 50 on the label.
  Drop(10);
  Tick();
  EXPECT_EQ(flight->gemsInFlight(), 8);
  EXPECT_EQ(label->GetText(), "50");
  TickSeconds(2.f);
  EXPECT_EQ(label->GetText(), "58");
}

TEST_F(FlyingPickupIconsTest, AHudSwitchedOffMidFlightShowsTheFullCountWhenBack) {
  Drop(3);
  Tick();
  // No frame runs while the counter is off. The icons are its siblings and do not go dark with it,
  // so they have to be put away separately, and their gems must leave the flight count or the
  // label would stay at 40.
  flight->gameObject().SetActive(false);
  flight->gameObject().SetActive(true);
  Tick();
  EXPECT_EQ(flight->gemsInFlight(), 0);
  EXPECT_EQ(label->GetText(), "43");
  EXPECT_TRUE(FlyingIcons().empty());
}

}  // namespace
