#include "ReplayFile.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace rumble::replay {

namespace {
using Kind = engine::InputEvent::Kind;

const char* PointerWord(Kind kind) {
  switch (kind) {
    case Kind::PointerDown:
      return "d";
    case Kind::PointerMove:
      return "m";
    case Kind::PointerUp:
      return "u";
    default:
      return nullptr;
  }
}

const char* KeyWord(Kind kind) {
  if (kind == Kind::KeyDown) return "kd";
  if (kind == Kind::KeyUp) return "ku";
  return nullptr;
}

std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));  // enough digits to read back the same float
  return text;
}

// Reads the event that starts with `word`; false (with `why`) when it is not one.
bool ReadEvent(const std::string& word, std::istringstream& in, engine::InputEvent& e, std::string& why) {
  if (word == "d" || word == "m" || word == "u") {
    e.kind = word == "d" ? Kind::PointerDown : word == "m" ? Kind::PointerMove : Kind::PointerUp;
    if (!(in >> e.finger >> e.position.x >> e.position.y))
      return why = "event '" + word + "' needs a finger, x and y", false;
    return true;
  }
  if (word == "kd" || word == "ku") {
    e.kind = word == "kd" ? Kind::KeyDown : Kind::KeyUp;
    int key = -1;
    if (!(in >> key) || key <= 0 || key >= static_cast<int>(engine::Key::Count))
      return why = "event '" + word + "' needs a key number from 1 to " +
                   std::to_string(static_cast<int>(engine::Key::Count) - 1),
             false;
    e.key = static_cast<engine::Key>(key);
    return true;
  }
  why = "'" + word + "' is not an event (d, m, u, kd or ku)";
  return false;
}

bool ReadFrame(const std::string& line, std::size_t expected, ReplayFrame& frame, std::string& why) {
  std::istringstream in(line);
  std::size_t index = 0;
  std::string hash;
  if (!(in >> index >> hash)) return why = "a frame line is its number and its state hash", false;
  if (index != expected)
    return why = "frame " + std::to_string(index) + " where frame " + std::to_string(expected) + " was due", false;
  char* end = nullptr;
  frame.hash = std::strtoull(hash.c_str(), &end, 16);
  if (hash.size() != 16 || *end != '\0') return why = "'" + hash + "' is not a state hash (16 hex digits)", false;
  for (std::string word; in >> word;) {
    engine::InputEvent e{Kind::PointerMove};
    if (!ReadEvent(word, in, e, why)) return false;
    frame.events.push_back(e);
  }
  return true;
}

bool ReadHeader(const std::string& line, int number, Replay& out, std::string& why) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  switch (number) {
    case 1: {
      int version = 0;
      if (word != "rumble-replay" || !(in >> version))
        return why = "not a replay (it starts with 'rumble-replay VERSION')", false;
      if (version != Replay::kVersion)
        return why = "version " + std::to_string(version) + " is not the version this game reads (" +
                     std::to_string(Replay::kVersion) + ")",
               false;
      return true;
    }
    case 2:
      if (word != "seed" || !(in >> out.seed)) return why = "the second line is 'seed NUMBER'", false;
      return true;
    case 3:
      if (word != "scene" || line.size() <= 6) return why = "the third line is 'scene NAME'", false;
      out.scene = line.substr(6);
      return true;
    default:
      if (word != "screen" || !(in >> out.screenWidth >> out.screenHeight) || out.screenWidth <= 0 ||
          out.screenHeight <= 0)
        return why = "the fourth line is 'screen WIDTH HEIGHT' in pixels", false;
      return true;
  }
}
}  // namespace

std::string Replay::Text() const {
  std::string text = "rumble-replay " + std::to_string(kVersion) + "\nseed " + std::to_string(seed) + "\nscene " +
                     scene + "\nscreen " + std::to_string(screenWidth) + " " + std::to_string(screenHeight) + "\n";
  char head[48];
  for (std::size_t i = 0; i < frames.size(); ++i) {
    std::snprintf(head, sizeof head, "%zu %016" PRIx64, i, frames[i].hash);
    text += head;
    for (const engine::InputEvent& e : frames[i].events) {
      if (const char* word = PointerWord(e.kind))
        text += std::string(" ") + word + " " + std::to_string(e.finger) + " " + Number(e.position.x) + " " +
                Number(e.position.y);
      else if (const char* key = KeyWord(e.kind))
        text += std::string(" ") + key + " " + std::to_string(static_cast<int>(e.key));
    }
    text += "\n";
  }
  return text;
}

bool Replay::Parse(const std::string& file, const std::string& text, Replay& out, std::string& error) {
  out = Replay{};
  std::istringstream in(text);
  std::string line, why;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    bool ok = true;
    if (number <= 4) {
      ok = ReadHeader(line, number, out, why);
    } else {
      const std::size_t expected = out.frames.size();
      ok = ReadFrame(line, expected, out.frames.emplace_back(), why);
    }
    if (!ok) {
      error = file + ":" + std::to_string(number) + ": " + why;
      return false;
    }
  }
  if (number < 4) {
    error = file + ":" + std::to_string(number + 1) + ": the replay ends before its seed, scene and screen";
    return false;
  }
  return true;
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

}  // namespace rumble::replay
