#include "engine/motion/FeedbackSound.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
FeedbackSound::Player& Slot() {
  static FeedbackSound::Player player;
  return player;
}
}  // namespace

void FeedbackSound::SetPlayer(Player player) { Slot() = std::move(player); }

bool FeedbackSound::hasPlayer() { return static_cast<bool>(Slot()); }

void FeedbackSound::Play(const std::string& clip, float volume, float pitch) {
  if (Slot()) {
    Slot()(clip, volume, pitch);
    return;
  }
  static bool told = false;
  if (!told) {
    told = true;
    Log::Info("feedback sounds are silent: no audio player is installed");
  }
}

}  // namespace engine
