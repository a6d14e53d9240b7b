#pragma once
// FxSystem: steps the enabled particle effects and damage-number spawners once per frame, in the
// animation phase, and lists them for the renderer.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/System.h"

namespace engine {

class ParticleSystem;
class DamageNumberSpawner;

class FxSystem final : public System {
 public:
  // The current runtime's system (created on first use) or null when none was made yet.
  static FxSystem& Get();
  static FxSystem* Find();

  void Animate(float dt) override;
  void Step(float dt);

  std::span<ParticleSystem* const> particleSystems() const { return effects_; }
  std::span<DamageNumberSpawner* const> spawners() const { return spawners_; }
  int particleCount() const;
  // The seed of the next effect's own random stream. Counted per runtime, so a run draws the same
  // particles however many runs came before it in the process.
  std::uint32_t NextEffectSeed();

  // Membership, kept by the components' OnEnable / OnDisable.
  // Room for one more effect, made with the scene that holds it.
  void ExpectEffect();
  void Add(ParticleSystem& effect);
  void Remove(ParticleSystem& effect);
  void Add(DamageNumberSpawner& spawner);
  void Remove(DamageNumberSpawner& spawner);

 private:
  template <class T>
  static void AddTo(std::vector<T*>& list, T& item);
  template <class T>
  static void RemoveFrom(std::vector<T*>& list, T& item);

  std::vector<ParticleSystem*> effects_;
  std::size_t expectedEffects_ = 0;
  std::vector<DamageNumberSpawner*> spawners_;
  std::vector<ParticleSystem*> due_;  // stop actions to run after a pass
  std::uint32_t nextSeed_ = 0x2545F491u;
};

}  // namespace engine
