// The combo panel with the real combo counter and game manager: the count line, one rank climb
// per count, best ranks paid once, the top rank's music and speed lines, and the break.
#include <vector>

#include "Script/Character/Combo.h"
#include "Script/UI/PanelCombo.h"
#include "Script/UI/UIController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIMotion.h"
#include "game/GameFixture.h"

namespace {

using Vesk::Gameplay::Combo;
using Vesk::UI::ComboRank;
using Vesk::UI::PanelCombo;

// Makes a mono tone of 4000 samples at 8000 per second, which is half a second. That outlasts the
// 0.15 seconds Count waits, so a rank's sound is still playing when a test looks.
engine::AudioClipRef Beep(const char* name) {
  return engine::AudioClip::FromFloat(name, 1, 8000, std::vector<float>(4000, 0.25f));
}

// Wires a combo panel by hand to a real combo counter, the game manager's music and the HUD's
// speed lines. Tests drive it in two ways: Count runs the panel's routine directly with a chosen
// number, while Hits and Break go through the counter as play does. Each helper then lets time
// pass so that the panel's routines and motions can finish before anything is checked.
class ComboPanelTest : public gametest::GameTest {
 protected:
  ComboPanelTest() {
    Vesk::GameManager& manager = Playing();
    engine::GameObject& music = engine::GameObject::Create("Music");
    manager.audioBGM = &music.AddComponent<engine::AudioSource>();
    // With no play on awake, a playing source later on means that a music switch started it.
    manager.audioBGM->playOnAwake = false;
    manager.clipBGM = Beep("bgm");
    manager.clipSSSCombo = Beep("sss");
    // Rewards and the best rank are written into this result, which Reward reads, so it must exist
    // before the first hit.
    manager.NewResultData();
    counter = &engine::GameObject::Create("Combo").AddComponent<Combo>();

    engine::GameObject& hud = engine::GameObject::Create("HUD");
    ui = &hud.AddComponent<Vesk::UI::UIController>();
    speedLines = &engine::GameObject::Create("SpeedLines", &hud.transform());
    speedLines->SetActive(false);
    ui->objSpeedLine = speedLines;

    engine::GameObject& panelObject = engine::GameObject::Create("PanelCombo", &hud.transform());
    panel = &panelObject.AddComponent<PanelCombo>();
    ui->panelCombo = panel;
    panel->parentMotion = &panelObject.AddComponent<engine::UIMotion>();
    panel->comboNumber = &Child("Count").AddComponent<engine::Label>();
    panel->comboRankText = &Child("RankName").AddComponent<engine::Label>();
    panel->comboRank = &Child("Badge").AddComponent<engine::Image>();
    panel->comboTextMotion = &panel->comboRankText->gameObject().AddComponent<engine::UIMotion>();
    // The rank's animation duration is written into the middle key, at index 1, so the motion
    // needs its keys before the first climb.
    panel->comboTextMotion->keyframes.resize(3);
    panel->comboNumberMotion = &panel->comboNumber->gameObject().AddComponent<engine::UIMotion>();
    panel->audio = &Child("RankSound").AddComponent<engine::AudioSource>();
    panel->audio->playOnAwake = false;
    SetRanks({0, 3, 6, 10});
  }

  engine::GameObject& Child(const char* name) { return engine::GameObject::Create(name, &panel->transform()); }

  // Rank i pays 10 * i gems, so the default table {0, 3, 6, 10} gives D nothing, C 10, B 20 and A
  // 30. There are seven names, so a table may hold at most seven thresholds.
  void SetRanks(const std::vector<int>& thresholds) {
    static const char* kNames[] = {"D", "C", "B", "A", "S", "SS", "SSS"};
    panel->comboSetting.clear();
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
      ComboRank rank;
      rank.name = kNames[i];
      rank.totalComboToReach = thresholds[i];
      rank.totalGemEarned = 10 * static_cast<int>(i);
      rank.comboSprite = std::string("rank_") + kNames[i];
      rank.animationDuration = 0.6f;
      panel->comboSetting.push_back(rank);
    }
  }

  // One count update through the panel's own routine, with time for the panel to come in.
  void Count(float combo) {
    panel->StartCoroutine(panel->SetLevelCombo(combo));
    TickSeconds(0.15f);
  }
  void Break() {
    counter->ComboReset(true, true);
    TickSeconds(0.3f);
  }
  // Each ComboUp is an update of its own, so six hits in one step can climb two ranks, where a
  // single Count(6) would climb one.
  void Hits(int hits) {
    for (int i = 0; i < hits; ++i) counter->ComboUp();
    TickSeconds(0.15f);
  }
  int Reward() const { return manager_->resultData->intRewardGem; }

  Combo* counter = nullptr;
  Vesk::UI::UIController* ui = nullptr;
  engine::GameObject* speedLines = nullptr;
  PanelCombo* panel = nullptr;
};

TEST_F(ComboPanelTest, ShowsTheCountAndComesInOnTheFirstUpdate) {
  ASSERT_FALSE(panel->isShown());
  // Two is below the first climb at 3, so the panel comes in with its lowest rank, D.
  Count(2.f);
  EXPECT_TRUE(panel->isShown());
  EXPECT_EQ(panel->comboNumber->text, "x2 COMBO");
  EXPECT_EQ(panel->comboRankText->text, "D");
  EXPECT_EQ(panel->comboRank->sprite.name, "rank_D");
  Count(12.f);
  EXPECT_EQ(panel->comboNumber->text, "x12 COMBO");
}

TEST_F(ComboPanelTest, TheFirstVisibleFrameAfterABreakShowsTheNewCount) {
  Count(4.f);
  Break();
  ASSERT_FALSE(panel->isShown());
  // The old text has to read x0 here, or the check below could pass on a leftover count.
  ASSERT_EQ(panel->comboNumber->text, "x0 COMBO");
  // The panel starts sliding in at once; its rank waits for the show delay, its count must not.
  panel->StartCoroutine(panel->SetLevelCombo(1.f));
  ASSERT_TRUE(panel->isShown());
  EXPECT_EQ(panel->comboNumber->text, "x1 COMBO");
  Tick();
  EXPECT_EQ(panel->comboNumber->text, "x1 COMBO");
}

TEST_F(ComboPanelTest, WhileItSlidesOutAfterABreakItShowsNoCountAndTheNextCountBringsTheLineBack) {
  Count(5.f);
  ASSERT_TRUE(panel->comboNumber->gameObject().activeInHierarchy());
  Break();
  ASSERT_FALSE(panel->isShown());
  EXPECT_FALSE(panel->comboNumber->gameObject().activeInHierarchy()) << "the sliding-out panel reads x0";
  Count(2.f);
  EXPECT_TRUE(panel->comboNumber->gameObject().activeInHierarchy());
  EXPECT_EQ(panel->comboNumber->text, "x2 COMBO");
}

// Both upper ranks need a count of 2. The first call with 2 stops at rank 1, and the next call
// with 3 reaches rank 2, since 3 is also past its threshold.
TEST_F(ComboPanelTest, OneCallClimbsOneRankAtMostAndEqualCountsClimb) {
  SetRanks({0, 2, 2});
  Count(2.f);
  EXPECT_EQ(panel->currentComboRank, 1) << "two thresholds passed, one rank climbed";
  Count(3.f);
  EXPECT_EQ(panel->currentComboRank, 2);
  EXPECT_EQ(panel->comboRankText->text, "B");
  Count(50.f);
  EXPECT_EQ(panel->currentComboRank, 2) << "at the top rank no climb is tried";
}

TEST_F(ComboPanelTest, ACountBelowTheNextThresholdStays) {
  Count(2.f);
  EXPECT_EQ(panel->currentComboRank, 0);
  Count(3.f);
  EXPECT_EQ(panel->currentComboRank, 1);
  // Index 1 here is the key's place in the motion, not the rank; the 0.6 comes from the rank
  // table.
  EXPECT_FLOAT_EQ(panel->comboTextMotion->keyframes[1].duration, 0.6f) << "the new rank's key duration";
}

// Six hits pay 10 for rank 1 and 20 for rank 2, 30 in all. After the break three more hits reach
// rank 1 again, but the attempt's best is already rank 2, so the reward stays 30 and the result
// keeps "B".
TEST_F(ComboPanelTest, EachNewBestRankOfTheAttemptIsPaidOnce) {
  Hits(6);  // climbs to rank 1 at 3 and rank 2 at 6
  ASSERT_EQ(panel->currentComboRank, 2);
  EXPECT_EQ(Reward(), 10 + 20);
  Break();
  ASSERT_EQ(panel->currentComboRank, 0);
  Hits(3);
  ASSERT_EQ(panel->currentComboRank, 1);
  EXPECT_EQ(Reward(), 30);
  EXPECT_EQ(manager_->resultData->comboSetting->name, "B") << "rank 1 again is not a new best";
  // The fallback of -1 is no valid rank, so reading it back shows that nothing has been stored
  // yet. CompleteLevel is what writes the 2.
  EXPECT_EQ(engine::SettingsStore::GetInt(Vesk::GameManager::BestRankKey(1), -1), -1) << "saved with the completion";
  manager_->CompleteLevel();
  EXPECT_EQ(engine::SettingsStore::GetInt(Vesk::GameManager::BestRankKey(1), -1), 2);
}

TEST_F(ComboPanelTest, RanksAtOrBelowTheLevelsStoredBestPayNothing) {
  // The stored best has to be in place before the hits. Rank 1 then pays nothing, and ranks 2 and
  // 3 pay 20 + 30 = 50.
  engine::SettingsStore::SetInt(Vesk::GameManager::BestRankKey(1), 1);
  Hits(10);
  ASSERT_EQ(panel->currentComboRank, 3);
  EXPECT_EQ(Reward(), 20 + 30);
  manager_->CompleteLevel();
  EXPECT_EQ(engine::SettingsStore::GetInt(Vesk::GameManager::BestRankKey(1), -1), 3);
  EXPECT_EQ(manager_->resultData->comboSetting->name, "A");
}

TEST_F(ComboPanelTest, TheTopRankSwitchesTheMusicAndSpeedLinesUntilTheBreak) {
  // The lower ranks must be climbed first, because a direct jump to 10 would reach rank 1 and not
  // the top.
  for (float count : {3.f, 6.f}) Count(count);
  EXPECT_FALSE(speedLines->activeSelf());
  Count(10.f);
  EXPECT_TRUE(speedLines->activeSelf());
  EXPECT_EQ(manager_->audioBGM->clip, manager_->clipSSSCombo);
  EXPECT_TRUE(manager_->audioBGM->isPlaying());
  Break();
  EXPECT_FALSE(speedLines->activeSelf());
  EXPECT_EQ(manager_->audioBGM->clip, manager_->clipBGM);
}

// The panel restores the music only when it leaves the top rank, and rank 1 of this table is not
// the top.
TEST_F(ComboPanelTest, ABreakBelowTheTopRankLeavesTheMusicAlone) {
  Count(3.f);
  speedLines->SetActive(true);  // as a marker: a music switch would hide it
  Break();
  EXPECT_TRUE(speedLines->activeSelf());
  EXPECT_FALSE(manager_->audioBGM->isPlaying()) << "the music was not restarted";
}

// The break has to reset all three parts of the display, count, rank name and badge, although the
// panel is hidden by then.
TEST_F(ComboPanelTest, AfterABreakThePanelHidesShowingRankZero) {
  Count(3.f);
  Count(6.f);
  Break();
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(panel->comboNumber->text, "x0 COMBO");
  EXPECT_EQ(panel->comboRankText->text, "D");
  EXPECT_EQ(panel->comboRank->sprite.name, "rank_D");
}

// Hiding and resetting are separate steps: this routine takes the panel away but leaves rank 1 and
// its name "C" in place.
TEST_F(ComboPanelTest, HidingWithoutAResetKeepsTheRankReached) {
  Count(3.f);
  panel->StartCoroutine(panel->HideComboNemurator());  // as the continue panel does
  TickSeconds(0.3f);
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(panel->currentComboRank, 1);
  EXPECT_EQ(panel->comboRankText->text, "C");
}

TEST_F(ComboPanelTest, ARankWithASoundPlaysItAndOneWithoutIsSilent) {
  // Just rank 2 gets a clip, so the climb to rank 1 at 3 must be silent and the climb at 6 must
  // sound.
  panel->comboSetting[2].clip = Beep("rank");
  Count(3.f);
  EXPECT_FALSE(panel->audio->isPlaying());
  Count(6.f);
  EXPECT_TRUE(panel->audio->isPlaying());
}

// With one entry, rank 0 is both the lowest and the top rank, so there is no next threshold to
// compare 100 with. The speed lines are switched on by hand, since no climb happens to do it.
TEST_F(ComboPanelTest, ATableOfOneRankNeverClimbsAndItsBreakRestoresTheMusic) {
  SetRanks({0});
  Count(100.f);
  EXPECT_EQ(panel->currentComboRank, 0);
  speedLines->SetActive(true);
  Break();
  EXPECT_FALSE(speedLines->activeSelf()) << "the single rank is the top rank";
}

// No rank lookup may index into the table here. The count still updates, the gem amount is 0, and
// asking for rank 3 returns a rank without a name instead of failing.
TEST_F(ComboPanelTest, AnEmptyTableShowsTheCountWithoutRanks) {
  panel->comboSetting.clear();
  Count(4.f);
  Break();
  EXPECT_EQ(panel->comboNumber->text, "x0 COMBO");
  EXPECT_EQ(panel->GetGemAmount(), 0);
  EXPECT_EQ(panel->GetComboSetting(3).name, "");
}

// Hits waits 0.15 seconds, so after 4.5 more the combo has been quiet for about 4.65 and still
// stands. Another 0.8 takes it past five seconds and breaks it. The current count drops to 0,
// while the best count keeps the 1 + 3 = 4 hits.
TEST_F(ComboPanelTest, FiveQuietSecondsBreakTheComboAsThePanelShows) {
  Hits(1);
  EXPECT_FALSE(panel->isShown()) << "a single hit is not shown";
  Hits(3);
  ASSERT_TRUE(panel->isShown());
  ASSERT_EQ(panel->currentComboRank, 1);
  TickSeconds(4.5f);
  EXPECT_TRUE(panel->isShown());
  TickSeconds(0.8f);
  EXPECT_EQ(counter->intCurrentCombo, 0);
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(panel->currentComboRank, 0);
  EXPECT_EQ(panel->comboNumber->text, "x0 COMBO");
  EXPECT_EQ(counter->intBestCombo, 4);
}

}  // namespace
