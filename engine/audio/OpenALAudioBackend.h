#pragma once
// OpenALAudioBackend: plays through OpenAL Soft. Each slot is one pooled OpenAL source; clips are
// uploaded once as 16-bit buffers. Positions arrive relative to the listener, so the OpenAL
// listener itself never moves.
#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "AudioBackend.h"

namespace engine {

class OpenALAudioBackend final : public AudioBackend {
 public:
  static constexpr int kMaxSources = 32;

  // Opens `deviceName` (empty: the default device); null with `error` set when that fails.
  static std::unique_ptr<OpenALAudioBackend> Open(const std::string& deviceName, std::string& error);
  ~OpenALAudioBackend() override;

  const char* name() const override { return "openal"; }
  int capacity() const override { return static_cast<int>(sources_.size()); }

  void Start(int slot, const AudioClipRef& clip, const VoiceParams& params) override;
  void Update(int slot, const VoiceParams& params) override;
  void Stop(int slot) override;
  void SetPaused(int slot, bool paused) override;
  bool IsActive(int slot) const override;
  float Offset(int slot) const override;
  void SetOffset(int slot, float seconds) override;
  void SetAllPaused(bool paused) override;

 private:
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint id = 0;
  };
  OpenALAudioBackend(ALCdevice* device, ALCcontext* context);
  ALuint BufferFor(const AudioClipRef& clip);
  void ForgetExpiredBuffers();
  void MakeCurrent() const;

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<ALuint> sources_;
  std::vector<bool> pausedByDevice_;
  std::vector<bool> pausedBySlot_;
  std::unordered_map<std::uint64_t, Buffer> buffers_;
  bool devicePaused_ = false;
};

}  // namespace engine
