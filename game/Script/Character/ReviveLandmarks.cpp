/*
 * Answers questions about the shared landmark lists, erasing emptied references first so that
 * callers meet only live objects.
 */
#include "Script/Character/ReviveLandmarks.h"

#include <algorithm>

#include "engine/core/RuntimeState.h"

namespace Vesk::Gameplay {

namespace {
void DropGone(std::vector<engine::Ref<engine::GameObject>>& list) {
  std::erase_if(list, [](const engine::Ref<engine::GameObject>& r) { return !r; });
}
}  // namespace

ReviveLandmarks& ReviveLandmarks::Get() { return engine::RuntimeState<ReviveLandmarks>(); }

bool ReviveLandmarks::IsHazard(const engine::GameObject& object) {
  DropGone(hazards);
  return std::any_of(hazards.begin(), hazards.end(), [&](const auto& r) { return r.get() == &object; });
}

// Returns the shared list itself, not a copy: adding a guide while looping over it can invalidate
// the loop.
const std::vector<engine::Ref<engine::GameObject>>& ReviveLandmarks::LiveGuides() {
  DropGone(guides);
  return guides;
}

}  // namespace Vesk::Gameplay
