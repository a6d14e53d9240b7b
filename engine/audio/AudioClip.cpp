/*
 * Stores sound as interleaved float samples, either given up front or rendered later. Clips made
 * by Deferred and Stepped keep a render function, and PrepareStep runs it a piece at a time until
 * it reports completion, then fixes the length and cleans the values. Prepare repeats that to the
 * end in one call.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/audio/AudioClipLibrary.h"

namespace engine {

namespace {
std::uint64_t g_nextClipId = 1;
}

namespace {
void Sanitize(std::vector<float>& samples) {
  // The finite test comes first because clamp passes NaN through; infinities become silence too,
  // not full volume.
  for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
}
}  // namespace

// The frame count is taken from samples before the vector is moved. Members initialise in
// declaration order, so frames_ must stay declared ahead of samples_. Six stereo samples make 3
// frames.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(samples.size() / static_cast<std::size_t>(channels)),
      samples_(std::move(samples)),
      id_(g_nextClipId++) {
  assert((channels_ == 1 || channels_ == 2) && "a clip is mono or stereo");
  assert(sampleRate_ > 0 && samples_.size() % static_cast<std::size_t>(channels_) == 0);
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::size_t frames,
                     std::function<std::vector<float>()> render)
    : AudioClip(std::move(name), channels, sampleRate, frames,
                [render = std::move(render)](std::vector<float>& samples) {
                  // Wraps a whole render as a single step: it replaces the silent buffer and
                  // reports that it is done.
                  samples = render();
                  return true;
                }) {}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::size_t frames, RenderStep step)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(frames),
      render_(std::move(step)),
      id_(g_nextClipId++) {
  assert((channels_ == 1 || channels_ == 2) && "a clip is mono or stereo");
  assert(sampleRate_ > 0 && render_);
}

void AudioClip::Prepare() const {
  while (!PrepareStep()) {
  }
}

bool AudioClip::PrepareStep() const {
  // An empty render_ means the samples are final, so further calls cost nothing.
  if (!render_) return true;
  // The silence the pieces are added into is made with the first one, not while the scene loads.
  if (samples_.empty()) samples_.assign(frames_ * static_cast<std::size_t>(channels_), 0.f);
  // False means more pieces are to come; samples_ keeps the partial sum for the next call.
  if (!render_(samples_)) return false;
  // Drops the function along with whatever it captured, and marks the clip as finished.
  render_ = nullptr;
  // A render may return a different length, so the buffer is cut or padded with silence to match
  // the declared frames_.
  samples_.resize(frames_ * static_cast<std::size_t>(channels_), 0.f);
  Sanitize(samples_);
  return true;
}

AudioClipRef AudioClip::FromFloat(std::string name, int channels, int sampleRate, std::vector<float> samples) {
  Sanitize(samples);
  return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate, std::move(samples));
}

AudioClipRef AudioClip::Deferred(std::string name, int channels, int sampleRate, std::size_t frames,
                                 std::function<std::vector<float>()> render) {
  return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate, frames, std::move(render));
}

AudioClipRef AudioClip::Stepped(std::string name, int channels, int sampleRate, std::size_t frames, RenderStep step) {
  return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate, frames, std::move(step));
}

AudioClipRef AudioClip::FromPcm16(std::string name, int channels, int sampleRate,
                                  std::span<const std::int16_t> samples) {
  std::vector<float> data(samples.size());
  // Dividing by 32768 maps -32768 to -1 and 32767 to just under 1, so no clamping is needed.
  for (std::size_t i = 0; i < samples.size(); ++i) data[i] = static_cast<float>(samples[i]) / 32768.f;
  return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate, std::move(data));
}

float AudioClip::peak() const {
  float p = 0.f;
  for (float s : samples()) p = std::max(p, std::abs(s));
  return p;
}

float AudioClip::rms() const {
  if (samples().empty()) return 0.f;
  double sum = 0.0;
  // Summed in double so that long clips don't lose small squares. Samples 1, -1, 0, 0 sum to 2,
  // and the root of 2 / 4 is about 0.707.
  for (float s : samples_) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

namespace detail {
AudioClipRef ReadAudioClip(const nlohmann::json& j, LoadContext& ctx) {
  // Null is a valid way to say no clip, so it returns without an error.
  if (j.is_null()) return nullptr;
  if (!j.is_string()) FailType(ctx, "an audio clip name or null", j);
  std::string error;
  AudioClipRef clip = AudioClipLibrary::Get(ctx.contentDir(), j.get<std::string>(), &error);
  if (!clip) ctx.Fail(error);
  return clip;
}
}  // namespace detail

}  // namespace engine
