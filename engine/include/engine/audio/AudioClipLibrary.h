#pragma once
// AudioClipLibrary: the game's sounds by name. A name is a recipe file in the content folder's
// audio/ directory ("punch" is audio/punch.json); the recipe is read the first time the current
// runtime asks for the clip, its samples are made at the end of the frame that asked (or when
// first played, or by PrepareNext), and the clip is kept as long as that runtime lives.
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
  // Makes the next piece of one clip asked for but not made yet; false when none is left.
  static bool PrepareNext();
  // Makes the samples of every clip asked for since the last call. The audio device calls it at
  // the end of each frame: a scene's sounds are made in the frame that loads it, never during play.
  static void PrepareWaiting();
  // Forgets every clip the current runtime made (benchmarks measure generation from scratch).
  static void ClearCache();
};

}  // namespace engine
