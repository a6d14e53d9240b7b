/*
 * Plays clips on a fixed table of voices, one for each backend slot, and hands out handles made of
 * a slot and a generation. Starting a sound takes a slot through FreeSlot, fills in the voice,
 * then calls Begin, which starts the backend or leaves the voice waiting for its samples. Render,
 * once a frame, places the listener, starts waiting voices, frees ended ones and sends the rest
 * fresh parameters. Pausing everything is remembered in paused_, apart from the pause flag of each
 * voice.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <set>

#include "NullAudioBackend.h"
#include "OpenALAudioBackend.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

struct AudioDevice::Voice {
  std::uint32_t generation = 0;  // 0: the slot is free
  Ref<AudioSource> source;       // empty for a clip played by the device itself
  bool hasSource = false;
  AudioClipRef clip;  // kept alive while it plays
  float volumeScale = 1.f;
  float pitch = 1.f;  // sourceless voices only
  bool oneShot = true;
  bool paused = false;
  bool waiting = false;     // for its clip's samples: not started in the backend yet
  std::uint64_t order = 0;  // start order: the oldest voice is taken when all are busy
};

AudioDevice::AudioDevice() {
  // Without a current runtime, or with a headless one, the device opens silent.
  Runtime* rt = Runtime::TryCurrent();
  Open(rt && !rt->options().headless ? AudioBackendKind::OpenAL : AudioBackendKind::Null);
}

AudioDevice::~AudioDevice() { StopAll(); }

AudioDevice& AudioDevice::Get() { return Runtime::Current().GetSystem<AudioDevice>(); }

AudioDevice* AudioDevice::Find() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->FindSystem<AudioDevice>() : nullptr;
}

bool AudioDevice::Open(AudioBackendKind kind, const std::string& deviceName) {
  // Voices must stop while their old backend still exists. In the constructor there is none yet,
  // and StopAll returns at once.
  StopAll();
  backend_.reset();
  bool opened = true;
  if (kind == AudioBackendKind::OpenAL) {
    std::string error;
    backend_ = OpenALAudioBackend::Open(deviceName, error);
    if (!backend_) {
      Log::Info("audio: " + error + "; sounds play silently");
      opened = false;
    }
  }
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
  // Capacity may differ between backends, so the table is rebuilt. Generations keep counting on,
  // so handles from before don't match new voices.
  voices_.assign(static_cast<std::size_t>(backend_->capacity()), Voice{});
  // A new backend knows nothing of an earlier PauseAll, so it is told again.
  if (paused_) backend_->SetAllPaused(true);
  RefreshSettings();
  return opened;
}

bool AudioDevice::isNull() const { return backend_->isNull(); }
const char* AudioDevice::backendName() const { return backend_->name(); }

void AudioDevice::PauseAll() {
  paused_ = true;
  backend_->SetAllPaused(true);
}

void AudioDevice::ResumeAll() {
  paused_ = false;
  backend_->SetAllPaused(false);
}

int AudioDevice::playingCount() const {
  int n = 0;
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].generation && !voices_[i].paused && (voices_[i].waiting || backend_->IsActive(static_cast<int>(i))))
      ++n;
  return n;
}

// Copies the gains, so a settings change is heard after this is called and the voices are next
// updated.
void AudioDevice::RefreshSettings() {
  musicGain_ = AudioSettings::Gain(true);
  effectsGain_ = AudioSettings::Gain(false);
}

AudioDevice::Voice* AudioDevice::Live(VoiceId id) const {
  if (!id || id.slot >= voices_.size()) return nullptr;
  const Voice& v = voices_[id.slot];
  // A reused slot has a new generation, so an old handle gets null here and can't touch the sound
  // that replaced its own.
  return v.generation == id.generation ? const_cast<Voice*>(&v) : nullptr;
}

// Returns the first slot that is empty or has ended; if all are busy, it cuts off the voice with
// the lowest order. Busy voices with orders 7, 3 and 5 lose slot 1. Paused and looping voices can
// be taken as well. The slot comes back reset to defaults, which the callers rely on.
int AudioDevice::FreeSlot() {
  int oldest = 0;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    // A waiting voice isn't in the backend yet, so IsActive can't speak for it and it counts as
    // busy.
    if (!voices_[i].generation || (!voices_[i].waiting && !backend_->IsActive(static_cast<int>(i)))) {
      Release(static_cast<int>(i));
      return static_cast<int>(i);
    }
    if (voices_[i].order < voices_[static_cast<std::size_t>(oldest)].order) oldest = static_cast<int>(i);
  }
  backend_->Stop(oldest);
  Release(oldest);
  return oldest;
}

VoiceId AudioDevice::Begin(int slot, const AudioClipRef& clip) {
  Voice& v = voices_[static_cast<std::size_t>(slot)];
  // Zero marks a free slot, so the counter skips it when it wraps.
  if (++nextGeneration_ == 0) nextGeneration_ = 1;
  v.generation = nextGeneration_;
  v.clip = clip;
  v.order = ++startCounter_;
  v.waiting = waitsForSamples_ && !clip->ready();
  // ParamsOf reads the voice, so callers must fill in source, scale and pitch before Begin.
  if (!v.waiting) backend_->Start(slot, clip, ParamsOf(v));
  return {static_cast<std::uint32_t>(slot), v.generation};
}

VoiceId AudioDevice::Start(AudioSource& source, const AudioClipRef& clip, float volumeScale, bool oneShot) {
  // An empty handle stands for no sound; Live rejects it, so later calls with it do nothing.
  if (!clip || clip->frames() == 0) return {};
  const int slot = FreeSlot();
  Voice& v = voices_[static_cast<std::size_t>(slot)];
  v.source = &source;
  v.hasSource = true;
  v.volumeScale = volumeScale;
  v.oneShot = oneShot;
  return Begin(slot, clip);
}

VoiceId AudioDevice::PlayClip(const AudioClipRef& clip, float volume, float pitch) {
  if (!clip || clip->frames() == 0) return {};
  const int slot = FreeSlot();
  Voice& v = voices_[static_cast<std::size_t>(slot)];
  v.volumeScale = volume;
  v.pitch = pitch;
  return Begin(slot, clip);
}

void AudioDevice::PlayNamed(const std::string& clip, float volume, float pitch) {
  std::string error;
  if (AudioClipRef c = AudioClipLibrary::Get(clip, &error)) {
    Get().PlayClip(c, volume, pitch);
    return;
  }
  // The insert succeeds once per name, so a missing clip played every frame warns a single time.
  if (Get().warnedClips_.insert(clip).second) Log::Warning("audio: " + error);
}

void AudioDevice::Stop(VoiceId id) {
  if (!Live(id)) return;
  backend_->Stop(static_cast<int>(id.slot));
  Release(static_cast<int>(id.slot));
}

void AudioDevice::SetPaused(VoiceId id, bool paused) {
  if (Voice* v = Live(id)) {
    // Kept in the voice as well, so Render can apply it when a waiting voice finally starts.
    v->paused = paused;
    backend_->SetPaused(static_cast<int>(id.slot), paused);
  }
}

bool AudioDevice::IsPlaying(VoiceId id) const {
  const Voice* v = Live(id);
  // A voice still waiting for samples counts as playing, so a source doesn't take it for finished.
  return v && !v->paused && (v->waiting || backend_->IsActive(static_cast<int>(id.slot)));
}

float AudioDevice::Offset(VoiceId id) const {
  const Voice* v = Live(id);
  return v && !v->waiting ? backend_->Offset(static_cast<int>(id.slot)) : 0.f;
}

void AudioDevice::SetOffset(VoiceId id, float seconds) {
  if (Live(id)) backend_->SetOffset(static_cast<int>(id.slot), seconds);
}

void AudioDevice::Release(int slot) { voices_[static_cast<std::size_t>(slot)] = Voice{}; }

void AudioDevice::StopAll() {
  if (!backend_) return;
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].generation) {
      backend_->Stop(static_cast<int>(i));
      Release(static_cast<int>(i));
    }
}

float AudioDevice::GainOf(const AudioSource& source, float volumeScale) const {
  if (source.mute) return 0.f;
  // Volume is held to 0..1, but the scale has no upper limit: volume 0.5, scale 2 and music gain
  // 0.8 give 0.8.
  return std::clamp(source.volume, 0.f, 1.f) * std::max(0.f, volumeScale) *
         (source.isMusic ? musicGain_ : effectsGain_);
}

VoiceParams AudioDevice::ParamsOf(const Voice& v) const {
  VoiceParams p;
  const AudioSource* source = v.source.get();
  // Sounds without a source use the effects gain and keep the defaults: no loop, no position.
  if (!source) {
    p.gain = std::clamp(v.volumeScale, 0.f, 1.f) * effectsGain_;
    p.pitch = v.pitch;
    return p;
  }
  p.gain = GainOf(*source, v.volumeScale);
  p.pitch = source->pitch;
  // A one-shot must end by itself, so it ignores the loop setting of its source.
  p.loop = !v.oneShot && source->loop;
  p.spatial = source->spatialBlend > 0.f;
  p.position = RelativePosition(*source);
  p.minDistance = source->minDistance;
  p.maxDistance = source->maxDistance;
  return p;
}

// A partly spatial source is drawn toward the listener, so that its panning and fall-off soften.
Vec3 AudioDevice::RelativePosition(const AudioSource& source) const {
  const float blend = std::clamp(source.spatialBlend, 0.f, 1.f);
  if (blend <= 0.f) return Vec3(0.f);
  const Vec3 offset = source.transform().position() - listenerPosition_;
  // The inverse rotation turns the world offset into the listener's axes. A source 10 units ahead
  // with blend 0.5 is heard 5 units ahead.
  return glm::inverse(listenerRotation_) * offset * blend;
}

void AudioDevice::SetListener(AudioListener* listener) {
  if (listener) listeners_.push_back(listener);
}

void AudioDevice::RemoveListener(AudioListener& listener) {
  std::erase_if(listeners_, [&listener](const Ref<AudioListener>& l) { return !l || l.get() == &listener; });
}

void AudioDevice::UpdateListener() {
  // Dead references go first, so that back(), the listener added last, is a live one.
  std::erase_if(listeners_, [](const Ref<AudioListener>& l) { return !l; });
  const Transform* ears = nullptr;
  if (!listeners_.empty()) {
    ears = &listeners_.back()->transform();
  } else {
    // The tag search runs again when the remembered camera is gone or inactive, not on every
    // frame.
    if (!cameraListener_ || !cameraListener_->gameObject().activeInHierarchy()) {
      GameObject* camera = FindWithTag("MainCamera");
      cameraListener_ = camera ? &camera->transform() : nullptr;
    }
    ears = cameraListener_.get();
  }
  listenerPosition_ = ears ? ears->position() : Vec3(0.f);
  listenerRotation_ = ears ? ears->rotation() : Quat(1.f, 0.f, 0.f, 0.f);
}

void AudioDevice::BeginFrame() { backend_->Advance(Runtime::Current().clock().unscaledDeltaTime); }

// The sounds a frame asked for are made at its end: those of a scene in the frame that loads it
// (its first frame shows them being made, once), so that no frame of play stops to make one.
// Making one a frame instead cost the sixth frame of every level the largest sound, 7.7 ms here.
void AudioDevice::EndFrame() { AudioClipLibrary::PrepareWaiting(); }

// After LateUpdate: ended voices free their slots; the others take up their source's volume,
// pitch and place.
void AudioDevice::Render() {
  // Has to come first, since ParamsOf places each voice relative to this listener.
  UpdateListener();
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (!v.generation) continue;
    const int slot = static_cast<int>(i);
    // A waiting voice whose source is gone skips this block and is released below.
    if (v.waiting && !(v.hasSource && !v.source)) {
      if (!v.clip->ready()) continue;
      v.waiting = false;
      backend_->Start(slot, v.clip, ParamsOf(v));
      // The pause was requested before the backend had the sound, so it is repeated after the
      // start.
      if (v.paused) backend_->SetPaused(slot, true);
      continue;
    }
    // hasSource tells a voice that lost its source from one that had none; the latter plays to its
    // end.
    if ((v.hasSource && !v.source) || !backend_->IsActive(slot)) {
      backend_->Stop(slot);
      Release(slot);
      continue;
    }
    backend_->Update(slot, ParamsOf(v));
  }
}

}  // namespace engine
