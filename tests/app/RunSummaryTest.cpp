// The autoplay record and its one summary line.
#include <gtest/gtest.h>

#include "autoplay/RunSummary.h"

namespace {

using rumble::autoplay::Outcome;
using rumble::autoplay::RunRecord;
using rumble::autoplay::RunSummary;
using rumble::autoplay::Sight;

// Feeds hand-made frames to RunSummary and checks the totals it keeps and the line it prints.
// Showing makes a frame with the player present, and Observe compares each such frame with what
// was seen before, so the order of the calls decides the result. The printed line and the level
// number are checked apart from that, on a record filled in by hand and on plain scene names.
Sight Showing(float health, int gems) {
  Sight sight;
  sight.hasPlayer = true;
  sight.health = health;
  sight.maxHealth = 100.f;
  sight.gems = gems;
  return sight;
}

TEST(RunSummary, AddsUpEveryDropOfHealthAndEveryGemThatCameIn) {
  RunSummary summary("Level 4");
  summary.Observe(Showing(100.f, 50), 0, "");
  summary.Observe(Showing(80.f, 50), 3, "");
  summary.Observe(Showing(100.f, 40), 5, "Good");  // a heal, and gems spent: neither counts
  summary.Observe(Showing(70.f, 65), 2, "");       // a later, lower combo does not lower the best
  const RunRecord& r = summary.record();
  // The drops are 100 to 80 and 100 to 70, so 20 + 30 = 50; the heal between them takes nothing
  // off.
  EXPECT_FLOAT_EQ(r.healthLost, 50.f);
  // The 50 gems of the first frame are only a starting point. The one rise is from 40 to 65, which
  // gives 25.
  EXPECT_EQ(r.gems, 25);
  EXPECT_EQ(r.bestCombo, 5);
  // The last frame came with an empty rank, which must not wipe out the earlier one.
  EXPECT_EQ(r.rank, "Good");
  EXPECT_EQ(r.frames, 4);
  EXPECT_EQ(r.level, 4);
}

TEST(RunSummary, AFrameWithoutThePlayerLosesNoHealth) {
  RunSummary summary("Run");
  summary.Observe(Showing(100.f, 0), 0, "");
  Sight gone;
  summary.Observe(gone, 0, "");
  summary.Observe(Showing(90.f, 0), 0, "");
  // The frame without the player is passed over but the health before it is remembered: 100 to 90
  // is a loss of 10.
  EXPECT_FLOAT_EQ(summary.record().healthLost, 10.f);
}

TEST(RunSummary, TheLineNamesEveryFieldOnce) {
  RunRecord r;
  r.scene = "Level 12";
  r.level = 12;
  r.result = Outcome::Won;
  r.seconds = 125.04f;
  r.continues = 1;
  r.healthLost = 230.25f;
  r.bestCombo = 31;
  r.rank = "Super \"S\"";
  r.gems = 140;
  r.errors = 0;
  r.frames = 7503;
  // Times and health have one decimal: 125.04 gives 125.0, and 230.25, an exact tie, goes to the
  // even digit as 230.2. Quotes inside the rank are escaped so that the field still ends where it
  // should.
  EXPECT_EQ(RunSummary::Line(r),
            "autoplay: scene=\"Level 12\" level=12 result=won time=125.0 continues=1 health_lost=230.2 best_combo=31 "
            "rank=\"Super \\\"S\\\"\" gems=140 errors=0 frames=7503");
  r.result = Outcome::Playing;
  EXPECT_NE(RunSummary::Line(r).find(" result=unfinished "), std::string::npos);
  r.result = Outcome::Lost;
  EXPECT_NE(RunSummary::Line(r).find(" result=lost "), std::string::npos);
}

TEST(RunSummary, OnlyLevelAndANumberHaveALevelNumber) {
  EXPECT_EQ(RunSummary::LevelOf("Level 1"), 1);
  EXPECT_EQ(RunSummary::LevelOf("Level 28"), 28);
  EXPECT_EQ(RunSummary::LevelOf("Run"), 0);
  EXPECT_EQ(RunSummary::LevelOf("Level "), 0);
  // Anything left after the digits rules the name out, so this is 0 and not 2.
  EXPECT_EQ(RunSummary::LevelOf("Level 2b"), 0);
}

}  // namespace
