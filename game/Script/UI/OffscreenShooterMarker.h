#pragma once
// OffscreenShooterMarker: while an enemy outside the view aims or fires a shot (a gunner, a
// mortar, the Warlock), a marker at the edge of the screen points at it, so the fighter is never
// shot from where the player cannot see. It sits on a HUD panel that covers the safe area; the
// band at the top where the stage, the gems and the pause button are is left free.
#include <optional>
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"
#include "engine/input/Rect.h"

namespace Vesk::Gameplay {
class ShootSkillModule;
struct EnemyPlaced;
}  // namespace Vesk::Gameplay

namespace Vesk::UI {

class OffscreenShooterMarker : public engine::Component {
  RUMBLE_TYPE(OffscreenShooterMarker, engine::Component)

 public:
  float fltMarkerSize = 96.f;    // canvas units across
  float fltTopReserved = 240.f;  // canvas units at the top of the panel kept free for the top bar
  float fltEdgeInset = 12.f;     // canvas units between a marker and the panel's edge
  engine::Color color{1.f, 0.35f, 0.2f, 0.9f};

  static constexpr int kMaxMarkers = 4;

  // Where, in `area`, the marker of a shooter at `target` goes: on the way from the centre of
  // `view` towards it, held inside `area`; nothing while `target` lies within `view`. `behind`
  // says the shooter is behind the camera, where the projection mirrors it.
  static std::optional<engine::Vec2> EdgePoint(const engine::Rect& view, const engine::Rect& area, engine::Vec2 target,
                                               bool behind);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  // The markers shown this frame (for tests): their positions in the panel's local space.
  std::vector<engine::Vec2> shownMarkers() const;

 private:
  void OnEnemyPlaced(const Gameplay::EnemyPlaced& placed);
  void Watch(Gameplay::ShootSkillModule& skill);
  std::vector<engine::Ref<Gameplay::ShootSkillModule>> shooters_;
  std::vector<engine::Ref<engine::RectTransform>> markers_;
};

}  // namespace Vesk::UI
