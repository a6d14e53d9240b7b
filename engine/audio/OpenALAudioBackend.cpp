/*
 * Plays voices on a fixed pool of OpenAL sources and keeps a cache of uploaded clips. Open
 * acquires the device, then the context, then the sources, and the destructor releases them in
 * reverse. Calls on a slot first make this context current, because OpenAL acts on whichever
 * context is. Two flags per slot tell a pause of that slot from a pause of the whole device, so
 * that resuming the device leaves slot-paused sounds silent.
 */
#include "OpenALAudioBackend.h"

#include <algorithm>
#include <cmath>

#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

namespace engine {

namespace {
#ifdef ALC_OUTPUT_LIMITER_SOFT
// The mix is made loud enough for a phone speaker (about -16 LUFS over play) by a master gain in
// front of OpenAL Soft's output limiter, which keeps the peaks of stacked hits from clipping.
constexpr float kMasterGain = 1.8f;
constexpr ALCint kContextAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
#else
// Without OpenAL Soft's limiter (the browser's OpenAL) a louder mix would clip.
constexpr float kMasterGain = 1.f;
constexpr ALCint kContextAttributes[] = {0};
#endif
}  // namespace

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::Open(const std::string& deviceName, std::string& error) {
  ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  if (!device) {
    error = deviceName.empty() ? "no default sound device" : "no sound device named '" + deviceName + "'";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, kContextAttributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    error = "the sound device refused a context";
    return nullptr;
  }
  auto backend = std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(device, context));
  // Returning here destroys `backend`, whose destructor closes the context and device, so neither
  // is released by hand as above.
  if (backend->sources_.empty()) {
    error = "the sound device gives no sources";
    return nullptr;
  }
  return backend;
}

OpenALAudioBackend::OpenALAudioBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  alListenerf(AL_GAIN, kMasterGain);
  // Sources are made one at a time because a device may offer fewer than kMaxSources; the pool,
  // and so capacity(), ends at the first refusal. Clearing the error beforehand keeps an older one
  // from being taken for a refusal.
  for (int i = 0; i < kMaxSources; ++i) {
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) break;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    sources_.push_back(source);
  }
  pausedByDevice_.assign(sources_.size(), false);
  pausedBySlot_.assign(sources_.size(), false);
}

OpenALAudioBackend::~OpenALAudioBackend() {
  MakeCurrent();
  // OpenAL refuses to delete a buffer that is attached to a source, so sources let go of theirs
  // before the buffers are deleted.
  for (ALuint s : sources_) {
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, 0);
  }
  if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
  for (auto& [id, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void OpenALAudioBackend::MakeCurrent() const {
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

// A clip is converted and uploaded on its first use and found by id afterwards. The cache holds it
// weakly, so it doesn't keep the samples alive, and dead entries are swept just before a new
// upload.
ALuint OpenALAudioBackend::BufferFor(const AudioClipRef& clip) {
  if (auto it = buffers_.find(clip->id()); it != buffers_.end()) return it->second.id;
  ForgetExpiredBuffers();
  std::vector<ALshort> pcm(clip->samples().size());
  for (std::size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<ALshort>(std::lround(std::clamp(clip->samples()[i], -1.f, 1.f) * 32767.f));
  ALuint id = 0;
  alGenBuffers(1, &id);
  alBufferData(id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), clip->sampleRate());
  buffers_[clip->id()] = Buffer{clip, id};
  return id;
}

// A clip nobody holds any more cannot be playing (voices keep their clip), so its buffer is free.
void OpenALAudioBackend::ForgetExpiredBuffers() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.id);
      // erase returns the next entry, as the erased iterator can't be advanced.
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

void OpenALAudioBackend::Start(int slot, const AudioClipRef& clip, const VoiceParams& params) {
  MakeCurrent();
  const ALuint s = sources_[static_cast<std::size_t>(slot)];
  // The buffer of a playing source can't be changed, so the source is stopped first.
  alSourceStop(s);
  alSourcei(s, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
  const auto i = static_cast<std::size_t>(slot);
  pausedBySlot_[i] = false;
  pausedByDevice_[i] = devicePaused_;  // a sound started while the app is away waits for it
  // Parameters go in before play, so the first samples already have the right gain and position.
  Update(slot, params);
  if (!devicePaused_) alSourcePlay(s);
}

void OpenALAudioBackend::Update(int slot, const VoiceParams& p) {
  MakeCurrent();
  const ALuint s = sources_[static_cast<std::size_t>(slot)];
  alSourcef(s, AL_GAIN, std::max(0.f, p.gain));
  // OpenAL accepts no pitch of zero or below.
  alSourcef(s, AL_PITCH, std::clamp(p.pitch, 0.01f, 8.f));
  alSourcei(s, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
  // OpenAL looks down -Z; our listener looks down +Z.
  const Vec3 at = p.spatial ? p.position : Vec3(0.f);
  alSource3f(s, AL_POSITION, at.x, at.y, -at.z);
  // With the inverse clamped model, a sound is at full gain up to the reference distance and then
  // falls as reference / distance: minDistance 2 heard from 8 away gives 0.25. It stops falling at
  // the maximum distance. A rolloff of 0 switches this off for sounds that aren't spatial.
  alSourcef(s, AL_REFERENCE_DISTANCE, std::max(0.01f, p.minDistance));
  alSourcef(s, AL_MAX_DISTANCE, std::max(p.minDistance, p.maxDistance));
  alSourcef(s, AL_ROLLOFF_FACTOR, p.spatial ? 1.f : 0.f);
}

void OpenALAudioBackend::Stop(int slot) {
  MakeCurrent();
  const ALuint s = sources_[static_cast<std::size_t>(slot)];
  alSourceStop(s);
  alSourcei(s, AL_BUFFER, 0);
  pausedBySlot_[static_cast<std::size_t>(slot)] = false;
  pausedByDevice_[static_cast<std::size_t>(slot)] = false;
}

void OpenALAudioBackend::SetPaused(int slot, bool paused) {
  MakeCurrent();
  const auto i = static_cast<std::size_t>(slot);
  pausedBySlot_[i] = paused;
  if (paused)
    alSourcePause(sources_[i]);
  else if (!pausedByDevice_[i])
    alSourcePlay(sources_[i]);
}

bool OpenALAudioBackend::IsActive(int slot) const {
  MakeCurrent();
  const auto i = static_cast<std::size_t>(slot);
  ALint state = AL_STOPPED;
  alGetSourcei(sources_[i], AL_SOURCE_STATE, &state);
  // A sound started during a device pause hasn't been played yet, so its OpenAL state alone would
  // make the slot look free.
  return state == AL_PLAYING || state == AL_PAUSED || pausedByDevice_[i];
}

float OpenALAudioBackend::Offset(int slot) const {
  MakeCurrent();
  ALfloat seconds = 0.f;
  alGetSourcef(sources_[static_cast<std::size_t>(slot)], AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenALAudioBackend::SetOffset(int slot, float seconds) {
  MakeCurrent();
  alSourcef(sources_[static_cast<std::size_t>(slot)], AL_SEC_OFFSET, std::max(0.f, seconds));
}

void OpenALAudioBackend::SetAllPaused(bool paused) {
  MakeCurrent();
  devicePaused_ = paused;
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    if (paused) {
      ALint state = AL_STOPPED;
      alGetSourcei(sources_[i], AL_SOURCE_STATE, &state);
      // Sources that are finished or already paused by their slot aren't marked, so resuming won't
      // start them.
      if (state != AL_PLAYING) continue;
      alSourcePause(sources_[i]);
      pausedByDevice_[i] = true;
    } else if (pausedByDevice_[i]) {
      pausedByDevice_[i] = false;
      if (!pausedBySlot_[i]) alSourcePlay(sources_[i]);
    }
  }
}

}  // namespace engine
