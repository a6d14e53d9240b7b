/*
 * Turns a recipe of oscillator layers into mono samples. Each voice runs through oscillator,
 * low-pass, high-pass, drive and envelope, in that order, and is added to a shared mix. Master
 * then sets the level of the whole sum, so it has to follow the last voice. Render does this in
 * one go, while Build spreads it over the steps of a clip. Noise is seeded from a voice's place in
 * the recipe, so its sound doesn't depend on when it is rendered.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// ADSR level at `t` seconds of a voice whose gate lasts `gate` seconds.
float Envelope(const SynthLayer& l, float t, float gate) {
  auto held = [&l](float u) {
    // A zero attack or decay fails its test, so neither division meets a zero.
    if (u < l.attack) return u / l.attack;
    u -= l.attack;
    if (u < l.decay) return 1.f - (1.f - l.sustain) * (u / l.decay);
    return l.sustain;
  };
  if (t < gate) return held(t);
  if (l.release <= 0.f) return 0.f;
  // Release falls from the level reached at the gate's end, not from sustain: attack 0.1 with gate
  // 0.05 releases from 0.5.
  return held(gate) * std::max(0.f, 1.f - (t - gate) / l.release);
}

// `sweep` is the ratio of end to start frequency over the gate. From 800 with sweep 0.25, the
// halfway point is 400 on the exponential curve and 500 on the linear one.
float Frequency(const SynthLayer& l, float start, float t, float gate) {
  const float u = gate > 0.f ? std::min(t / gate, 1.f) : 1.f;
  if (l.sweep == 1.f) return start;
  if (l.sweepCurve == SweepCurve::Exponential) return start * std::pow(l.sweep, u);
  return start * (1.f + (l.sweep - 1.f) * u);
}

struct Noise {
  std::uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly and map to -1 up to just under 1.
    return static_cast<float>(state >> 8) * (2.f / 16777216.f) - 1.f;
  }
};

float Oscillator(const SynthLayer& l, double phase, Noise& noise) {
  const float frac = static_cast<float>(phase - std::floor(phase));
  switch (l.wave) {
    case SynthWave::Sine:
      return static_cast<float>(std::sin(kTwoPi * phase));
    case SynthWave::Square:
      return frac < l.duty ? 1.f : -1.f;
    case SynthWave::Saw:
      return 2.f * frac - 1.f;
    case SynthWave::Triangle:
      return 4.f * std::abs(frac - 0.5f) - 1.f;
    case SynthWave::Noise:
      return noise.Next();
  }
  return 0.f;
}

// One-pole smoothing coefficient for a cutoff in Hz.
float OnePole(float cutoff, float rate) { return 1.f - std::exp(static_cast<float>(-kTwoPi) * cutoff / rate); }

// Adds one voice of a layer into the mix; on a looping clip the tail wraps to the start.
void RenderVoice(const SynthRecipe& r, std::size_t li, std::size_t vi, std::vector<float>& mix) {
  const SynthLayer& l = r.layers[li];
  const SynthVoice& v = l.voices[vi];
  const auto seed = static_cast<std::uint32_t>(r.seed * 2654435761u + li * 40503u + vi * 977u + 1u);
  const float rate = static_cast<float>(r.sampleRate);
  // A negative length holds the voice to the end of the clip: duration 2 and start 0.5 give a gate
  // of 1.5.
  const float gate = l.length >= 0.f ? l.length : std::max(0.f, r.duration - v.start);
  const auto frames = static_cast<long>(mix.size());
  const auto first = static_cast<long>(std::lround(v.start * rate));
  const auto count = static_cast<long>(std::ceil((gate + l.release) * rate));
  const float driveNorm = l.drive > 0.f ? std::tanh(l.drive) : 1.f;
  const bool lowSweeps = l.lowpassEnd != l.lowpass;
  const float lowFixed = OnePole(l.lowpass, rate);
  const float highFixed = OnePole(l.highpass, rate);
  Noise noise{seed};
  double phase = 0.0;
  float low = 0.f, slow = 0.f;
  for (long k = 0; k < count; ++k) {
    long index = first + k;
    if (index >= frames) {
      if (!r.loop) break;
      index %= frames;
    }
    const float t = static_cast<float>(k) / rate;
    float x = Oscillator(l, phase, noise);
    // Adding up phase step by step keeps the wave continuous while its frequency sweeps.
    phase += Frequency(l, v.freq, t, gate) / rate;
    if (l.lowpass > 0.f) {
      const float u = gate > 0.f ? std::min(t / gate, 1.f) : 1.f;
      const float a = lowSweeps ? OnePole(l.lowpass + (l.lowpassEnd - l.lowpass) * u, rate) : lowFixed;
      low += a * (x - low);
      x = low;
    }
    if (l.highpass > 0.f) {
      // `slow` follows the low frequencies; subtracting it leaves the highs.
      slow += highFixed * (x - slow);
      x -= slow;
    }
    // Dividing by tanh(drive) keeps full scale at full scale while quieter samples rise: drive 2
    // takes 0.5 to about 0.79.
    if (l.drive > 0.f) x = std::tanh(l.drive * x) / driveNorm;
    mix[static_cast<std::size_t>(index)] += x * Envelope(l, t, gate) * l.gain * v.level;
  }
}

void Master(const SynthRecipe& r, std::vector<float>& mix) {
  float peak = 0.f;
  for (float& s : mix) {
    s *= r.gain;
    peak = std::max(peak, std::abs(s));
  }
  // Normalizing sets the peak; without it a mix that would clip is brought back under full scale.
  float scale = 1.f;
  // Normalize 0.8 with peak 0.4 doubles the mix; a silent mix skips the division.
  if (r.normalize > 0.f && peak > 0.f)
    scale = r.normalize / peak;
  else if (peak > 0.99f)
    scale = 0.99f / peak;
  for (float& s : mix) s = std::clamp(s * scale, -1.f, 1.f);
}
}  // namespace

std::size_t Synth::FrameCount(const SynthRecipe& recipe) {
  // At least one frame, so the wrap in RenderVoice never divides by zero.
  return static_cast<std::size_t>(std::max(1L, std::lround(recipe.duration * recipe.sampleRate)));
}

std::vector<float> Synth::Render(const SynthRecipe& recipe) {
  std::vector<float> mix(FrameCount(recipe), 0.f);
  for (std::size_t li = 0; li < recipe.layers.size(); ++li)
    for (std::size_t vi = 0; vi < recipe.layers[li].voices.size(); ++vi) RenderVoice(recipe, li, vi, mix);
  Master(recipe, mix);
  return mix;
}

// One voice a step: a song of many notes is made over several frames, none of them held long.
AudioClipRef Synth::Build(const SynthRecipe& recipe) {
  struct Cursor {
    std::size_t layer = 0;
    std::size_t voice = 0;
  };
  // The step function owns a copy of the recipe along with its cursor, so it doesn't rely on the
  // caller's. Layers holding 3 and 1 voices take four steps that return false, then a fifth that
  // masters and returns true.
  return AudioClip::Stepped(
      recipe.name, 1, recipe.sampleRate, FrameCount(recipe), [recipe, at = Cursor{}](std::vector<float>& mix) mutable {
        while (at.layer < recipe.layers.size() && at.voice >= recipe.layers[at.layer].voices.size()) {
          ++at.layer;
          at.voice = 0;
        }
        if (at.layer < recipe.layers.size()) {
          RenderVoice(recipe, at.layer, at.voice++, mix);
          return false;
        }
        Master(recipe, mix);
        return true;
      });
}

}  // namespace engine
