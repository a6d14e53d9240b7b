/*
 * Raises and resets a combo while stepping time, and checks the current count, the best count and
 * the best rank. The result data is created before the combo because the best count is also copied
 * there.
 */
#include "game/FighterFixture.h"

namespace {

using namespace gametest;

class ComboTest : public FighterTest {
 protected:
  void SetUp() override {
    Playing().NewResultData();
    combo_ = &MakeCombo();
    Tick();
  }
  Combo* combo_ = nullptr;
};

TEST_F(ComboTest, HitsASecondApartKeepTheComboGoing) {
  for (int i = 0; i < 3; ++i) {
    combo_->ComboUp();
    TickSeconds(1.f);
  }
  EXPECT_EQ(combo_->intCurrentCombo, 3);
  EXPECT_EQ(combo_->intBestCombo, 3);
  EXPECT_EQ(manager_->resultData->intBestCombo, 3);
}

// 4.9 s keeps the count and 5.1 s in total clears it, which brackets the limit of five seconds
// without landing on it.
TEST_F(ComboTest, FiveQuietSecondsEndTheComboAndKeepTheBest) {
  for (int i = 0; i < 4; ++i) combo_->ComboUp();
  TickSeconds(4.9f);
  EXPECT_EQ(combo_->intCurrentCombo, 4);
  TickSeconds(0.2f);
  EXPECT_EQ(combo_->intCurrentCombo, 0);
  EXPECT_EQ(combo_->intBestCombo, 4);
}

// Stopping play must not freeze the count-down.
TEST_F(ComboTest, TheClockRunsDuringPause) {
  combo_->ComboUp();
  manager_->SetGameStatus(false);
  TickSeconds(5.1f);
  EXPECT_EQ(combo_->intCurrentCombo, 0);
}

// The best of 12 survives both the reset and the later run of 7.
TEST_F(ComboTest, AHitTakenResetsAtOnceAndALaterSmallerComboKeepsTheBest) {
  for (int i = 0; i < 12; ++i) combo_->ComboUp();
  combo_->ComboReset(true, true);
  EXPECT_EQ(combo_->intCurrentCombo, 0);
  for (int i = 0; i < 7; ++i) combo_->ComboUp();
  EXPECT_EQ(combo_->intBestCombo, 12);
  EXPECT_EQ(manager_->resultData->intBestCombo, 12);
}

// The result tells whether the rank improved; an equal rank does not count.
TEST_F(ComboTest, BestRankRisesOnlyUpward) {
  EXPECT_TRUE(combo_->UpdateComboRank(2));
  EXPECT_FALSE(combo_->UpdateComboRank(2));
  EXPECT_FALSE(combo_->UpdateComboRank(1));
  EXPECT_EQ(combo_->intBestComboRank, 2);
  EXPECT_TRUE(combo_->UpdateComboRank(3));
  EXPECT_EQ(combo_->intBestComboRank, 3);
}

}  // namespace
