/*
 * Adds the particle types and the damage number spawner to the registry passed in, and keeps no
 * state of its own.
 */
#include "engine/fx/FxTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/fx/DamageNumberSpawner.h"
#include "engine/fx/ParticleSystem.h"

namespace engine {

void RegisterFxTypes(TypeRegistry& registry) {
  registry.Register<ParticleBurst>();
  registry.Register<ParticleShape>();
  registry.Register<LifetimeFloat>();
  registry.Register<LifetimeColor>();
  registry.Register<ParticleSystem>();
  registry.Register<DamageNumberSpawner>();
}

}  // namespace engine
