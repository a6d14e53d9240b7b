#pragma once
// FeedbackSound: how a feedback player's sound entry reaches the audio module without depending on
// it. The audio module installs a player at start-up; until then sounds are skipped with one info
// line.
#include <functional>
#include <string>

namespace engine {

class FeedbackSound {
 public:
  // clip: a named audio clip; volume 0..1; pitch: playback rate (1 = as recorded).
  using Player = std::function<void(const std::string& clip, float volume, float pitch)>;

  static void SetPlayer(Player player);
  static bool hasPlayer();
  static void Play(const std::string& clip, float volume, float pitch);
};

}  // namespace engine
