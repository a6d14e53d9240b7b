#pragma once
// VoiceId: a handle to one playing sound of the audio device. A handle whose sound has ended (or
// whose slot was reused) is simply no longer valid; it never reaches another sound.
#include <cstdint>

namespace engine {

struct VoiceId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 is never a live voice
  explicit operator bool() const { return generation != 0; }
  bool operator==(const VoiceId&) const = default;
};

}  // namespace engine
