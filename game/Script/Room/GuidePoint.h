#pragma once
// GuidePoint: a marker zone that hands the player's automatic attacks back outside a room's
// set-up. Stepping in switches attacks on (and, by default, the marker off: no leave follows, so
// attacks stay on); stepping out of a marker that stays switches them off again.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace engine {
class CapsuleCollider;
}

namespace Vesk::Gameplay {

class GuidePoint : public engine::Component {
  RUMBLE_TYPE(GuidePoint, engine::Component)

 public:
  bool isRemoveOnActive = true;
  engine::Ref<engine::CapsuleCollider> capsCollider;  // found on the first frame

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  static bool IsPlayerLayer(const engine::Collider& other);
};

}  // namespace Vesk::Gameplay
