#pragma once
// ReplayFile: a played level as text, so that a bug report can carry it. The first line names
// the format and its version; then what the run started from: the seed, the scene, the screen
// size the pointer positions belong to, the language, and the saved integers it began with (one
// "save" line each; a replay always starts from a fresh save holding only these); then one line
// per frame with the state hash after that frame and the input events the frame began with:
//
//   rumble-replay 1
//   seed 7
//   scene Level 1
//   screen 1080 1920
//   lang en
//   save PI_Gem_Have=300
//   0 9c0ffee0a11ce5ed
//   1 0123456789abcdef d -1 540 537.5
//   2 fedcba9876543210 m -1 540 617.5 kd 23
//
// Events: d (finger down), m (move), u (up), each with the finger and the x and y in pixels from
// the bottom-left; kd and ku (key down, up) with the key's number. Frames are numbered from 0
// without gaps. Lines may end in CRLF. Reading a file that breaks any of this is refused with its
// file and line, echoing at most 60 printable characters of what it met.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace rumble::replay {

struct ReplayFrame {
  std::uint64_t hash = 0;
  std::vector<engine::InputEvent> events;
};

struct Replay {
  static constexpr int kVersion = 1;
  std::uint32_t seed = 1;
  std::string scene;
  int screenWidth = 0;  // pixels
  int screenHeight = 0;
  std::string lang;                // a language code, empty: the system's
  std::vector<std::string> saves;  // KEY=VALUE
  std::vector<ReplayFrame> frames;

  std::string Text() const;
  // The replay in `text`, read from `file`; on failure `error` is "FILE:LINE: what is wrong".
  static bool Parse(const std::string& file, const std::string& text, Replay& out, std::string& error);
};

// Writes the text to a file; false when it cannot.
bool WriteFile(const std::string& path, const std::string& text);
// Reads a whole file; false when it cannot.
bool ReadFile(const std::string& path, std::string& text);

}  // namespace rumble::replay
