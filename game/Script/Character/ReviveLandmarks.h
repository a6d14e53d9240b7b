#pragma once
// ReviveLandmarks: the places a revive must know of that live in folders above the fighter's: kill
// volumes (never revive within reach of one) and guide points (a room's place to stand). Each
// lists itself when it wakes; a destroyed one reads as empty and drops out on the next look.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vesk::Gameplay {

struct ReviveLandmarks {
  std::vector<engine::Ref<engine::GameObject>> hazards;
  std::vector<engine::Ref<engine::GameObject>> guides;

  static ReviveLandmarks& Get();
  static void AddHazard(engine::GameObject& kills) { Get().hazards.emplace_back(&kills); }
  static void AddGuide(engine::GameObject& guide) { Get().guides.emplace_back(&guide); }
  bool IsHazard(const engine::GameObject& object);
  // The guide points still in the scene.
  const std::vector<engine::Ref<engine::GameObject>>& LiveGuides();
};

}  // namespace Vesk::Gameplay
