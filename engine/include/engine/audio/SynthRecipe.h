#pragma once
// SynthRecipe: how a sound is built, read from a small JSON file. The clip is the mix of layers;
// each layer is one oscillator voice, played once or at several start times:
//
//   {"duration": 0.3,            seconds of the clip
//    "sampleRate": 22050,        Hz (default 22050)
//    "loop": false,              true: tails running past the end wrap to the start (seamless loop)
//    "gain": 1.0,                applied to the mix
//    "normalize": 0.9,           optional: scale the mix so that its peak is exactly this
//    "seed": 1,                  noise seed
//    "layers": [{
//      "wave": "sine" | "square" | "saw" | "triangle" | "noise",
//      "freq": 220, "sweep": 0.5, "sweepCurve": "exp" | "linear",   Hz; end frequency = freq × sweep
//      "start": 0, "length": 0.2,      seconds; length defaults to the rest of the clip
//      "gain": 0.8, "duty": 0.5, "drive": 0,   pulse width of square; drive > 0 saturates (tanh)
//      "attack": 0.005, "decay": 0.05, "sustain": 0.6, "release": 0.05,   envelope, seconds / level
//      "lowpass": 4000, "lowpassEnd": 800, "highpass": 100,   one-pole filters, Hz
//      "steps": 0.25, "hits": "x...x...",   a voice at each 'x' (full) or 'o' (half) of the pattern
//      "notes": [45, 0, 52],                or a voice per MIDI note (0 = rest), freq from the note
//      "at": [0.0, 0.5]}]}                  or explicit start times, seconds
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

enum class SynthWave { Sine, Square, Saw, Triangle, Noise };
enum class SweepCurve { Exponential, Linear };

struct SynthVoice {
  float start = 0.f;  // seconds
  float freq = 0.f;   // Hz at the voice's start
  float level = 1.f;  // 0..1
};

struct SynthLayer {
  SynthWave wave = SynthWave::Sine;
  float freq = 440.f;  // Hz
  float sweep = 1.f;   // end frequency / start frequency
  SweepCurve sweepCurve = SweepCurve::Exponential;
  float length = -1.f;  // seconds of gate; negative: to the end of the clip
  float gain = 1.f;
  float duty = 0.5f;
  float drive = 0.f;
  float attack = 0.002f, decay = 0.f, sustain = 1.f, release = 0.01f;  // seconds, level, seconds
  float lowpass = 0.f, lowpassEnd = 0.f, highpass = 0.f;               // Hz; 0 is off
  std::vector<SynthVoice> voices;
};

struct SynthRecipe {
  std::string name;
  float duration = 1.f;  // seconds
  int sampleRate = 22050;
  bool loop = false;
  float gain = 1.f;
  float normalize = 0.f;  // target peak, 0 is off
  std::uint32_t seed = 1;
  std::vector<SynthLayer> layers;

  // Throws std::runtime_error naming `label` (the file) and the offending key.
  static SynthRecipe Parse(const nlohmann::json& j, const std::string& name, const std::string& label);
  static SynthRecipe Load(const std::string& file, const std::string& name);
};

}  // namespace engine
