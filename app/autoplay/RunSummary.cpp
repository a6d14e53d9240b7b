/*
 * Folds one sight per frame into a record and formats a record as text. Observe compares each
 * sight with the one before it, so calls must follow frame order; it leaves result, seconds,
 * continues and errors at their defaults.
 */
#include "RunSummary.h"

#include <cstdio>

namespace rumble::autoplay {

namespace {
const char* ResultWord(Outcome outcome) {
  switch (outcome) {
    case Outcome::Won:
      return "won";
    case Outcome::Lost:
      return "lost";
    case Outcome::Playing:
      break;
  }
  return "unfinished";
}

// Quotes and backslashes inside a quoted value are escaped, so the line always splits the same.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c == '\n' ? ' ' : c;
  }
  return out + '"';
}
}  // namespace

RunSummary::RunSummary(std::string scene) {
  // Read the level first: the move below gives the name away.
  record_.level = LevelOf(scene);
  record_.scene = std::move(scene);
}

int RunSummary::LevelOf(const std::string& scene) {
  const std::string prefix = "Level ";
  // "Level " without digits gives 0, as does "Level 3b"; "Level 12" gives 1 * 10 + 2 = 12.
  if (scene.size() <= prefix.size() || scene.compare(0, prefix.size(), prefix) != 0) return 0;
  int level = 0;
  for (std::size_t i = prefix.size(); i < scene.size(); ++i) {
    if (scene[i] < '0' || scene[i] > '9') return 0;
    level = level * 10 + (scene[i] - '0');
  }
  return level;
}

void RunSummary::Observe(const Sight& sight, int bestCombo, const std::string& rank) {
  ++record_.frames;
  // The first sight only sets the baseline, so gems already owned are not counted as gained.
  if (seen_) {
    // Health of 80, 60, 70, 50 adds 20 + 20 = 40: healing moves the baseline but is not
    // subtracted.
    if (sight.hasPlayer && sight.health < lastHealth_) record_.healthLost += lastHealth_ - sight.health;
    if (sight.gems > lastGems_) record_.gems += sight.gems - lastGems_;
  }
  seen_ = true;
  // Frames without a player keep the old health, so a drop across the gap still counts.
  if (sight.hasPlayer) lastHealth_ = sight.health;
  lastGems_ = sight.gems;
  record_.bestCombo = std::max(record_.bestCombo, bestCombo);
  if (!rank.empty()) record_.rank = rank;
}

std::string RunSummary::Line(const RunRecord& r) {
  char numbers[256];
  std::snprintf(numbers, sizeof numbers, " level=%d result=%s time=%.1f continues=%d health_lost=%.1f best_combo=%d",
                r.level, ResultWord(r.result), static_cast<double>(r.seconds), r.continues,
                static_cast<double>(r.healthLost), r.bestCombo);
  char tail[128];
  std::snprintf(tail, sizeof tail, " gems=%d errors=%d frames=%d", r.gems, r.errors, r.frames);
  return "autoplay: scene=" + Quoted(r.scene) + numbers + " rank=" + Quoted(r.rank) + tail;
}

}  // namespace rumble::autoplay
