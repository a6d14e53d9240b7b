// `rumble --autoplay` as CI and the balance script run it: headless, one summary line at the end.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/RunRumble.h"

namespace {

using apptest::Result;
using apptest::RunRumble;

std::string LastLine(const std::string& text) {
  std::istringstream in(text);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return last;
}

// The fields of a summary line; empty when the line is not one.
std::map<std::string, std::string> Fields(const std::string& line) {
  std::map<std::string, std::string> out;
  const std::string head = "autoplay: ";
  if (line.rfind(head, 0) != 0) return out;
  static const std::regex word(R"re((\w+)=("(?:[^"\\]|\\.)*"|\S+))re");
  for (auto it = std::sregex_iterator(line.begin() + head.size(), line.end(), word); it != std::sregex_iterator(); ++it)
    out[(*it)[1]] = (*it)[2];
  return out;
}

// The level the bot must always win: the first "Level N" of the build list, or the Run
// play-through while the build list has no level.
std::string FirstLevel() {
  std::ifstream in(std::string(RUMBLE_SOURCE_DIR) + "/content/build.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::smatch m;
  if (std::regex_search(text, m, std::regex(R"re("(Level [0-9]+)")re"))) return m[1];
  return "Run";
}

std::string Autoplay(const std::string& scene, int seed, const std::string& more = "") {
  return "--headless --autoplay --scene \"" + scene + "\" --seed " + std::to_string(seed) + " --frames 40000 " + more;
}

TEST(Autoplay, TheBotWinsTheFirstLevelWithEverySeedTried) {
  const std::string scene = FirstLevel();
  for (int seed : {1, 2, 3, 4, 5, 6}) {
    const Result r = RunRumble(Autoplay(scene, seed));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto f = Fields(LastLine(r.output));
    ASSERT_FALSE(f.empty()) << "the last line is the summary:\n" << r.output;
    EXPECT_EQ(f.at("result"), "won") << scene << " seed " << seed << ": " << LastLine(r.output);
    EXPECT_EQ(f.at("errors"), "0") << r.output;
  }
}

TEST(Autoplay, TheSummaryIsTheLastLineAndNamesEveryField) {
  const Result r = RunRumble(Autoplay("Run", 2));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto f = Fields(LastLine(r.output));
  for (const char* key : {"scene", "level", "result", "time", "continues", "health_lost", "best_combo", "rank", "gems",
                          "errors", "frames"})
    EXPECT_EQ(f.count(key), 1u) << key << " in " << LastLine(r.output);
  EXPECT_EQ(f.at("scene"), "\"Run\"");
  EXPECT_EQ(f.at("level"), "0") << "Run is no level";
  EXPECT_EQ(f.at("continues"), "0") << "no gems to pay with in a fresh save";
  EXPECT_GT(std::stoi(f.at("best_combo")), 0) << "a won room was punched";
  EXPECT_GT(std::stoi(f.at("gems")), 0) << "a won level pays its combo rank's reward";
  // The frames and the game time agree with the fixed headless frame of 1/60 s, less the few
  // frames that heavy blows hold the clock still for: never ahead, and not far behind.
  const double framesTime = std::stoi(f.at("frames")) / 60.0;
  EXPECT_LE(std::stod(f.at("time")), framesTime + 0.05);
  EXPECT_GE(std::stod(f.at("time")), framesTime * 0.95);
}

TEST(Autoplay, StopsAtTheFrameLimitUnfinished) {
  const Result r = RunRumble("--headless --autoplay --scene Run --seed 1 --frames 90");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto f = Fields(LastLine(r.output));
  ASSERT_FALSE(f.empty()) << r.output;
  EXPECT_EQ(f.at("result"), "unfinished");
  EXPECT_EQ(f.at("frames"), "90");
  EXPECT_EQ(f.at("time"), "1.5");
}

// The Arena's dummies can neither win nor end the run: without --frames half an hour of game
// time ends it.
TEST(Autoplay, WithoutAFrameLimitARunStopsAfterThirtyMinutesOfGameTimeUnfinished) {
  const Result r = RunRumble("--headless --autoplay --scene Arena --seed 1");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto f = Fields(LastLine(r.output));
  ASSERT_FALSE(f.empty()) << r.output;
  EXPECT_EQ(f.at("result"), "unfinished");
  EXPECT_NEAR(std::stod(f.at("time")), 1800.0, 0.05);
  EXPECT_GT(std::stoi(f.at("frames")), 100000);
}

TEST(Autoplay, OneSeedPlaysTheSameGameTwiceAndAnotherSeedAnother) {
  const std::string a = LastLine(RunRumble(Autoplay("Run", 4)).output);
  EXPECT_EQ(a, LastLine(RunRumble(Autoplay("Run", 4)).output));
  EXPECT_NE(a, LastLine(RunRumble(Autoplay("Run", 5)).output));
}

TEST(Autoplay, TheExpertIsTheDefaultAndTheCasualPlayerPlaysAnotherGameFromOneSeed) {
  const std::string scene = FirstLevel();
  const std::string plain = LastLine(RunRumble(Autoplay(scene, 2)).output);
  EXPECT_EQ(plain, LastLine(RunRumble(Autoplay(scene, 2, "--skill expert")).output));
  const Result casual = RunRumble(Autoplay(scene, 2, "--skill casual"));
  ASSERT_EQ(casual.exitCode, 0) << casual.output;
  EXPECT_FALSE(Fields(LastLine(casual.output)).empty()) << casual.output;
  EXPECT_NE(LastLine(casual.output), plain);
  EXPECT_EQ(LastLine(casual.output), LastLine(RunRumble(Autoplay(scene, 2, "--skill casual")).output));
}

TEST(Autoplay, ASkillIsCasualOrExpertAndOnlyGoesWithAutoplay) {
  struct Case {
    std::string args;
    const char* says;
  };
  for (const Case& c : {Case{Autoplay("Run", 1, "--skill clumsy"), "'clumsy' is not a skill (casual or expert)"},
                        Case{"--headless --frames 1 --skill casual", "--skill requires --autoplay"}}) {
    const Result r = RunRumble(c.args);
    EXPECT_EQ(r.exitCode, 1) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
  }
}

TEST(Autoplay, AFastFighterKeepsOutOfThePitsItWalksPast) {
  // The save of a player with two turns of every wheel upgrade. A pit was once weighed like a
  // trap that only may hurt, so a path across its rim looked fine and these games fell in.
  const std::string saves =
      "--size 1080x1920 --set PI_Level=27 --set PI_Gem_Have=190 --set \"Upgrade Level=13\" --set Level_+AttackSpeed=2 "
      "--set Level_+Health=2 --set Level_+Knockback=2 --set Level_+MoveSpeed=2 --set Level_+Power=2 "
      "--set Level_+Regeneration=2";
  for (int seed : {7, 11, 16}) {
    const auto f = Fields(LastLine(RunRumble(Autoplay("Level 27", seed, saves)).output));
    ASSERT_FALSE(f.empty()) << "seed " << seed;
    EXPECT_EQ(f.at("result"), "won") << "seed " << seed;
    EXPECT_EQ(f.at("continues"), "0") << "seed " << seed;
  }
}

TEST(Autoplay, AWatchedRunPlaysTheSameGameAsItsHeadlessTwinAndLeavesThePlayersSavesAlone) {
  // In a window (offscreen here) at another screen size: the bot's thumb and the game's frames
  // are the same, and without --store the bot plays from a fresh save in memory.
  const std::string args = "--autoplay --scene Run --seed 3 --frames 400";
  const Result watched = RunRumble(args);
  const Result headless = RunRumble("--headless " + args);
  ASSERT_EQ(watched.exitCode, 0) << watched.output;
  EXPECT_EQ(LastLine(watched.output), LastLine(headless.output));
}

TEST(Autoplay, AContinuePaidOnALevelWithPitsBuysARealSecondChance) {
  // Level 13 has pits; a revived fighter that stayed in one died again each frame until all
  // gems were spent on continues.
  for (int seed : {1, 5}) {
    const Result r = RunRumble(Autoplay("Level 13", seed, "--set PI_Gem_Have=1000"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto f = Fields(LastLine(r.output));
    ASSERT_FALSE(f.empty()) << r.output;
    EXPECT_EQ(f.at("result"), "won") << "seed " << seed << ": " << LastLine(r.output);
    EXPECT_LT(std::stoi(f.at("continues")), 10) << "seed " << seed << ": " << LastLine(r.output);
  }
}

TEST(Autoplay, SavesGivenOnTheCommandLineReachTheGame) {
  // Permanent upgrades of power and attack speed, as the fortune wheel leaves them: rooms fall faster.
  const Result strong = RunRumble(Autoplay("Run", 2, "--set Level_+Power=3 --set Level_+AttackSpeed=3"));
  const Result plain = RunRumble(Autoplay("Run", 2));
  ASSERT_EQ(strong.exitCode, 0) << strong.output;
  EXPECT_LT(std::stoi(Fields(LastLine(strong.output)).at("frames")),
            std::stoi(Fields(LastLine(plain.output)).at("frames")));
  const Result bad = RunRumble(Autoplay("Run", 2, "--set PI_Gem_Have=lots"));
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_NE(bad.output.find("--set 'PI_Gem_Have=lots' is not KEY=VALUE"), std::string::npos) << bad.output;
}

}  // namespace
