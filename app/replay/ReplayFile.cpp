/*
 * Turns a recorded run into line-based text and back, and moves that text to and from disk. Text
 * writes a version line, the settings the run started from, then one numbered line per frame with
 * its state hash and input events. Parse walks the same layout, handing each line to the version,
 * setting or frame reader; a reader that refuses a line returns false with a reason, which Parse
 * prefixes with file and line number. The words written and the words read must stay in step, and
 * scene and screen must come before the first frame.
 */
#include "ReplayFile.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace rumble::replay {

namespace {
using Kind = engine::InputEvent::Kind;

// Null means the event is not a pointer event; Text relies on that to try KeyWord next. A new word
// here needs its match in ReadEvent.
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

// What an error echoes of a word from the file: at most kShownChars printable characters, so
// that a binary file or a 50 MB word gives a line a terminal can show.
constexpr std::size_t kShownChars = 60;
// Bytes outside printable ASCII become '?'. A 61-character word fills all 60 places, then the last
// three turn into dots, leaving 57 characters and "...".
std::string Shown(const std::string& word) {
  std::string shown;
  for (std::size_t i = 0; i < word.size() && shown.size() < kShownChars; ++i) {
    const auto c = static_cast<unsigned char>(word[i]);
    shown += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
  }
  if (word.size() > kShownChars) shown.replace(kShownChars - 3, 3, "...");
  return shown;
}

// A value of a setting line: printable, short enough to echo whole.
bool Printable(const std::string& value) {
  if (value.size() > kShownChars) return false;
  // Bytes of 0x80 and above pass, so a UTF-8 name is accepted even though Shown would echo it as
  // question marks.
  for (const char c : value)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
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
      return why = "event '" + Shown(word) + "' needs a finger, x and y", false;
    return true;
  }
  if (word == "kd" || word == "ku") {
    e.kind = word == "kd" ? Kind::KeyDown : Kind::KeyUp;
    int key = -1;
    // Key 0 and Count itself are both refused, so the cast below stays within the enum's range.
    if (!(in >> key) || key <= 0 || key >= static_cast<int>(engine::Key::Count))
      return why = "event '" + Shown(word) + "' needs a key number from 1 to " +
                   std::to_string(static_cast<int>(engine::Key::Count) - 1),
             false;
    e.key = static_cast<engine::Key>(key);
    return true;
  }
  why = "'" + Shown(word) + "' is not an event (d, m, u, kd or ku)";
  return false;
}

// `expected` is the number of frames read so far, so a missing, repeated or swapped line is caught
// at once.
bool ReadFrame(const std::string& line, std::size_t expected, ReplayFrame& frame, std::string& why) {
  std::istringstream in(line);
  std::size_t index = 0;
  std::string hash;
  if (!(in >> index >> hash)) return why = "a frame line is its number and its state hash", false;
  if (index != expected)
    return why = "frame " + std::to_string(index) + " where frame " + std::to_string(expected) + " was due", false;
  char* end = nullptr;
  frame.hash = std::strtoull(hash.c_str(), &end, 16);
  // Text pads the hash to 16 digits, so a shorter one was cut; `end` short of the terminator means
  // a character that is not hex.
  if (hash.size() != 16 || *end != '\0')
    return why = "'" + Shown(hash) + "' is not a state hash (16 hex digits)", false;
  // ReadEvent takes an event's values from the same stream, so the next word is again an event's:
  // "d 0 5 9 u 0 5 9" gives two events.
  for (std::string word; in >> word;) {
    engine::InputEvent e{Kind::PointerMove};
    if (!ReadEvent(word, in, e, why)) return false;
    frame.events.push_back(e);
  }
  return true;
}

bool ReadVersion(const std::string& line, std::string& why) {
  std::istringstream in(line);
  std::string word;
  int version = 0;
  if (!(in >> word >> version) || word != "rumble-replay")
    return why = "not a replay (it starts with 'rumble-replay VERSION')", false;
  if (version != Replay::kVersion)
    return why = "version " + std::to_string(version) + " is not the version this game reads (" +
                 std::to_string(Replay::kVersion) + ")",
           false;
  return true;
}

// One line of what the run started from: "seed N", "scene NAME", "screen W H", "lang CODE" or
// "save KEY=VALUE".
bool ReadSetting(const std::string& line, Replay& out, std::string& why) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  // Taken from the raw line rather than the stream, so that spaces survive: "scene Level 1" gives
  // "Level 1".
  const std::string rest = line.size() > word.size() + 1 ? line.substr(word.size() + 1) : "";
  if (word == "seed") {
    long long seed = -1;
    // Read wider than the 32-bit seed so that an oversized number is refused instead of wrapped:
    // 4294967295 passes, 4294967296 does not.
    if (!(in >> seed) || seed < 0 || seed > 0xffffffffll) return why = "'seed' needs a whole number", false;
    out.seed = static_cast<std::uint32_t>(seed);
  } else if (word == "scene") {
    if (rest.empty()) return why = "'scene' needs a scene name", false;
    if (!Printable(rest))
      return why = "'" + Shown(rest) + "' is not a scene name (up to " + std::to_string(kShownChars) +
                   " printable characters)",
             false;
    out.scene = rest;
  } else if (word == "screen") {
    // Zero must be refused here because Parse takes a width of 0 to mean that no screen line has
    // come yet.
    if (!(in >> out.screenWidth >> out.screenHeight) || out.screenWidth <= 0 || out.screenHeight <= 0)
      return why = "'screen' needs a width and a height in pixels", false;
  } else if (word == "lang") {
    if (!Printable(rest)) return why = "'" + Shown(rest) + "' is not a language code", false;
    out.lang = rest;
  } else if (word == "save") {
    // The search comes first: it also rejects an empty `rest`, on which front() would be
    // undefined. Whether the value is a whole number is not checked here.
    if (rest.find('=') == std::string::npos || rest.front() == '=' || !Printable(rest))
      return why = "'save' needs KEY=VALUE", false;
    // Saves add up in file order, while a repeated seed, scene, screen or lang line replaces the
    // earlier one.
    out.saves.push_back(rest);
  } else {
    return why = "'" + Shown(word) + "' is neither a setting (seed, scene, screen, lang, save) nor a frame", false;
  }
  return true;
}

}  // namespace

std::string Replay::Text() const {
  std::string text = "rumble-replay " + std::to_string(kVersion) + "\nseed " + std::to_string(seed) + "\nscene " +
                     scene + "\nscreen " + std::to_string(screenWidth) + " " + std::to_string(screenHeight) + "\n";
  if (!lang.empty()) text += "lang " + lang + "\n";
  for (const std::string& save : saves) text += "save " + save + "\n";
  // Room for a 20-digit index, a space, 16 hex digits and the terminator: 38 bytes.
  char head[48];
  for (std::size_t i = 0; i < frames.size(); ++i) {
    std::snprintf(head, sizeof head, "%zu %016" PRIx64, i, frames[i].hash);
    text += head;
    for (const engine::InputEvent& e : frames[i].events) {
      // An event that is neither pointer nor key is left out. A frame without events still gets
      // its line, which keeps the numbering unbroken.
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
  // Starts from a blank replay, so that a scene or screen left in `out` cannot satisfy the checks
  // below. After a failure `out` holds whatever was read before the bad line.
  out = Replay{};
  std::istringstream in(text);
  std::string line, why;
  int number = 0;
  auto fail = [&](int at, const std::string& what) {
    error = file + ":" + std::to_string(at) + ": " + what;
    return false;
  };
  while (std::getline(in, line)) {
    ++number;
    // Left in place, the '\r' would end up in a scene or save value, and Printable would refuse
    // it.
    if (!line.empty() && line.back() == '\r') line.pop_back();  // written on Windows
    if (number == 1) {
      if (!ReadVersion(line, why)) return fail(number, why);
      continue;
    }
    // The leading digit alone tells a frame from a setting. A blank line counts as a setting and
    // is refused.
    const bool frameLine = !line.empty() && line[0] >= '0' && line[0] <= '9';
    if (frameLine && (out.scene.empty() || out.screenWidth == 0))
      return fail(number, "the frames begin before the replay's scene and screen");
    bool ok = true;
    if (frameLine) {
      // Counted before emplace_back adds the new frame; inside the call, the order of the two
      // arguments would not be fixed.
      const std::size_t expected = out.frames.size();
      ok = ReadFrame(line, expected, out.frames.emplace_back(), why);
    } else {
      ok = out.frames.empty() ? ReadSetting(line, out, why) : (why = "a setting after the frames began", false);
    }
    if (!ok) return fail(number, why);
  }
  if (number == 0) return fail(1, "the file is empty");
  // Points at the line after the last, where the missing setting was due. A replay with settings
  // but no frames is accepted.
  if (out.scene.empty() || out.screenWidth == 0) return fail(number + 1, "the replay ends before its scene and screen");
  return true;
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Flushing pushes buffered text out so that a failed write shows in the result; a file that did
  // not open also ends up false here.
  return static_cast<bool>(out.flush());
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  // An empty file puts `all` in a failed state, but `text` is then simply empty and Parse reports
  // it.
  all << in.rdbuf();
  text = all.str();
  return true;
}

}  // namespace rumble::replay
