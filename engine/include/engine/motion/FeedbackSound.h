#pragma once
// FeedbackSound: how a feedback player's sound entry reaches the audio module without depending on
// it. Engine registration wires the audio module's player once for every runtime; a runtime may
// put a player of its own in front (tests listen there). Without either, sounds are skipped with
// one info line per runtime.
#include <functional>
#include <string>

namespace engine {

class FeedbackSound {
 public:
  // clip: a named audio clip; volume 0..1; pitch: playback rate (1 = as recorded).
  using Player = std::function<void(const std::string& clip, float volume, float pitch)>;
  using PlayerFunction = void (*)(const std::string& clip, float volume, float pitch);

  // The player of every runtime without one of its own. Wired at start-up; wiring the same
  // function again changes nothing.
  static void SetDefaultPlayer(PlayerFunction player);
  // The current runtime's own player (null: back to the default).
  static void SetPlayer(Player player);
  static bool hasPlayer();
  static void Play(const std::string& clip, float volume, float pitch);
};

}  // namespace engine
