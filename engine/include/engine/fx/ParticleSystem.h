#pragma once
// ParticleSystem: a CPU particle effect. It emits from a shape at a rate and in bursts over a
// cycle of `duration` seconds, ages particles, pulls them with gravity and tints and scales them
// over their life. The FxSystem steps every enabled effect once per frame in the animation phase
// (scaled game time); the renderer reads the particles through the spans below.
//
// Lifecycle: Play starts a cycle (an effect already emitting goes on unchanged). Stop ends
// emission; the effect keeps playing until its last particle dies, then its stop action runs
// (Disable switches the object off, Destroy destroys it). A non-looping effect stops the same way
// at the end of its duration. Stopping with StopEmittingAndClear removes the particles at once.
// A disabled effect holds no particles and emits nothing; enabling it plays again when
// playOnAwake is set, so a pooled effect restarts each time it is handed out.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeDecl.h"
#include "engine/fx/ParticleBuffer.h"
#include "engine/fx/ParticleTypes.h"

namespace engine {

class FxSystem;

class ParticleSystem : public Component {
  RUMBLE_TYPE(ParticleSystem, Component)

 public:
  // Designer settings.
  float duration = 1.f;  // seconds per cycle
  bool looping = false;
  bool playOnAwake = true;
  FloatRange startLifetime{1.f};  // seconds
  FloatRange startSpeed{2.f};     // world units per second
  FloatRange startSize{0.2f};     // world units
  Color startColor = Colors::White;
  LifetimeFloat sizeOverLifetime;   // multiplies startSize
  LifetimeColor colorOverLifetime;  // multiplies startColor
  float gravityModifier = 0.f;      // times 9.81 world units per second squared, downward
  ParticleShape shape;
  SimulationSpace simulationSpace = SimulationSpace::World;
  int maxParticles = 200;
  float rateOverTime = 10.f;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  StopAction stopAction = StopAction::None;
  std::string material = "particle";  // texture name for the renderer
  ParticleBlend blend = ParticleBlend::Additive;
  ParticleLook look = ParticleLook::Puff;

  void Play();
  void Play(bool withChildren);
  void Stop();
  void Stop(bool withChildren, StopBehavior behavior = StopBehavior::StopEmitting);
  void StopAndClear() { Stop(true, StopBehavior::StopEmittingAndClear); }
  void Clear();
  void Clear(bool withChildren);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return particles_.count(); }
  float time() const { return time_; }  // seconds into the current cycle

  // What the renderer draws, brought up to date when first read after a simulation step: a run
  // that draws nothing (headless, or an effect off screen) never works it out.
  std::span<const Vec3> positions() const {
    RefreshIfStale();
    return {particles_.worldPosition.data(), Count()};
  }
  std::span<const float> sizes() const {
    RefreshIfStale();
    return {particles_.size.data(), Count()};
  }
  std::span<const Color> colors() const {
    RefreshIfStale();
    return {particles_.color.data(), Count()};
  }

  // Advances the effect by `dt` seconds; true when its stop action is due (the caller runs it
  // once the pass over all effects is over, since it may switch objects off).
  bool Simulate(float dt);
  void RunStopAction();

  void Prepare() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Calls fn(const ParticleSystem&) for every effect simulated by the current runtime.
  template <class F>
  static void ForEachLive(F&& fn);

 private:
  friend class FxSystem;
  std::size_t Count() const { return static_cast<std::size_t>(particles_.count()); }
  // Neither playing, nor holding particles, nor owing a stop action: a step would change nothing.
  bool idle() const { return !playing_ && !stopActionDue_ && particles_.count() == 0; }
  void PlaySelf();
  void StopSelf(StopBehavior behavior);
  void Age(float dt);
  void Emit(float dt);
  int BurstsBetween(float from, float to) const;  // particles the bursts in [from, to) throw
  void Spawn(int count);
  void RefreshDrawData();
  void RefreshIfStale() const {
    if (drawStale_) const_cast<ParticleSystem*>(this)->RefreshDrawData();
  }

  ParticleBuffer particles_;
  FxSystem* system_ = nullptr;
  std::size_t liveSlot_ = 0;
  float time_ = 0.f;
  float emitCarry_ = 0.f;
  std::uint32_t rng_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  bool stopActionDue_ = false;
  bool drawStale_ = false;  // simulated since the draw data was last worked out
};

}  // namespace engine

#include "engine/fx/FxSystem.h"

namespace engine {
template <class F>
void ParticleSystem::ForEachLive(F&& fn) {
  if (FxSystem* fx = FxSystem::Find())
    for (const ParticleSystem* ps : fx->particleSystems()) fn(*ps);
}
}  // namespace engine
