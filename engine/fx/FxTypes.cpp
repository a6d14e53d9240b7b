#include "engine/fx/FxTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/fx/DamageNumberSpawner.h"
#include "engine/fx/ParticleSystem.h"

namespace engine {

namespace {
void RegisterParticleRecords(TypeRegistry& r) {
  r.Record<ParticleBurst>("ParticleBurst").Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
  r.Record<ParticleShape>("ParticleShape")
      .Field("type", &ParticleShape::type)
      .Field("radius", &ParticleShape::radius)
      .Field("angle", &ParticleShape::angle)
      .Field("boxSize", &ParticleShape::boxSize);
  r.Record<LifetimeFloat>("LifetimeFloat").Field("start", &LifetimeFloat::start).Field("end", &LifetimeFloat::end);
  r.Record<LifetimeColor>("LifetimeColor").Field("start", &LifetimeColor::start).Field("end", &LifetimeColor::end);
}

void RegisterParticleSystem(TypeRegistry& r) {
  using PS = ParticleSystem;
  r.Component<PS>("ParticleSystem")
      .Field("duration", &PS::duration)
      .Field("looping", &PS::looping)
      .Field("playOnAwake", &PS::playOnAwake)
      .Field("startLifetime", &PS::startLifetime)
      .Field("startSpeed", &PS::startSpeed)
      .Field("startSize", &PS::startSize)
      .Field("startColor", &PS::startColor)
      .Field("sizeOverLifetime", &PS::sizeOverLifetime)
      .Field("colorOverLifetime", &PS::colorOverLifetime)
      .Field("gravityModifier", &PS::gravityModifier)
      .Field("shape", &PS::shape)
      .Field("simulationSpace", &PS::simulationSpace)
      .Field("maxParticles", &PS::maxParticles)
      .Field("rateOverTime", &PS::rateOverTime)
      .Field("bursts", &PS::bursts)
      .Field("stopAction", &PS::stopAction)
      .Field("material", &PS::material)
      .Field("blend", &PS::blend)
      .Method("Play", static_cast<void (PS::*)()>(&PS::Play))
      .Method("Stop", static_cast<void (PS::*)()>(&PS::Stop))
      .Method("StopAndClear", &PS::StopAndClear)
      .Method("Clear", static_cast<void (PS::*)()>(&PS::Clear));
}

void RegisterDamageNumberSpawner(TypeRegistry& r) {
  using S = DamageNumberSpawner;
  r.Component<S>("DamageNumberSpawner")
      .Field("fltRiseSpeed", &S::fltRiseSpeed)
      .Field("fltLifetime", &S::fltLifetime)
      .Field("fltFadeStart", &S::fltFadeStart)
      .Field("fltScale", &S::fltScale)
      .Field("color", &S::color)
      .Field("intPrewarm", &S::intPrewarm)
      .Method("Prewarm", &S::Prewarm)
      .Method("Clear", &S::Clear);
}
}  // namespace

void RegisterFxTypes(TypeRegistry& registry) {
  RegisterParticleRecords(registry);
  RegisterParticleSystem(registry);
  RegisterDamageNumberSpawner(registry);
}

}  // namespace engine
