#pragma once
// RunSummary: the record of one autoplayed level and its one-line report, the last line a run
// prints. The line is words of key=value separated by single spaces; text values are quoted:
//
//   autoplay: scene="Level 3" level=3 result=won time=142.6 continues=0 health_lost=87.5
//             best_combo=23 rank="Great" gems=40 errors=0 frames=8556
//
// (one line). result is won, lost (dead with no continue to pay for) or unfinished (the frame
// limit came first); time is seconds of game time since the scene loaded; health_lost adds up
// every drop of the player's health; rank is the best combo rank's name, "" when none was
// reached; gems counts the gems that came in during the run (the reward included, spending not
// subtracted); errors counts the lines logged as errors; level is 0 for a scene that is no level.
#include <string>

#include "AutoplayBot.h"
#include "Sight.h"

namespace rumble::autoplay {

struct RunRecord {
  std::string scene;
  int level = 0;
  Outcome result = Outcome::Playing;
  float seconds = 0.f;
  int continues = 0;
  float healthLost = 0.f;
  int bestCombo = 0;
  std::string rank;
  int gems = 0;
  int errors = 0;
  int frames = 0;
};

class RunSummary {
 public:
  explicit RunSummary(std::string scene);

  // After every frame: what it showed and where the run stands.
  void Observe(const Sight& sight, int bestCombo, const std::string& rank);
  const RunRecord& record() const { return record_; }

  static std::string Line(const RunRecord& record);
  // The level number of a "Level N" scene, else 0.
  static int LevelOf(const std::string& scene);

 private:
  RunRecord record_;
  bool seen_ = false;
  float lastHealth_ = 0.f;
  int lastGems_ = 0;
};

}  // namespace rumble::autoplay
