#pragma once
// BulletModule: a straight bullet. It flies forward at fltSpeed, bursts at the first thing its
// hit volume touches (hurting through the touched character's intake with the shooter's own
// statistics, at most once), and switches itself off, back to its pool, once the burst has played.
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class AttackCheckerModule;
class CharacterStatusModule;

class BulletModule : public engine::Component {
  RUMBLE_TYPE(BulletModule, engine::Component)

 public:
  float fltSpeed = 1.f;
  engine::Ref<engine::ParticleSystem> vfxBullet;
  engine::Ref<engine::ParticleSystem> vfxExplosion;
  float fltMinPitch = 0.f;
  float fltMaxPitch = 0.f;
  engine::Ref<engine::AudioSource> audio;
  std::vector<AudioClipHandle> arrClipSFX;

  engine::Ref<AttackCheckerModule> attackChecker;  // on the same object; carries the shooter's statistics
  engine::Ref<engine::Collider> collider;          // the hit volume, on the same object
  bool isPlay = false;                             // flying
  bool isWaitHide = false;                         // burst, waiting for the burst effect to end

  void Awake() override;
  void Start() override {}
  virtual void Initialize(const engine::Quat& _rot, const engine::Vec3& _pos, CharacterStatusModule* _status);
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void PlaySFX();
};

}  // namespace Vesk::Gameplay
