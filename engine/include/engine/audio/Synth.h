#pragma once
// Synth: renders a recipe into a mono clip. The same recipe always gives the same samples, and
// the result never exceeds [-1, 1].
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthRecipe.h"

namespace engine {

class Synth {
 public:
  static std::vector<float> Render(const SynthRecipe& recipe);
  // A deferred clip: its samples are rendered when first read.
  static AudioClipRef Build(const SynthRecipe& recipe);
  static std::size_t FrameCount(const SynthRecipe& recipe);
};

}  // namespace engine
