/*
 * Hands feedback sounds to an audio player installed from outside. The current runtime's own
 * player comes first, then the default shared by the whole process; with neither, the sound is
 * dropped.
 */
#include "engine/motion/FeedbackSound.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"

namespace engine {

namespace {
// Atomic, so one thread may set the default while another plays a sound.
std::atomic<FeedbackSound::PlayerFunction> g_defaultPlayer{nullptr};

struct SoundState {
  FeedbackSound::Player own;
  bool toldSilent = false;
};
}  // namespace

void FeedbackSound::SetDefaultPlayer(PlayerFunction player) { g_defaultPlayer = player; }

void FeedbackSound::SetPlayer(Player player) { RuntimeState<SoundState>().own = std::move(player); }

bool FeedbackSound::hasPlayer() { return RuntimeState<SoundState>().own || g_defaultPlayer.load(); }

void FeedbackSound::Play(const std::string& clip, float volume, float pitch) {
  SoundState& s = RuntimeState<SoundState>();
  if (s.own) {
    s.own(clip, volume, pitch);
    return;
  }
  if (PlayerFunction fallback = g_defaultPlayer.load()) {
    fallback(clip, volume, pitch);
    return;
  }
  // The flag sits in the runtime's state, so the message comes once per runtime, not once per
  // sound.
  if (!s.toldSilent) {
    s.toldSilent = true;
    Log::Info("feedback sounds are silent: no audio player is installed");
  }
}

}  // namespace engine
