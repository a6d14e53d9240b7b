#pragma once
// HitJuiceModule: what a struck character shows beyond its number. Every blow flashes its meshes
// white, squashes its visual part and kicks the camera in the blow's direction by an amount that
// grows with the damage; a heavy blow also holds the game still for a few frames and, when it is
// an uppercut, sends a shockwave ring over the floor. A landing squashes the visual part and
// raises dust; a slamming one (a boss's) lands like a heavy blow.
//
// The visual part is a child with no physics on it: the body keeps its shape while the look
// squashes. Flashes and kicks honour the player's comfort switch.
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace engine {
class MeshRenderer;
}

namespace Vesk::Gameplay {

struct Blow {
  float damage = 0.f;           // health points
  bool heavy = false;           // a critical hit, an uppercut, a slam
  bool uppercut = false;        // rings the floor
  engine::Vec3 direction{0.f};  // from the striker to the struck, on the ground plane
};

class HitJuiceModule : public engine::Component {
  RUMBLE_TYPE(HitJuiceModule, engine::Component)

 public:
  engine::Ref<engine::Transform> transVisual;   // the part that squashes; empty: the "Model" child
  engine::Ref<engine::ParticleSystem> vfxRing;  // the shockwave, may be absent
  engine::Ref<engine::ParticleSystem> vfxDust;  // landing dust, may be absent
  float fltSquash = 0.25f;                      // share of its height the visual part loses on a blow
  float fltSquashTime = 0.22f;                  // seconds of the squash and its spring back
  float fltFlashTime = 0.1f;                    // seconds of the white flash, real time
  int intHitStopFrames = 4;                     // frames a heavy blow holds the game still
  float fltKickPerDamage = 0.01f;
  float fltKickMax = 0.3f;     // world units
  float fltKickTime = 0.2f;    // seconds the camera takes to settle
  bool isSlamLanding = false;  // its landings shake the floor like a heavy blow

  void Prepare() override;
  void Start() override;
  void Update() override;

  void OnHit(const Blow& blow);
  void Land();
  void Squash(float amount);

  bool isFlashing() const { return flashLeft_ > 0.f; }
  bool isSquashing() const { return squashAge_ < squashTime_; }

 private:
  struct Flashed {
    engine::Ref<engine::MeshRenderer> mesh;
    engine::Color emissive;  // its own glow, put back when the flash ends
  };
  void Flash();
  void CollectMeshes();
  void ShowFlash(float strength);
  void ShowSquash();
  void Heavy(bool ring);

  std::vector<Flashed> meshes_;
  std::vector<engine::MeshRenderer*> found_;  // the walk's buffer, kept
  static constexpr std::size_t kExpectedParts = 48;
  engine::Vec3 restScale_{1.f};
  float flashLeft_ = 0.f;
  float squashAge_ = 0.f;
  float squashTime_ = 0.f;
  float squashAmount_ = 0.f;
};

}  // namespace Vesk::Gameplay
