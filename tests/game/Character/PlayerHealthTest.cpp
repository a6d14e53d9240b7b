// The player's health number and the heart row.
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/PlayerHealth.h"
#include "Script/Character/PlayerHeart.h"
#include "Script/UI/PlayerHealthBarController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/GameFixture.h"

namespace {

using Vesk::Gameplay::PlayerHealthBarController;

TEST(PlayerHealthNumber, RoundsToAWholeNumber) {
  struct Case {
    float health;
    const char* shown;
  };
  // 0.5 is the tie: it must show as 1, whereas printf with %.0f would round it to the even 0.
  for (Case c : {Case{37.6f, "38"}, Case{37.4f, "37"}, Case{0.5f, "1"}, Case{0.f, "0"}, Case{100.f, "100"}})
    EXPECT_EQ(PlayerHealthBarController::FormatHealth(c.health), c.shown) << c.health;
}

class PlayerHealthBarTest : public gametest::GameTest {};

TEST_F(PlayerHealthBarTest, ShowsThePlayersHealthAsNumberAndBar) {
  engine::GameObject& player = engine::GameObject::Create("Player");
  auto& status = player.AddComponent<Vesk::Gameplay::CharacterStatusModule>();
  status.fltHealth = 80.f;
  player.AddComponent<Vesk::Gameplay::CharacterController>();
  engine::GameObject& hud = engine::GameObject::Create("HUD", &player.transform());
  auto& bar = hud.AddComponent<PlayerHealthBarController>();
  bar.sliderHealth = &engine::GameObject::Create("Slider", &hud.transform()).AddComponent<engine::Slider>();
  bar.txtHealth = &engine::GameObject::Create("Number", &hud.transform()).AddComponent<engine::Label>();
  Tick();
  EXPECT_EQ(bar.status.get(), &status) << "takes the player controller's status";
  // The number is rounded to 30 but the bar keeps the fraction: 30.1 of 80 fills about 0.376 of
  // it.
  status.SetCurrentHealth(30.1f);
  Tick();
  EXPECT_EQ(bar.txtHealth->text, "30");
  EXPECT_FLOAT_EQ(bar.sliderHealth->value(), 30.1f / 80.f);
}

// A heart row whose template stays inactive and whose hearts stand for 20 points each. No test
// here ticks, so SetHealth and InitHeart have to finish their work within the call.
class HeartRowTest : public gametest::GameTest {
 protected:
  HeartRowTest() {
    engine::GameObject& templ = engine::GameObject::Create("Heart");
    auto& heart = templ.AddComponent<PlayerHeart>();
    heart.dynamicIcon = &engine::GameObject::Create("Fill", &templ.transform()).AddComponent<engine::Image>();
    templ.SetActive(false);
    engine::GameObject& rowObject = engine::GameObject::Create("Row");
    row = &rowObject.AddComponent<PlayerHealth>();
    row->hearthPrefab = &heart;
    row->parent = &rowObject.transform();
    row->maxValueForEach = 20;
  }

  // Entry 0 is the heart for the highest points, so lost health shows up at the front of the list.
  std::vector<int> Values() const {
    std::vector<int> out;
    for (const auto& heart : row->listHearthPrefab) out.push_back(heart->currentHearthValue);
    return out;
  }
  std::vector<float> Fills() const {
    std::vector<float> out;
    for (const auto& heart : row->listHearthPrefab) out.push_back(heart->dynamicIcon->fillAmount());
    return out;
  }

  PlayerHealth* row = nullptr;
};

TEST_F(HeartRowTest, TheHeartsForTheHighestPointsEmptyFirst) {
  // 100 / 20 gives five hearts. From the back of the list they stand for 1-20, 21-40, 41-60, 61-80
  // and 81-100, so 70 fills three, leaves 10 in the fourth and nothing in entry 0.
  row->SetHealth(100, 70);
  EXPECT_EQ(Values(), (std::vector<int>{0, 10, 20, 20, 20}));
  EXPECT_EQ(Fills(), (std::vector<float>{0.f, 0.5f, 1.f, 1.f, 1.f}));
  for (const auto& heart : row->listHearthPrefab) {
    EXPECT_TRUE(heart->gameObject().activeSelf());
    EXPECT_EQ(heart->defaultHearthValue, 20);
  }
  // The newest heart is shown first: list entry 0 stands last in the row.
  EXPECT_EQ(row->transform().GetChild(row->transform().childCount() - 1), &row->listHearthPrefab[0]->transform());
}

TEST_F(HeartRowTest, RowLengthRoundsUp) {
  // 90 / 20 = 4.5 becomes five hearts; the top one holds the last 10 points and is half full
  // though health is complete.
  row->SetHealth(90, 90);
  EXPECT_EQ(Values(), (std::vector<int>{10, 20, 20, 20, 20}));
  EXPECT_FLOAT_EQ(Fills()[0], 0.5f);
  row->SetHealth(100, 0);
  EXPECT_EQ(Fills(), (std::vector<float>{0.f, 0.f, 0.f, 0.f, 0.f}));
}

TEST_F(HeartRowTest, TheRowOnlyGrows) {
  row->SetHealth(100, 100);
  // Needs only two hearts: entry 1 takes 20 of the 30 points and entry 0 the other 10. Entries 2
  // to 4 still hold the 20 from the call before.
  row->SetHealth(40, 30);
  ASSERT_EQ(row->listHearthPrefab.size(), 5u);
  EXPECT_EQ(Values(), (std::vector<int>{10, 20, 20, 20, 20})) << "hearts past the shorter row keep their state";
  row->SetHealth(140, 140);
  EXPECT_EQ(row->listHearthPrefab.size(), 7u);
}

TEST_F(HeartRowTest, AHeartIsFullAtItsValueAndHalfOnePointBelow) {
  PlayerHeart& heart = *row->hearthPrefab;
  heart.InitHeart(20, 20);
  EXPECT_FLOAT_EQ(heart.dynamicIcon->fillAmount(), 1.f);
  // A partly filled heart has one look only: 19 and 1 of 20 both give a half, and a negative value
  // counts as empty.
  heart.InitHeart(19, 20);
  EXPECT_FLOAT_EQ(heart.dynamicIcon->fillAmount(), 0.5f);
  heart.InitHeart(1, 20);
  EXPECT_FLOAT_EQ(heart.dynamicIcon->fillAmount(), 0.5f);
  heart.InitHeart(-3, 20);
  EXPECT_FLOAT_EQ(heart.dynamicIcon->fillAmount(), 0.f);
}

TEST_F(HeartRowTest, NoShareOrNoHealthMakesNoHearts) {
  row->maxValueForEach = 0;
  row->SetHealth(100, 50);
  EXPECT_TRUE(row->listHearthPrefab.empty());
  // Back to 20, so the second case tests zero health alone; the first one covers a share of 0, by
  // which the row length can't be divided.
  row->maxValueForEach = 20;
  row->SetHealth(0, 0);
  EXPECT_TRUE(row->listHearthPrefab.empty());
  EXPECT_EQ(row->playerHealth, 0);
}

}  // namespace
