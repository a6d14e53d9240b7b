#pragma once
// AudioClipLibrary: the game's sounds by name. A name is a recipe file in the content folder's
// audio/ directory ("punch" is audio/punch.json); the recipe is read the first time the current
// runtime asks for the clip, its samples are made when first played (or by PrepareNext), and
// the clip is kept as long as that runtime lives.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClipLibrary {
 public:
  // The clip named `name` of the current runtime's content folder; null (with `error` set to a
  // line naming the recipe file and what is wrong) when there is no such recipe or it is broken.
  static AudioClipRef Get(const std::string& name, std::string* error = nullptr);
  static AudioClipRef Get(const std::string& contentDir, const std::string& name, std::string* error = nullptr);
  // Every recipe name of a content folder, sorted.
  static std::vector<std::string> Names(const std::string& contentDir);
  // Makes the samples of one clip asked for but not made yet; false when none is left. The audio
  // device calls it once a frame after the first, so sounds are ready before play needs them.
  static bool PrepareNext();
  // Forgets every clip the current runtime made (benchmarks measure generation from scratch).
  static void ClearCache();
};

}  // namespace engine
