/*
 * Reads a sound recipe from JSON into the layers and voices that the synth renders. Load reads the
 * file, Parse takes the top-level settings, and ParseLayer and ParseVoices fill in each layer.
 * They go through a Reader, which supplies defaults, checks types and ranges, and throws a
 * runtime_error at the first problem, so a recipe is returned whole or not at all. Unknown keys
 * are errors too, which catches a misspelt key that would otherwise quietly fall back to its
 * default.
 */
#include "engine/audio/SynthRecipe.h"

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/data/SceneLoader.h"

namespace engine {

namespace {
using nlohmann::json;

// Reads one JSON object, naming `where` (file and key path) in every error.
class Reader {
 public:
  // Keeps a reference to the JSON, which must outlive the Reader.
  Reader(const json& j, std::string where) : j_(j), where_(std::move(where)) {
    if (!j_.is_object()) Fail("expected an object");
  }
  [[noreturn]] void Fail(const std::string& why) const { throw std::runtime_error(where_ + ": " + why); }
  void OnlyKeys(std::initializer_list<const char*> keys) const {
    for (auto it = j_.begin(); it != j_.end(); ++it) {
      bool known = false;
      for (const char* k : keys) known = known || it.key() == k;
      if (!known) Fail("unknown key '" + it.key() + "'");
    }
  }
  bool Has(const char* key) const { return j_.contains(key); }
  const json& At(const char* key) const { return j_.at(key); }
  std::string Where(const std::string& key) const { return where_ + "." + key; }

  // A missing key gives the fallback, which isn't range-checked; a present one must be a number
  // from `lo` to `hi`, both included.
  float Number(const char* key, float fallback, float lo, float hi) const {
    if (!Has(key)) return fallback;
    const json& v = At(key);
    if (!v.is_number()) Fail(std::string("'") + key + "' must be a number");
    const double d = v.get<double>();
    // Testing for inside the range and negating it also refuses NaN, which fails both comparisons.
    if (!(d >= lo && d <= hi)) Fail(std::string("'") + key + "' must be within " + Str(lo) + " and " + Str(hi));
    return static_cast<float>(d);
  }
  bool Bool(const char* key, bool fallback) const {
    if (!Has(key)) return fallback;
    if (!At(key).is_boolean()) Fail(std::string("'") + key + "' must be true or false");
    return At(key).get<bool>();
  }
  std::string String(const char* key, const std::string& fallback) const {
    if (!Has(key)) return fallback;
    if (!At(key).is_string()) Fail(std::string("'") + key + "' must be a string");
    return At(key).get<std::string>();
  }

 private:
  static std::string Str(float v) {
    // to_string writes six decimals; the trailing zeros and then a bare point are cut, so
    // 60.000000 reads as 60 in the message.
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
  const json& j_;
  std::string where_;
};

SynthWave ParseWave(const Reader& r) {
  const std::string w = r.String("wave", "sine");
  if (w == "sine") return SynthWave::Sine;
  if (w == "square") return SynthWave::Square;
  if (w == "saw") return SynthWave::Saw;
  if (w == "triangle") return SynthWave::Triangle;
  if (w == "noise") return SynthWave::Noise;
  r.Fail("unknown wave '" + w + "' (sine, square, saw, triangle, noise)");
}

// Equal temperament around note 69 at 440 Hz, doubling every 12 notes: 81 gives 880.
float NoteFrequency(int midi) { return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f); }

// Where the layer's voices start: a hit pattern, a note row, explicit times, or once.
void ParseVoices(const Reader& r, SynthLayer& layer) {
  // Has returns bool, so the sum counts how many of the three keys are present.
  const int sources = r.Has("hits") + r.Has("notes") + r.Has("at");
  if (sources > 1) r.Fail("use only one of 'hits', 'notes' and 'at'");
  const float steps = r.Number("steps", 0.f, 0.f, 60.f);
  if ((r.Has("hits") || r.Has("notes")) && steps <= 0.f) r.Fail("'hits' and 'notes' need 'steps' (seconds per step)");
  if (r.Has("hits")) {
    const std::string hits = r.String("hits", "");
    for (std::size_t i = 0; i < hits.size(); ++i) {
      const char c = hits[i];
      if (c != 'x' && c != 'o' && c != '.') r.Fail("'hits' is made of 'x' (hit), 'o' (soft hit) and '.' (rest)");
      // A rest adds no voice but still takes up its step: with steps 0.25, "x.o" gives a voice at
      // 0 with level 1 and one at 0.5 with level 0.5.
      if (c != '.') layer.voices.push_back({steps * static_cast<float>(i), layer.freq, c == 'x' ? 1.f : 0.5f});
    }
  } else if (r.Has("notes")) {
    const json& notes = r.At("notes");
    if (!notes.is_array()) r.Fail("'notes' must be an array of MIDI note numbers (0 is a rest)");
    for (std::size_t i = 0; i < notes.size(); ++i) {
      if (!notes[i].is_number_integer() || notes[i].get<int>() < 0 || notes[i].get<int>() > 127)
        r.Fail("'notes' must hold MIDI note numbers 0..127");
      // Notes set their own pitch, so the layer's `freq` isn't used here. A 0 is skipped but keeps
      // its place in time.
      if (const int n = notes[i].get<int>(); n > 0)
        layer.voices.push_back({steps * static_cast<float>(i), NoteFrequency(n), 1.f});
    }
  } else if (r.Has("at")) {
    const json& at = r.At("at");
    if (!at.is_array()) r.Fail("'at' must be an array of start times in seconds");
    for (const json& t : at) {
      if (!t.is_number() || t.get<double>() < 0.0) r.Fail("'at' must hold start times of 0 seconds or more");
      layer.voices.push_back({t.get<float>(), layer.freq, 1.f});
    }
  } else {
    // `start` is read only in this case; the other three carry their own times.
    layer.voices.push_back({r.Number("start", 0.f, 0.f, 60.f), layer.freq, 1.f});
  }
}

SynthLayer ParseLayer(const json& j, const std::string& where) {
  Reader r(j, where);
  // A new layer setting must be added to this list as well as read below, or recipes that use it
  // are refused.
  r.OnlyKeys({"wave",  "freq",    "sweep",   "sweepCurve", "start",      "length",   "gain",  "duty", "drive", "attack",
              "decay", "sustain", "release", "lowpass",    "lowpassEnd", "highpass", "steps", "hits", "notes", "at"});
  SynthLayer l;
  l.wave = ParseWave(r);
  l.freq = r.Number("freq", 440.f, 1.f, 20000.f);
  l.sweep = r.Number("sweep", 1.f, 0.001f, 1000.f);
  const std::string curve = r.String("sweepCurve", "exp");
  if (curve != "exp" && curve != "linear") r.Fail("'sweepCurve' is \"exp\" or \"linear\"");
  l.sweepCurve = curve == "exp" ? SweepCurve::Exponential : SweepCurve::Linear;
  // -1 marks a length that wasn't given, which the synth takes as holding until the clip ends. An
  // explicit 0 is different: the voice has no gate.
  l.length = r.Has("length") ? r.Number("length", 0.f, 0.f, 60.f) : -1.f;
  l.gain = r.Number("gain", 1.f, 0.f, 4.f);
  l.duty = r.Number("duty", 0.5f, 0.01f, 0.99f);
  l.drive = r.Number("drive", 0.f, 0.f, 50.f);
  l.attack = r.Number("attack", 0.002f, 0.f, 10.f);
  l.decay = r.Number("decay", 0.f, 0.f, 10.f);
  l.sustain = r.Number("sustain", 1.f, 0.f, 1.f);
  l.release = r.Number("release", 0.01f, 0.f, 10.f);
  l.lowpass = r.Number("lowpass", 0.f, 0.f, 20000.f);
  // Falls back to the start cutoff, so the filter stays still unless an end is given. `lowpass`
  // must therefore be read first.
  l.lowpassEnd = r.Number("lowpassEnd", l.lowpass, 0.f, 20000.f);
  l.highpass = r.Number("highpass", 0.f, 0.f, 20000.f);
  // Comes after `freq` is read, because voices copy it.
  ParseVoices(r, l);
  return l;
}
}  // namespace

SynthRecipe SynthRecipe::Parse(const json& j, const std::string& name, const std::string& label) {
  Reader r(j, label);
  // `comment` is allowed but not read, so a recipe can carry a note.
  r.OnlyKeys({"duration", "sampleRate", "loop", "gain", "normalize", "seed", "layers", "comment"});
  SynthRecipe recipe;
  recipe.name = name;
  recipe.duration = r.Number("duration", 1.f, 0.01f, 60.f);
  // A fractional rate is cut to a whole number.
  recipe.sampleRate = static_cast<int>(r.Number("sampleRate", 22050.f, 8000.f, 48000.f));
  recipe.loop = r.Bool("loop", false);
  recipe.gain = r.Number("gain", 1.f, 0.f, 8.f);
  recipe.normalize = r.Number("normalize", 0.f, 0.f, 1.f);
  recipe.seed = static_cast<std::uint32_t>(r.Number("seed", 1.f, 0.f, 1e9f));
  if (!r.Has("layers") || !r.At("layers").is_array() || r.At("layers").empty())
    r.Fail("'layers' must list at least one layer");
  const json& layers = r.At("layers");
  // The index goes into the label, so an error reads like "audio/hit.json: layers[0]: 'gain' must
  // be within 0 and 4".
  for (std::size_t i = 0; i < layers.size(); ++i)
    recipe.layers.push_back(ParseLayer(layers[i], label + ": layers[" + std::to_string(i) + "]"));
  return recipe;
}

SynthRecipe SynthRecipe::Load(const std::string& file, const std::string& name) {
  const json j = SceneLoader::ReadJsonFile(file);  // size and depth capped like every content file
  const std::string label = "audio/" + name + ".json";
  return Parse(j, name, label);
}

}  // namespace engine
