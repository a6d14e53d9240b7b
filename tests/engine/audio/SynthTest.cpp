/*
 * Tests the way from a JSON recipe to finished samples: parsing, rendering, the clip library that
 * loads and caches recipes by name, and clips that make their samples late. Small recipes written
 * in the tests pin down single rules such as step patterns, loop seams and error texts, while
 * others go through the game's real recipes. Synth::Render gives the whole sample list at once and
 * serves as the reference for clips that are made piece by piece. Tests that use the library keep
 * a Runtime alive, because its clips are cached per runtime.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "AudioFixture.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/core/Runtime.h"

using engine::AudioClipLibrary;
using engine::Synth;
using engine::SynthRecipe;

namespace {
// The last argument is the file name that error messages carry; the error tests look for it.
SynthRecipe Recipe(const std::string& text) {
  return SynthRecipe::Parse(nlohmann::json::parse(text), "test", "test.json");
}

// Gives the message of a failed parse, or an empty text if the recipe was accepted, which then
// fails the caller's searches. Text that is not valid JSON throws another exception type and is
// not caught here, so the cases must be well-formed.
std::string ParseError(const std::string& text) {
  try {
    Recipe(text);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

// The largest jump between neighbouring samples, used as the measure for how big a jump at a
// loop's seam may be. Fewer than two samples give 0.
float LargestStep(const std::vector<float>& s) {
  float step = 0.f;
  for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
  return step;
}
}  // namespace

TEST(Synth, EveryRecipeOfTheGameMakesAnAudibleUnclippedClipOfItsLength) {
  engine::Runtime rt;
  const std::vector<std::string> names = AudioClipLibrary::Names(RUMBLE_CONTENT_DIR);
  // These names must exist, so renaming or removing one of their recipes fails here. Other recipes
  // in the folder need no entry: the loop below checks whatever the library lists.
  for (const char* needed :
       {"punch",      "heavy_punch",  "swing",        "footstep",  "gem_tick",         "stamp",
        "lose",       "rank_d",       "rank_c",       "rank_b",    "rank_a",           "rank_s",
        "rank_ss",    "rank_sss",     "music_normal", "music_top", "music_desert",     "music_snow",
        "music_lava", "hit_critical", "hit_uppercut", "boss_slam", "sting_room_clear", "sting_level_end"})
    EXPECT_NE(std::find(names.begin(), names.end(), needed), names.end()) << needed;
  for (const std::string& name : names) {
    std::string error;
    engine::AudioClipRef clip = AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, name, &error);
    ASSERT_TRUE(clip) << error;
    // The file is read again as plain JSON so that the clip is compared with what is written, not
    // with the library's own parsing.
    const nlohmann::json recipe =
        nlohmann::json::parse(std::ifstream(std::string(RUMBLE_CONTENT_DIR) + "/audio/" + name + ".json"));
    EXPECT_NEAR(clip->length(), recipe["duration"].get<float>(), 1e-3f) << name;
    EXPECT_EQ(clip->name(), name);
    EXPECT_LE(clip->peak(), 1.f) << name;
    // The lower bounds catch recipes that load well but come out silent or nearly so.
    EXPECT_GT(clip->peak(), 0.2f) << name;
    EXPECT_GT(clip->rms(), 0.01f) << name;
  }
}

TEST(Synth, TheSameRecipeAlwaysGivesTheSameSamples) {
  // The noise layer is what makes the seed matter; the second layer brings sweep, drive and
  // envelope into the comparison.
  const std::string text = R"({"duration": 0.2, "seed": 5, "layers": [{"wave": "noise", "lowpass": 2000},
      {"wave": "saw", "freq": 300, "sweep": 0.5, "drive": 2, "decay": 0.1, "sustain": 0.3}]})";
  const std::vector<float> a = Synth::Render(Recipe(text));
  EXPECT_EQ(a, Synth::Render(Recipe(text)));
  std::string reseeded = text;
  // The 9 is the length of the text being replaced, the seed key with its value.
  reseeded.replace(reseeded.find("\"seed\": 5"), 9, "\"seed\": 6");
  EXPECT_NE(a, Synth::Render(Recipe(reseeded)));
}

TEST(Synth, ALoudMixIsBroughtUnderFullScaleAndNormalizeSetsThePeak) {
  // Two identical layers at gain 4 add up far over full scale. The result must come down to just
  // under 1, not merely somewhere below it.
  const std::vector<float> loud = Synth::Render(Recipe(R"({"duration": 0.1, "layers": [
      {"wave": "square", "freq": 200, "gain": 4}, {"wave": "square", "freq": 200, "gain": 4}]})"));
  // Compares by absolute value, since the loudest sample may be negative.
  const float peak =
      std::abs(*std::max_element(loud.begin(), loud.end(), [](float x, float y) { return std::abs(x) < std::abs(y); }));
  EXPECT_LE(peak, 1.f);
  EXPECT_GT(peak, 0.9f);
  // Normalizing works upwards too: a layer at gain 0.01 must come out with its peak at 0.5.
  const engine::AudioClipRef quiet = Synth::Build(Recipe(R"({"duration": 0.1, "normalize": 0.5,
      "layers": [{"wave": "sine", "freq": 100, "gain": 0.01}]})"));
  EXPECT_NEAR(quiet->peak(), 0.5f, 1e-5f);
}

TEST(Synth, PatternsPlaceVoicesAtTheirSteps) {
  // Two short clicks, at 0 and at 0.3 s, and silence elsewhere.
  const std::vector<float> s = Synth::Render(Recipe(R"({"duration": 0.5, "sampleRate": 10000, "layers": [
      {"wave": "square", "freq": 500, "steps": 0.1, "hits": "x..o", "length": 0.02, "release": 0}]})"));
  // Sum of squared samples between two times in seconds; the 10000 has to match the recipe's
  // sampleRate. A 0.02 s click covers 200 samples, so a sum above 1 means a mean square above
  // 0.005.
  auto energy = [&s](float from, float to) {
    float e = 0.f;
    for (auto i = static_cast<std::size_t>(from * 10000); i < static_cast<std::size_t>(to * 10000); ++i)
      e += s[i] * s[i];
    return e;
  };
  EXPECT_GT(energy(0.f, 0.02f), 1.f);
  // With a release of 0 the click ends at 0.02 s. The windows of silence keep 0.01 s away from the
  // clicks, and what lies between them must be zero.
  EXPECT_FLOAT_EQ(energy(0.03f, 0.29f), 0.f);
  EXPECT_GT(energy(0.3f, 0.32f), 1.f);
  EXPECT_LT(energy(0.3f, 0.32f), energy(0.f, 0.02f));  // 'o' is the softer hit
  EXPECT_FLOAT_EQ(energy(0.33f, 0.5f), 0.f);
}

TEST(Synth, LoopsWrapTheirTailsSoTheSeamIsNoJump) {
  engine::Runtime rt;
  // The voice starts at 0.4 s, is held for 0.1 s and released over 0.3 s, so it ends at 0.8 s, 0.3
  // s past the end of the clip. Looping must fold that part back onto the first 0.3 s. The text
  // lacks its opening brace because each recipe below puts its own loop flag in front.
  const std::string body = R"("duration": 0.5, "layers": [{"wave": "sine", "freq": 220, "start": 0.4, "length": 0.1,
      "release": 0.3, "attack": 0.05}]})";
  const std::vector<float> once = Synth::Render(Recipe(R"({"loop": false, )" + body));
  const std::vector<float> loop = Synth::Render(Recipe(R"({"loop": true, )" + body));
  // Without looping nothing sounds before 0.4 s.
  EXPECT_FLOAT_EQ(once.front(), 0.f);
  EXPECT_NE(loop.front(), 0.f);  // the tail rings on at the start
  // When the clip repeats, its last sample is followed by its first, so that step may be no larger
  // than those inside the loop. The factor leaves 1% of slack.
  EXPECT_LE(std::abs(loop.front() - loop.back()), LargestStep(loop) * 1.01f);
  for (const char* name : {"music_normal", "music_top", "music_desert", "music_snow", "music_lava"}) {
    const engine::AudioClipRef music = AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, name);
    ASSERT_TRUE(music);
    const std::vector<float> s(music->samples().begin(), music->samples().end());
    EXPECT_LE(std::abs(s.front() - s.back()), LargestStep(s)) << name;
  }
}

TEST(Synth, MusicLoopsCarryOnWithoutDeadAir) {
  // Percussive loops with rests between the hits sounded like gaps on a phone speaker: every 50 ms
  // of every music loop, the seam included, must hold something audible.
  engine::Runtime rt;
  for (const std::string& name : AudioClipLibrary::Names(RUMBLE_CONTENT_DIR)) {
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    if (name.rfind("music_", 0) != 0) continue;
    const engine::AudioClipRef music = AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, name);
    ASSERT_TRUE(music) << name;
    const auto s = music->samples();
    // A twentieth of a second in frames; at 10000 Hz that would be 500.
    const std::size_t window = static_cast<std::size_t>(music->sampleRate() / 20);
    // Windows overlap by half, so a pause need not line up with one to be found.
    for (std::size_t from = 0; from + window <= s.size(); from += window / 2) {
      float peak = 0.f;
      for (std::size_t i = from; i < from + window; ++i) peak = std::max(peak, std::abs(s[i]));
      EXPECT_GT(peak, 0.01f) << name << " falls silent " << static_cast<float>(from) / music->sampleRate() << " s in";
    }
  }
}

TEST(Synth, RecipeErrorsNameTheFileAndTheKey) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Each recipe breaks one rule, and only the telling part of the message is compared. In the last
  // two, '-' is no pattern character and 200 lies above 127, the highest MIDI note.
  for (const Case c :
       {Case{R"({"duration": 1, "layers": [{"wave": "piano"}]})", "layers[0]: unknown wave 'piano'"},
        Case{R"({"duration": 1, "layers": [{"wave": "sine", "frq": 3}]})", "layers[0]: unknown key 'frq'"},
        Case{R"({"duration": -1, "layers": [{"wave": "sine"}]})", "'duration' must be within"},
        Case{R"({"duration": 1, "layers": []})", "'layers' must list"},
        Case{R"({"duration": 1, "layers": [{"hits": "x.x"}]})", "need 'steps'"},
        Case{R"({"duration": 1, "layers": [{"steps": 0.1, "hits": "x-x"}]})", "'hits' is made of"},
        Case{R"({"duration": 1, "layers": [{"steps": 0.1, "notes": [60, 200]}]})", "MIDI note numbers"}}) {
    const std::string error = ParseError(c.text);
    EXPECT_NE(error.find("test.json"), std::string::npos) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST(AudioClipLibrary, MakesEachClipOnceAndRejectsUnknownNames) {
  engine::Runtime rt;
  const engine::AudioClipRef a = AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "punch");
  ASSERT_TRUE(a);
  // The second request must return the very same clip, not an equal copy.
  EXPECT_EQ(AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "punch"), a);
  std::string error;
  // An unknown name gives an empty reference and a reason in the error text; nothing is thrown.
  EXPECT_FALSE(AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "kazoo", &error));
  EXPECT_NE(error.find("kazoo"), std::string::npos);
  // Names stand for files in the audio folder, so one with path parts is turned down as a name,
  // with a message of its own.
  EXPECT_FALSE(AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "../scenes/Demo", &error));
  EXPECT_NE(error.find("not an audio clip name"), std::string::npos);
}

TEST(AudioClipLibrary, EachRuntimeMakesAndKeepsItsOwnClips) {
  engine::Runtime first;
  const engine::AudioClipRef mine = AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "punch");
  ASSERT_TRUE(mine);
  {
    // While this inner runtime lives, the library works with its cache; when the block ends, the
    // outer one's is in use again.
    engine::Runtime beside;
    const engine::AudioClipRef theirs = AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "punch");
    ASSERT_TRUE(theirs);
    EXPECT_NE(theirs, mine) << "made afresh from the recipe, not taken from the other runtime";
    EXPECT_EQ(std::vector<float>(theirs->samples().begin(), theirs->samples().end()),
              std::vector<float>(mine->samples().begin(), mine->samples().end()));
    // Clears the inner runtime's cache only, which the last check confirms from outside.
    AudioClipLibrary::ClearCache();
  }
  EXPECT_EQ(AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "punch"), mine) << "the other runtime's clearing left this cache";
}

TEST(AudioClip, SixteenBitSamplesBecomeFloatsAndStereoHalvesTheLength) {
  // Four interleaved values in two channels are 2 frames, and at 2 Hz that is 1 s. Samples are
  // divided by 32768: 16384 becomes 0.5 and -32768 exactly -1, which also sets the peak.
  const std::vector<std::int16_t> pcm{0, 16384, -32768, 32767};
  const engine::AudioClipRef stereo = engine::AudioClip::FromPcm16("s", 2, 2, pcm);
  EXPECT_EQ(stereo->frames(), 2u);
  EXPECT_FLOAT_EQ(stereo->length(), 1.f);
  EXPECT_FLOAT_EQ(stereo->samples()[1], 0.5f);
  EXPECT_FLOAT_EQ(stereo->samples()[2], -1.f);
  EXPECT_FLOAT_EQ(stereo->peak(), 1.f);
}

TEST(AudioClip, ADeferredClipKnowsItsLengthAtOnceAndRendersOnceWhenFirstRead) {
  int renders = 0;
  const engine::AudioClipRef clip = engine::AudioClip::Deferred("later", 1, 100, 50, [&renders] {
    ++renders;
    return std::vector<float>(50, 0.25f);
  });
  EXPECT_EQ(clip->frames(), 50u);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_FALSE(clip->ready());
  EXPECT_EQ(renders, 0);
  // Reading the peak needs the samples, so this call runs the render. The later reads must use the
  // stored result and leave the counter at 1.
  EXPECT_FLOAT_EQ(clip->peak(), 0.25f);
  EXPECT_TRUE(clip->ready());
  EXPECT_EQ(clip->samples().size(), 50u);
  EXPECT_EQ(renders, 1);
}

TEST(AudioClip, ADeferredClipKeepsItsPromisedLengthAndRange) {
  struct Case {
    std::vector<float> rendered;
    std::vector<float> kept;
  };
  const float nan = std::nanf("");
  // The clip promises 3 frames whatever the callback returns. One sample is padded with zeros, a
  // fourth is cut off, 2 and -3 are limited to 1 and -1, and a NaN becomes 0.
  for (const Case& c : {Case{{0.5f}, {0.5f, 0.f, 0.f}}, Case{{0.1f, 0.2f, 0.3f, 0.4f}, {0.1f, 0.2f, 0.3f}},
                        Case{{2.f, -3.f, nan}, {1.f, -1.f, 0.f}}}) {
    const auto clip = engine::AudioClip::Deferred("c", 1, 10, 3, [&c] { return c.rendered; });
    const auto samples = clip->samples();
    EXPECT_EQ(std::vector<float>(samples.begin(), samples.end()), c.kept);
  }
}

// A recipe of several voices is made a voice at a time; the pieces add up to the whole render,
// however the steps fall (hits and chords, a looping tail that wraps, normalizing at the end).
TEST(Synth, ABuiltClipMadeInStepsHasTheWholeRendersSamples) {
  struct Case {
    const char* what;
    std::string recipe;
  };
  // Both recipes take four steps: three hits and the master for the first, one voice from each of
  // three layers and the master for the second.
  const std::vector<Case> cases = {
      {"hits of one layer, normalized",
       R"({"duration": 0.5, "normalize": 0.8, "layers": [{"wave": "square", "freq": 500, "steps": 0.1,
           "hits": "x.xo", "length": 0.02}]})"},
      {"a chord over two layers, looping",
       R"({"duration": 0.3, "loop": true, "layers": [{"wave": "sine", "freq": 220, "start": 0.2, "release": 0.3},
           {"wave": "saw", "freq": 330, "drive": 2}, {"wave": "noise", "gain": 0.2, "lowpass": 900}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SynthRecipe recipe = Recipe(c.recipe);
    const engine::AudioClipRef clip = Synth::Build(recipe);
    // Starts at 1 because the call that finishes the clip returns true and ends the loop
    // uncounted.
    int steps = 1;
    while (!clip->PrepareStep()) ++steps;
    EXPECT_GT(steps, 2) << "one step a voice, then the master";
    EXPECT_TRUE(clip->ready());
    const auto samples = clip->samples();
    // Compared exactly, so the steps must add up the voices just as Render does; float sums can
    // change with the order.
    EXPECT_EQ(std::vector<float>(samples.begin(), samples.end()), Synth::Render(recipe));
  }
}

TEST(AudioClipLibrary, MakesSamplesWhenFirstReadOrPreparedAPieceAtATime) {
  engine::Runtime rt;
  const engine::AudioClipRef punch = AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "punch");
  const engine::AudioClipRef swing = AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "swing");
  ASSERT_TRUE(punch && swing);
  EXPECT_FALSE(punch->ready() || swing->ready()) << "asking for a clip reads its recipe only";
  // Returns true as long as it found a piece to make and false once nothing is left, which ends
  // the loop below.
  ASSERT_TRUE(AudioClipLibrary::PrepareNext());
  EXPECT_FALSE(punch->ready() && swing->ready()) << "one piece of one clip";
  // Counts the piece already made above.
  int pieces = 1;
  while (AudioClipLibrary::PrepareNext()) ++pieces;
  EXPECT_GE(pieces, 4) << "a piece a voice (punch has two, swing one), then each clip's mix";
  EXPECT_TRUE(punch->ready() && swing->ready());
  // Loads the recipe separately and renders it in one go as the reference.
  const SynthRecipe recipe = SynthRecipe::Load(std::string(RUMBLE_CONTENT_DIR) + "/audio/punch.json", "punch");
  const auto samples = punch->samples();
  EXPECT_EQ(std::vector<float>(samples.begin(), samples.end()), Synth::Render(recipe))
      << "the same samples, only later";
}
