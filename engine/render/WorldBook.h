#pragma once
// WorldBook: the worlds of content/worlds.json, the look a stretch of levels shares: sky, fog,
// sun, ground, the floors' and walls' colour and pattern, the hills on the horizon and the props.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct WorldStyle {
  std::string name;
  int firstLevel = 0, lastLevel = -1;  // the levels that use it; none when first > last
  Color skyTop, skyHorizon;
  float fogStart = 40.f, fogEnd = 160.f;  // world units
  Color sun, ambientSky, ambientGround;
  Color ground, floor, wall, backWall;
  int groundPattern = 0, floorPattern = 0, wallPattern = 0;  // MeshPattern values
  std::string hillMesh = "sphere";
  Color hillColor;
  Vec2 hillHeight{10.f, 18.f}, hillWidth{30.f, 50.f};  // world units, smallest and largest
  std::vector<std::string> edgeProps;                  // low recipes for the strip along the rooms' walls
  std::vector<std::string> farProps;                   // any height, further out
  std::string music;  // the audio recipe its levels play under the fight; empty: the manager's own
};

class WorldBook {
 public:
  // Reads the worlds from parsed JSON; `label` names the file in errors, which also name the
  // world and the field. Returns empty on success.
  std::string Read(const nlohmann::json& j, const std::string& label);
  // Reads <content>/worlds.json of the running runtime.
  std::string Load();

  const WorldStyle* Named(const std::string& name) const;
  const WorldStyle* ForLevel(int level) const;  // null when no world lists the level
  const std::vector<WorldStyle>& worlds() const { return worlds_; }

 private:
  std::vector<WorldStyle> worlds_;
};

}  // namespace engine
