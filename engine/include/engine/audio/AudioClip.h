#pragma once
// AudioClip: a sound held in memory, mono or stereo, made from 16-bit or float PCM. Samples are
// kept as floats in [-1, 1], interleaved by channel. Clips are shared and immutable; scene fields
// hold them as AudioClipRef and name them in files by their recipe name ("punch").
//
// A deferred clip knows its length at once but makes its samples the first time they are read
// (or Prepare is called): a scene names many sounds that play much later or never, and making
// them all while it loads delays the first frame. A stepped clip makes them a piece at a time
// (PrepareStep), so that a long sound can be made over several frames.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace engine {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  // `samples` interleaved by channel; channels is 1 or 2; sampleRate in Hz.
  static AudioClipRef FromFloat(std::string name, int channels, int sampleRate, std::vector<float> samples);
  static AudioClipRef FromPcm16(std::string name, int channels, int sampleRate, std::span<const std::int16_t> samples);
  // `render` gives frames x channels samples; fewer are padded with silence, more are cut.
  static AudioClipRef Deferred(std::string name, int channels, int sampleRate, std::size_t frames,
                               std::function<std::vector<float>()> render);
  // `step` adds the next piece into the frames x channels samples (silence at first) and returns
  // true once the last is in.
  using RenderStep = std::function<bool(std::vector<float>& samples)>;
  static AudioClipRef Stepped(std::string name, int channels, int sampleRate, std::size_t frames, RenderStep step);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  std::size_t frames() const { return frames_; }
  float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }  // seconds
  std::span<const float> samples() const {
    Prepare();
    return samples_;
  }
  bool ready() const { return !render_; }  // the samples exist
  void Prepare() const;
  // Makes the next piece of the samples; true once they all exist.
  bool PrepareStep() const;
  float peak() const;  // largest absolute sample
  float rms() const;   // root mean square of all samples
  std::uint64_t id() const { return id_; }

  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);
  AudioClip(std::string name, int channels, int sampleRate, std::size_t frames,
            std::function<std::vector<float>()> render);
  AudioClip(std::string name, int channels, int sampleRate, std::size_t frames, RenderStep step);

 private:
  std::string name_;
  int channels_;
  int sampleRate_;
  std::size_t frames_;
  mutable std::vector<float> samples_;
  mutable RenderStep render_;  // empty once the samples are made
  std::uint64_t id_;
};

namespace detail {
AudioClipRef ReadAudioClip(const nlohmann::json& j, LoadContext& ctx);
}

// A clip field is written as its recipe name, or null for no clip. An unknown name fails the load.
template <>
struct FieldCodec<AudioClipRef> {
  static void Read(const nlohmann::json& j, AudioClipRef& v, LoadContext& ctx) { v = detail::ReadAudioClip(j, ctx); }
  static void Visit(AudioClipRef&, RefVisitor&) {}
};

}  // namespace engine
