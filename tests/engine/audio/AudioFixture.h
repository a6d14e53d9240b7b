#pragma once
// A headless runtime (null audio device, memory settings store) ticked at 1/8 s, exact in floats,
// and clips of exact lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SettingsStore.h"

namespace audiotest {

inline constexpr float kDt = 0.125f;

// A mono tone of `seconds` at 1000 Hz sample rate.
inline engine::AudioClipRef Tone(float seconds, const std::string& name = "tone") {
  const auto frames = static_cast<std::size_t>(std::lround(seconds * 1000.f));
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) samples[i] = 0.5f * std::sin(0.1f * static_cast<float>(i));
  return engine::AudioClip::FromFloat(name, 1, 1000, std::move(samples));
}

struct AudioTest : ::testing::Test {
  AudioTest() {
    engine::Log::SetEcho(false);
    engine::SettingsStore::OpenMemory();
    engine::RegisterAudioTypes(engine::TypeRegistry::Get());
  }
  ~AudioTest() override {
    engine::SettingsStore::Close();
    engine::Log::SetEcho(true);
  }
  void Frames(int n) { rt.TickFrames(n, kDt); }
  engine::AudioSource& Source(const engine::AudioClipRef& clip, float pitch = 1.f,
                              const std::string& name = "speaker") {
    auto& s = engine::GameObject::Create(name).AddComponent<engine::AudioSource>();
    s.playOnAwake = false;
    s.clip = clip;
    s.pitch = pitch;
    return s;
  }

  engine::Runtime rt;
};

}  // namespace audiotest
