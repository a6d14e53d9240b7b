#pragma once
// FlyingPickupIcons: gems picked up in the world fly as icons from where they dropped to the HUD's
// gem counter, which counts each one in as it lands and gives a little pulse. The gems are the
// player's from the moment they drop (saved at once); only the counter's figure waits for the
// icons, so a level left mid-flight loses nothing.
//
// The icons are made when the HUD wakes and reused, so a drop creates nothing.
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {
struct GemsDropped;
}

namespace Vesk::UI {

class FlyingPickupIcons : public engine::Component {
  RUMBLE_TYPE(FlyingPickupIcons, engine::Component)

 public:
  engine::Ref<engine::RectTransform> rectTarget;  // where the icons land; left empty: this object
  SpriteHandle spriteIcon = "gem";
  int intIcons = 8;            // icons in flight at most
  float fltIconSize = 56.f;    // canvas units
  float fltFlightTime = 0.7f;  // seconds of real time, so a hit-stop does not hold them
  float fltStagger = 0.06f;    // seconds between the icons of one drop
  float fltArc = 160.f;        // pixels the path bows sideways
  float fltPulse = 0.35f;      // share the counter grows by when an icon lands
  float fltPulseTime = 0.25f;  // seconds

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnGemsDropped(const Gameplay::GemsDropped& drop);

  // Gems dropped whose icons have not reached the counter yet.
  int gemsInFlight() const { return inFlight_; }
  int iconsFlying() const;

 private:
  struct Flight {
    engine::Ref<engine::RectTransform> icon;
    engine::Vec2 from{0.f};
    float age = 0.f;  // negative while it waits for its turn
    int gems = 0;
    bool flying = false;
  };
  engine::Vec2 TargetPoint() const;
  void Move(Flight& f);
  void Arrive(Flight& f);
  void ShowPulse();

  std::vector<Flight> flights_;
  engine::Vec3 restScale_{1.f};
  int inFlight_ = 0;
  float pulseAge_ = 0.f;
};

}  // namespace Vesk::UI
