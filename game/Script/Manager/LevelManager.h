#pragma once
// LevelManager: the per-level companion of the game manager. It hands the manager a fresh result
// record and the level number of its scene, and counts the rooms entered (the sub-stage).
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class LevelManager : public engine::Component {
  RUMBLE_TYPE(LevelManager, engine::Component)

 public:
  static inline engine::PerRuntime<LevelManager> instance;
  int intSubStage = 0;  // rooms set up so far in this level

  void Awake() override;
  void Start() override;
  void UpdateStage() { ++intSubStage; }
};

}  // namespace Vesk::Gameplay
