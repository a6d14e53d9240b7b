#pragma once
// AudioDevice: where sounds go. The OpenAL Soft backend plays through the sound card with a pool of
// sources; the null backend plays nothing but keeps time, so that a sound's progress follows the
// game clock exactly (headless runs, CI). A headless runtime uses the null backend; otherwise the
// default sound card is opened, and a device that cannot be opened falls back to the null backend
// with one log line. PauseAll silences everything (the app lost focus) until ResumeAll.
//
// Components play through AudioSource; the handles below are for the engine's own use.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class AudioBackend;
class AudioSource;
class AudioListener;
struct VoiceParams;
class Transform;

enum class AudioBackendKind { Null, OpenAL };

class AudioDevice final : public System {
 public:
  AudioDevice();
  ~AudioDevice() override;

  // The current runtime's device (opened on first use).
  static AudioDevice& Get();
  static AudioDevice* Find();

  // Re-opens the device: every sound stops. OpenAL opens `deviceName` (empty: the default card);
  // false when that failed and the null backend took over.
  bool Open(AudioBackendKind kind, const std::string& deviceName = {});
  bool isNull() const;
  const char* backendName() const;

  // On, a voice whose clip has no samples yet waits for them (made in slices elsewhere) and
  // starts in the first frame after they are; off, starting it makes them at once. The browser's
  // device waits, so that a long song never holds up the page while a scene loads.
  void SetWaitsForSamples(bool waits) { waitsForSamples_ = waits; }

  void PauseAll();
  void ResumeAll();
  bool paused() const { return paused_; }
  int playingCount() const;

  // Plays a clip once, heard the same everywhere, at `volume` (0..1, times the effects volume)
  // and `pitch`, owned by no source (feedback and interface sounds).
  VoiceId PlayClip(const AudioClipRef& clip, float volume = 1.f, float pitch = 1.f);
  // The same for a clip named by its recipe, on the current runtime's device; an unknown name is
  // skipped with one warning per name. Fits FeedbackSound::SetPlayer as it stands.
  static void PlayNamed(const std::string& clip, float volume, float pitch);
  // Re-reads the volume settings. The device keeps them in memory: it reads them when it opens and
  // whenever AudioSettings changes one, never per frame (the store is a database).
  void RefreshSettings();

  // Engine use by AudioSource and AudioListener. A one-shot voice never loops; the main voice
  // follows the source's loop flag.
  VoiceId Start(AudioSource& source, const AudioClipRef& clip, float volumeScale, bool oneShot);
  void Stop(VoiceId voice);
  void SetPaused(VoiceId voice, bool paused);
  bool IsPlaying(VoiceId voice) const;
  float Offset(VoiceId voice) const;  // seconds into the clip
  void SetOffset(VoiceId voice, float seconds);
  void SetListener(AudioListener* listener);
  void RemoveListener(AudioListener& listener);
  // The gain a voice of `source` plays at: volume × scale × the settings' music or effects volume.
  float GainOf(const AudioSource& source, float volumeScale) const;

  void BeginFrame() override;
  void Render() override;
  void EndFrame() override;

 private:
  struct Voice;
  Voice* Live(VoiceId id) const;
  int FreeSlot();
  VoiceId Begin(int slot, const AudioClipRef& clip);
  void Release(int slot);
  void StopAll();
  VoiceParams ParamsOf(const Voice& voice) const;
  Vec3 RelativePosition(const AudioSource& source) const;
  void UpdateListener();

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  std::vector<Ref<AudioListener>> listeners_;
  std::uint32_t nextGeneration_ = 1;
  std::uint64_t startCounter_ = 0;
  bool paused_ = false;
#ifdef __EMSCRIPTEN__
  bool waitsForSamples_ = true;
#else
  bool waitsForSamples_ = false;
#endif
  float musicGain_ = 1.f;
  float effectsGain_ = 1.f;
  Ref<Transform> cameraListener_;
  Vec3 listenerPosition_{0.f};
  Quat listenerRotation_{1.f, 0.f, 0.f, 0.f};
  std::set<std::string> warnedClips_;  // unknown clip names already reported once
};

}  // namespace engine
