#pragma once
// FloorFitModule: keeps the floor decals of its object and its children on the floor beneath it.
// Each frame it finds the ground collider under the object and hands its top face to the decals,
// cut where the walls along its sides stand, so a warning never spills past the arena's floor or
// under a wall; with no floor beneath, the decals draw nothing.
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace engine {
class FloorDecal;
}

namespace Vesk::Module {

class FloorFitModule : public engine::Component {
  RUMBLE_TYPE(FloorFitModule, engine::Component)

 public:
  float fltReach = 3.f;  // how far below the object a floor is looked for

  void Prepare() override;
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void Fit();

 private:
  // Moves the floor rectangle's sides in to the first wall along each, seen from `from`.
  void CutAtWalls(const engine::Vec3& from, engine::Vec2& lo, engine::Vec2& hi) const;

  void Collect();
  std::vector<engine::Ref<engine::FloorDecal>> decals_;
  bool collected_ = false;
  int groundMask_ = 0;
  int wallMask_ = 0;
};

}  // namespace Vesk::Module
