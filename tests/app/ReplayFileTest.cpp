// The replay file: what is written reads back the same, and a broken file is refused at its line.
#include <gtest/gtest.h>

#include "replay/ReplayFile.h"

namespace {

using engine::InputEvent;
using rumble::replay::Replay;

Replay Sample() {
  Replay r;
  r.seed = 4242;
  r.scene = "Level 12";
  r.screenWidth = 540;
  r.screenHeight = 960;
  r.lang = "fr";
  r.saves = {"PI_Gem_Have=300", "Level_+Power=2"};
  r.frames.resize(3);
  // The top bit is set, so this hash would not fit a signed 64-bit number. The next one begins
  // with a zero digit, and the last is 1, written as 0000000000000001, so the padding is tried as
  // well.
  r.frames[0].hash = 0x9c0ffee0a11ce5edull;
  r.frames[1].hash = 0x0123456789abcdefull;
  r.frames[1].events = {{InputEvent::Kind::PointerDown, engine::Input::kMouseFinger, {540.f, 537.123f}}};
  r.frames[2].hash = 1;
  // Neither 0.1f nor 1e-7f has an exact short decimal form, so too few digits in the file would
  // show up as a changed position.
  r.frames[2].events = {{InputEvent::Kind::PointerMove, 3, {0.1f, 1e-7f}},
                        {InputEvent::Kind::KeyDown, 0, {}, engine::Key::W},
                        {InputEvent::Kind::PointerUp, 3, {0.1f, 1e-7f}},
                        {InputEvent::Kind::KeyUp, 0, {}, engine::Key::Escape}};
  return r;
}

TEST(ReplayFile, ReadsBackExactlyWhatWasWritten) {
  const Replay a = Sample();
  Replay b;
  std::string error;
  ASSERT_TRUE(Replay::Parse("a.replay", a.Text(), b, error)) << error;
  EXPECT_EQ(b.seed, a.seed);
  EXPECT_EQ(b.scene, "Level 12") << "a scene name keeps its space";
  EXPECT_EQ(b.screenWidth, 540);
  EXPECT_EQ(b.screenHeight, 960);
  EXPECT_EQ(b.lang, "fr");
  EXPECT_EQ(b.saves, a.saves);
  ASSERT_EQ(b.frames.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(b.frames[i].hash, a.frames[i].hash);
    // The sizes must match before the loop below indexes both lists with the same j.
    ASSERT_EQ(b.frames[i].events.size(), a.frames[i].events.size());
    for (std::size_t j = 0; j < a.frames[i].events.size(); ++j) {
      const InputEvent &x = a.frames[i].events[j], &y = b.frames[i].events[j];
      EXPECT_EQ(y.kind, x.kind);
      EXPECT_EQ(y.finger, x.finger);
      EXPECT_EQ(y.position, x.position) << "positions come back to the bit";
      EXPECT_EQ(y.key, x.key);
    }
  }
  // Comparing the whole text again also covers anything the checks above do not name.
  EXPECT_EQ(b.Text(), a.Text());
}

TEST(ReplayFile, ABrokenFileIsRefusedNamingItsLine) {
  const std::string good = Sample().Text();
  // Returns the good text with one line swapped, counting from 1. It needs every line to end in a
  // newline: without the last one, find would give npos, end + 1 would wrap to 0 and the loop
  // would start over.
  auto replaceLine = [&](int line, const std::string& with) {
    std::string text;
    std::size_t start = 0;
    for (int i = 1; start < good.size(); ++i) {
      const std::size_t end = good.find('\n', start);
      text += (i == line ? with : good.substr(start, end - start)) + "\n";
      start = end + 1;
    }
    return text;
  };
  struct Case {
    std::string text;
    std::string error;
  };
  // Lines: 1 version, 2 seed, 3 scene, 4 screen, 5 lang, 6 and 7 saves, 8 to 10 frames 0 to 2.
  const Case cases[] = {
      {replaceLine(1, "rumble-save 1"), "x.replay:1: not a replay"},
      {replaceLine(1, "rumble-replay 2"), "x.replay:1: version 2 is not the version this game reads (1)"},
      {replaceLine(2, "seed many"), "x.replay:2: 'seed' needs a whole number"},
      {replaceLine(3, "scene"), "x.replay:3: 'scene' needs a scene name"},
      {replaceLine(4, "screen 0 960"), "x.replay:4: 'screen' needs a width and a height"},
      {replaceLine(6, "save PI_Gem_Have"), "x.replay:6: 'save' needs KEY=VALUE"},
      {replaceLine(7, "colour blue"), "x.replay:7: 'colour' is neither a setting"},
      {replaceLine(9, "1 0123456789abcdeg"), "x.replay:9: '0123456789abcdeg' is not a state hash"},
      {replaceLine(9, "2 0123456789abcdef"), "x.replay:9: frame 2 where frame 1 was due"},
      {replaceLine(9, "1 0123456789abcdef d -1 540"), "x.replay:9: event 'd' needs a finger, x and y"},
      {replaceLine(10, "2 0000000000000001 kd 999"), "x.replay:10: event 'kd' needs a key number"},
      {replaceLine(10, "2 0000000000000001 jump"), "x.replay:10: 'jump' is not an event"},
      {replaceLine(10, "seed 4"), "x.replay:10: a setting after the frames began"},
      {"rumble-replay 1\nseed 3\n0 0000000000000001\n", "x.replay:3: the frames begin before the replay's scene"},
      {"rumble-replay 1\nseed 3\n", "x.replay:3: the replay ends before its scene and screen"},
      {"", "x.replay:1: the file is empty"},
  };
  for (const Case& c : cases) {
    Replay r;
    std::string error;
    EXPECT_FALSE(Replay::Parse("x.replay", c.text, r, error)) << c.error;
    // rfind with position 0 can match only at the start, so this tests that the message begins
    // with the expected text.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error << "\nwanted: " << c.error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
  }
}

TEST(ReplayFile, AFileWithWindowsLineEndingsReadsTheSame) {
  std::string crlf;
  // Every newline gets a carriage return before it, the last one included.
  for (const char c : Sample().Text()) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  Replay r;
  std::string error;
  ASSERT_TRUE(Replay::Parse("w.replay", crlf, r, error)) << error;
  EXPECT_EQ(r.scene, "Level 12");
  EXPECT_EQ(r.lang, "fr");
  // A carriage return left on any value would show up here, as the rewritten text would differ
  // from the sample's.
  EXPECT_EQ(r.Text(), Sample().Text());
}

// Whatever the file holds, an error is one line a terminal can show: at most 60 printable
// characters of what the reader met.
TEST(ReplayFile, AnErrorEchoesAtMostSixtyPrintableCharacters) {
  const std::string head = "rumble-replay 1\nseed 3\nscene Level 1\nscreen 540 960\n";
  // The length is given outright, so the string holds exactly these 9 bytes: three that cannot be
  // shown, three that can, and three that cannot.
  const std::string binary("\x01\x02\x1b[2J\xff\xfe\x7f", 9);
  const std::string masked = std::string(3, '?') + "[2J" + std::string(3, '?');  // what shows of `binary`
  // 8u << 20 is 8,388,608 characters. The expected echo keeps 57 of them and adds three dots,
  // which makes 60.
  const std::string huge(8u << 20, 'w');                                         // a word of megabytes
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {head + huge + "\n", "x.replay:5: '" + std::string(57, 'w') + "...' is neither a setting"},
      {head + "0 0000000000000001 " + huge + "\n", "x.replay:5: '" + std::string(57, 'w') + "...' is not an event"},
      {head + "0 " + huge + "\n", "x.replay:5: '" + std::string(57, 'w') + "...' is not a state hash"},
      {head + binary + "\n", "x.replay:5: '" + masked + "' is neither a setting"},
      {"rumble-replay 1\nscene " + binary + "\n", "x.replay:2: '" + masked + "' is not a scene name"},
      {"rumble-replay 1\nscene " + huge + "\n", "x.replay:2: '" + std::string(57, 'w') + "...' is not a scene name"},
  };
  for (const auto& c : cases) {
    Replay r;
    std::string error;
    EXPECT_FALSE(Replay::Parse("x.replay", c.text, r, error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error.substr(0, 200) << "\nwanted: " << c.error;
    // The echo takes up to 60 characters and the rest is the file name, the line and the reason,
    // so a longer message means that the input leaked in uncut.
    EXPECT_LT(error.size(), 200u);
    // Printable means 0x20 to 0x7e. Where char is signed, bytes from 0x80 up are negative and fail
    // the first comparison; where it is unsigned, they fail the second.
    for (const char ch : error) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "byte " << int(ch) << " in the error";
  }
}

}  // namespace
