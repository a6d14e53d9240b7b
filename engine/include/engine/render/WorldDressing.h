#pragma once
// WorldDressing: dresses its scene in a world's look when the scene starts: the sky and fog, the
// sun's colours, the ground out to the horizon with hills on it, the colour and pattern of the
// room floors and walls, and props from model recipes standing outside the floors. The world is
// named, or picked by the number in the scene's name ("Level 12") from the level ranges of
// content/worlds.json. Only the drawing changes: props have no colliders, nothing moves, and
// the scatter draws from a generator of its own, so a seeded run plays the same.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeDecl.h"

namespace engine {

struct WorldStyle;

class WorldDressing : public Component {
  RUMBLE_TYPE(WorldDressing, Component)

 public:
  std::string world;   // a world of content/worlds.json; empty: the one of the scene's level number
  int propCount = 70;  // props scattered around the floors
  bool hills = true;   // a ring of hills (dunes, peaks) on the horizon

  void Start() override;
  // The world dressed, or empty before Start and when none applied.
  const std::string& dressedWorld() const { return dressed_; }
  // The level number in a scene name ("Level 12" gives 12), or 0 when it holds none.
  static int LevelOfScene(const std::string& sceneName);
  // The audio recipe of the world of a scene's level number, or empty when none applies.
  static std::string MusicOfScene(const std::string& sceneName);

 private:
  void Dress(const WorldStyle& style, int level);
  std::string dressed_;
};

}  // namespace engine
