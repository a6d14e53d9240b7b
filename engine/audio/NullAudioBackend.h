#pragma once
// NullAudioBackend: plays nothing and keeps time with the game clock, so that a sound ends exactly
// when its length divided by its pitch has passed.
#include <vector>

#include "AudioBackend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
 public:
  explicit NullAudioBackend(int capacity = 64) : slots_(static_cast<std::size_t>(capacity)) {}

  const char* name() const override { return "null"; }
  bool isNull() const override { return true; }
  int capacity() const override { return static_cast<int>(slots_.size()); }

  void Start(int slot, const AudioClipRef& clip, const VoiceParams& params) override;
  void Update(int slot, const VoiceParams& params) override;
  void Stop(int slot) override { slots_[Index(slot)].active = false; }
  void SetPaused(int slot, bool paused) override;
  bool IsActive(int slot) const override;
  float Offset(int slot) const override;
  void SetOffset(int slot, float seconds) override;
  void SetAllPaused(bool paused) override;
  void Advance(double seconds) override { now_ += seconds; }

 private:
  struct Slot {
    bool active = false;
    bool paused = false;
    bool loop = false;
    double length = 0.0;  // seconds
    double pitch = 1.0;
    double offset = 0.0;  // seconds into the clip at `stamp`
    double stamp = 0.0;
  };
  static std::size_t Index(int slot) { return static_cast<std::size_t>(slot); }
  double Position(const Slot& s) const;
  void Rebase(Slot& s) const;

  std::vector<Slot> slots_;
  double now_ = 0.0;
  bool allPaused_ = false;
};

}  // namespace engine
