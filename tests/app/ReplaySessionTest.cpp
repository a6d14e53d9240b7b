// `rumble --record` and `rumble --replay`: a played level written down and played back frame by
// frame, as a bug report would carry it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/RunRumble.h"

namespace {

using apptest::Result;
using apptest::RunRumble;

// Records a bot-played level with the built binary, then runs the binary again on that recording
// or on a damaged copy, and judges the exit code and the output. The fixture gives each test its
// own temporary folder, where Record() leaves the replay as plain text. A test reads it with
// Lines(), which puts file line n at index n - 1, changes one line, saves the result under a new
// name with Write() and replays that. The original recording stays as it was, so a later step can
// read it again.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void Write(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file);
  for (const std::string& line : lines) out << line << '\n';
}

struct ReplaySessionTest : ::testing::Test {
  std::filesystem::path dir;
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("rumble-replay-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload reports a failed removal instead of throwing, so leftover files
    // cannot fail a test.
    std::filesystem::remove_all(dir, ec);
  }
  std::string Path(const char* name) const { return (dir / name).string(); }
  // The bot plays a part of the Run with its saves and language set, written to `name`.
  Result Record(const char* name, int frames = 700) {
    // The default of 700 frames matters to the callers: one expects frame 699 last, another
    // searches from line index 300 on.
    return RunRumble("--headless --autoplay --scene Run --seed 6 --lang de --set PI_Gem_Have=120 --frames " +
                     std::to_string(frames) + " --record " + Path(name));
  }
};

TEST_F(ReplaySessionTest, ARecordedLevelPlaysBackFrameByFrame) {
  ASSERT_EQ(Record("run.replay").exitCode, 0);
  const auto lines = Lines(Path("run.replay"));
  // Header lines come on top of the 700 frame lines, hence strictly more. ASSERT stops a short
  // file here, before the fixed indexes below are read.
  ASSERT_GT(lines.size(), 700u);
  EXPECT_EQ(lines[0], "rumble-replay 1");
  EXPECT_EQ(lines[1], "seed 6");
  EXPECT_EQ(lines[2], "scene Run");
  EXPECT_EQ(lines[4], "lang de");
  EXPECT_EQ(lines[5], "save PI_Gem_Have=120");
  EXPECT_EQ(lines.back().rfind("699 ", 0), 0u) << "one line per frame";
  // The replay brings its own seed, scene, language and saves: none are given again.
  const Result r = RunRumble("--headless --replay " + Path("run.replay"));
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("all 700 frames match the recording"), std::string::npos) << r.output;
}

TEST_F(ReplaySessionTest, AnEditedReplayIsRefusedAtTheFirstFrameThatDiffers) {
  ASSERT_EQ(Record("run.replay").exitCode, 0);
  auto lines = Lines(Path("run.replay"));
  // Move the thumb of one frame in the fight by 40 pixels.
  std::size_t edited = 0;
  // The search starts well past the header, so no match can sit at index 0 and 0 can stand for
  // "none found yet". The loop ends after one edit.
  for (std::size_t i = 300; i < lines.size() && !edited; ++i) {
    const auto at = lines[i].find(" m -1 ");
    if (at == std::string::npos) continue;
    // The marker is 6 characters long, so the coordinates start at + 6. An x of 100 is written
    // back as 140, y as it was.
    std::istringstream in(lines[i].substr(at + 6));
    float x = 0.f, y = 0.f;
    in >> x >> y;
    lines[i] = lines[i].substr(0, at) + " m -1 " + std::to_string(x + 40.f) + " " + std::to_string(y);
    edited = i;
  }
  ASSERT_NE(edited, 0u) << "the bot steers in the fight";
  // The message names the frame number, the first word of the line, which is not the index because
  // the header comes first.
  const std::string frame = lines[edited].substr(0, lines[edited].find(' '));
  Write(Path("edited.replay"), lines);
  const Result r = RunRumble("--headless --replay " + Path("edited.replay"));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("edited.replay: frame " + frame + " differs from the recording"), std::string::npos)
      << r.output;

  // A changed hash is caught at its own frame, before any input differs.
  lines = Lines(Path("run.replay"));
  // The 16 characters after the first space are the hash; as many replace them, so the rest of the
  // line does not shift.
  lines[200].replace(lines[200].find(' ') + 1, 16, "0123456789abcdef");
  Write(Path("hash.replay"), lines);
  const Result h = RunRumble("--headless --replay " + Path("hash.replay"));
  EXPECT_EQ(h.exitCode, 1);
  EXPECT_NE(h.output.find("frame " + lines[200].substr(0, lines[200].find(' ')) + " differs"), std::string::npos)
      << h.output;
}

TEST_F(ReplaySessionTest, AMalformedReplayIsRefusedInOneLineNamingFileAndLine) {
  ASSERT_EQ(Record("run.replay", 60).exitCode, 0);
  auto lines = Lines(Path("run.replay"));
  lines[20] += " x 1 2";
  Write(Path("bad.replay"), lines);
  const Result r = RunRumble("--headless --replay " + Path("bad.replay"));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("rumble: " + Path("bad.replay") + ":21: 'x' is not an event"), std::string::npos) << r.output;
  // The first newline must also be the last character.
  EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "one line:\n" << r.output;

  const Result missing = RunRumble("--headless --replay " + Path("none.replay"));
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.output.find("cannot read the replay"), std::string::npos) << missing.output;
  const Result both = RunRumble("--headless --autoplay --replay " + Path("run.replay"));
  EXPECT_EQ(both.exitCode, 1);
  EXPECT_NE(both.output.find("does not go with --autoplay"), std::string::npos) << both.output;
}

}  // namespace
