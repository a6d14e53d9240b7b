/*
 * Runs one particle effect. Each Simulate ages and moves the living particles, then emits new ones
 * from the steady rate and the bursts, and reports whether a stop action is due. playing_ marks a
 * running effect and emitting_ one that still gives birth; after emission ends it keeps playing
 * until the last particle dies. Particles live in world space or in the effect's own space, and
 * RefreshDrawData turns them into sizes, colors and world positions for drawing.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/FxSystem.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;      // world units per second squared
constexpr float kMinDuration = 0.01f;  // seconds; keeps a zero duration from looping forever
constexpr float kPi = 3.14159265358979f;

// xorshift32: cheap, and each effect has its own stream, so effects never disturb the game's draws.
float Unit(std::uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, still below
  // 1.
  return static_cast<float>(s >> 8) * (1.f / 16777216.f);  // [0, 1)
}

float Draw(const FloatRange& range, std::uint32_t& s) {
  // A fixed value takes no draw, so turning a range into a single value shifts every later draw of
  // the stream.
  if (range.min == range.max) return range.min;
  return range.min + (range.max - range.min) * Unit(s);
}

Vec3 RandomDirection(std::uint32_t& s) {
  // An even height and an even angle around the axis cover the sphere evenly; drawing two angles
  // would crowd the poles.
  const float z = 2.f * Unit(s) - 1.f;
  const float phi = 2.f * kPi * Unit(s);
  const float r = std::sqrt(std::max(0.f, 1.f - z * z));
  return {r * std::cos(phi), r * std::sin(phi), z};
}

struct Emission {
  Vec3 position;
  Vec3 direction;
};

float ConeEdgeCos(float halfAngleDegrees) { return std::cos(glm::radians(std::clamp(halfAngleDegrees, 0.f, 90.f))); }

// Samples an emitter's shape; what does not change from particle to particle is worked out once.
class ShapeSampler {
 public:
  explicit ShapeSampler(const ParticleShape& shape)
      : shape_(shape), coneEdgeCos_(shape.type == ParticleShapeType::Cone ? ConeEdgeCos(shape.angle) : 0.f) {}

  Emission operator()(std::uint32_t& s) const {
    switch (shape_.type) {
      case ParticleShapeType::Sphere: {
        const Vec3 dir = RandomDirection(s);
        // The cube root spreads particles evenly through the volume: a draw of 0.5 lands at about
        // 0.79 of the radius, which encloses half of it.
        return {dir * (shape_.radius * std::cbrt(Unit(s))), dir};
      }
      case ParticleShapeType::Cone: {
        // Drawing the cosine evenly covers the cone's cap evenly. For a half angle of 60 degrees
        // the edge cosine is 0.5, and a draw of 0.5 gives 0.75, about 41 degrees off the axis.
        const float cosT = 1.f - Unit(s) * (1.f - coneEdgeCos_);
        const float sinT = std::sqrt(std::max(0.f, 1.f - cosT * cosT));
        const float phi = 2.f * kPi * Unit(s);
        // The square root does the same for the base disc: a quarter of the particles fall within
        // half the radius.
        const float r = shape_.radius * std::sqrt(Unit(s));
        const float phiBase = 2.f * kPi * Unit(s);
        return {{r * std::cos(phiBase), r * std::sin(phiBase), 0.f},
                {sinT * std::cos(phi), sinT * std::sin(phi), cosT}};
      }
      case ParticleShapeType::Box: {
        // Braces evaluate left to right, so x, y and z take their draws in a fixed order.
        const Vec3 u{Unit(s) - 0.5f, Unit(s) - 0.5f, Unit(s) - 0.5f};
        return {u * shape_.boxSize, kForward};
      }
    }
    return {Vec3(0.f), kUp};
  }

 private:
  // Held by reference, so a sampler must not outlive the shape it was made from.
  const ParticleShape& shape_;
  const float coneEdgeCos_;
};

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void ParticleSystem::Bind(Binder<ParticleSystem>& b) {
  using enum FieldUnit;
  b.Field(BIND(duration)).Unit(Seconds).Min(0);
  b.Field(BIND(looping));
  b.Field(BIND(playOnAwake));
  b.Field(BIND(startLifetime)).Unit(Seconds).Min(0);
  b.Field(BIND(startSpeed)).Unit(WorldUnitsPerSecond);
  b.Field(BIND(startSize)).Unit(WorldUnits).Min(0);
  b.Field(BIND(startColor));
  b.Field(BIND(sizeOverLifetime));
  b.Field(BIND(colorOverLifetime));
  b.Field(BIND(gravityModifier));
  b.Field(BIND(shape));
  b.Field(BIND(simulationSpace));
  b.Field(BIND(maxParticles)).Unit(Count).Min(0);
  b.Field(BIND(rateOverTime)).Min(0);
  b.Field(BIND(bursts));
  b.Field(BIND(stopAction));
  b.Field(BIND(material));
  b.Field(BIND(blend));
  b.Field(BIND(look));
  b.Method("Play", static_cast<void (Self::*)()>(&Self::Play));
  b.Method("Stop", static_cast<void (Self::*)()>(&Self::Stop));
  b.Method(BIND(StopAndClear));
  b.Method("Clear", static_cast<void (Self::*)()>(&Self::Clear));
}

// The buffers are made with the scene: an impact's sparks switched on mid-fight grow nothing.
void ParticleSystem::Prepare() {
  particles_.Reserve(maxParticles);
  FxSystem::Get().ExpectEffect();
}

void ParticleSystem::Awake() {
  rng_ = FxSystem::Get().NextEffectSeed();
  particles_.Reserve(maxParticles);
}

void ParticleSystem::OnEnable() {
  system_ = &FxSystem::Get();
  system_->Add(*this);
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  if (system_) system_->Remove(*this);
  system_ = nullptr;
  particles_.Clear();
  // A pending stop action is dropped along with the rest, so it cannot fire after the effect is
  // enabled again.
  playing_ = emitting_ = stopActionDue_ = false;
  time_ = emitCarry_ = 0.f;
}

namespace {
// The systems on `go` and its active descendants, like GetComponentsInChildren but without
// gathering them into a list: effects play on every hit.
template <class F>
void ForEachSystem(GameObject& go, const F& visit) {
  for (const auto& c : go.components())
    if (auto* ps = dynamic_cast<ParticleSystem*>(c.get()); ps && ps->IsAlive()) visit(*ps);
  // An inactive child is skipped together with everything below it.
  for (Transform* child : go.transform().children())
    if (child->gameObject().activeInHierarchy()) ForEachSystem(child->gameObject(), visit);
}
}  // namespace

void ParticleSystem::Play() { Play(true); }

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) return PlaySelf();
  ForEachSystem(gameObject(), [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop() { Stop(true, StopBehavior::StopEmitting); }

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  if (!withChildren) return StopSelf(behavior);
  ForEachSystem(gameObject(), [behavior](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Clear() { Clear(true); }

void ParticleSystem::Clear(bool withChildren) {
  if (!withChildren) {
    particles_.Clear();
    return;
  }
  ForEachSystem(gameObject(), [](ParticleSystem& ps) { ps.particles_.Clear(); });
}

void ParticleSystem::PlaySelf() {
  // An inactive effect cannot play; enabling it starts it when playOnAwake is set.
  if (!isActiveAndEnabled()) return;
  // An effect that is already emitting is left alone, not restarted. One that has stopped but
  // still has particles starts a new cycle and keeps them.
  if (playing_ && emitting_) return;
  // maxParticles may have been changed since the buffers were made.
  if (particles_.capacity() != maxParticles) particles_.Reserve(maxParticles);
  playing_ = emitting_ = true;
  stopActionDue_ = false;
  time_ = emitCarry_ = 0.f;
}

void ParticleSystem::StopSelf(StopBehavior behavior) {
  if (behavior == StopBehavior::StopEmittingAndClear) particles_.Clear();
  if (!playing_) return;
  emitting_ = false;
  // With particles still alive the effect goes on playing, and Simulate finishes it once they are
  // gone. Either way the action is only marked here and Simulate reports it.
  if (particles_.count() == 0) {
    playing_ = false;
    stopActionDue_ = true;
  }
}

bool ParticleSystem::Simulate(float dt) {
  // Ageing comes before emitting, so new particles are first seen at age zero in the place they
  // were born.
  Age(dt);
  if (playing_ && emitting_) Emit(dt);
  drawStale_ = true;
  if (playing_ && !emitting_ && particles_.count() == 0) {
    playing_ = false;
    stopActionDue_ = true;
  }
  const bool due = stopActionDue_ && stopAction != StopAction::None;
  // Cleared even when there is no action, so one finished run reports at most once.
  stopActionDue_ = false;
  return due;
}

void ParticleSystem::RunStopAction() {
  if (stopAction == StopAction::Disable)
    gameObject().SetActive(false);
  else if (stopAction == StopAction::Destroy)
    Destroy(gameObject());
}

void ParticleSystem::Age(float dt) {
  if (particles_.count() == 0) return;
  Vec3 gravity{0.f, -kGravity * gravityModifier, 0.f};
  // Local particles move in the effect's own axes, so world-down has to be turned into them or
  // gravity would tilt with the object.
  if (simulationSpace == SimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
  // Expired particles are removed before the move, which then covers the survivors only.
  particles_.Age(dt);
  particles_.Move(gravity * dt, dt);
}

void ParticleSystem::Emit(float dt) {
  const float cycle = std::max(duration, kMinDuration);
  float from = time_;
  float to = time_ + dt;
  int due = 0;
  if (!looping && to >= cycle) {
    emitCarry_ += rateOverTime * (cycle - from);
    // BurstsBetween leaves out its upper end. The next float above cycle lets a burst set exactly
    // at the end of a one-shot effect still fire.
    due += BurstsBetween(from, std::nextafter(cycle, 2.f * cycle));
    time_ = cycle;
    emitting_ = false;
  } else {
    emitCarry_ += rateOverTime * dt;
    // A step may cross the end of one or more cycles. With a cycle of 2, time 1.9 and dt 0.3,
    // bursts are counted in 1.9 to 2 and then in 0 to 0.2.
    while (to >= cycle) {
      due += BurstsBetween(from, cycle);
      from = 0.f;
      to -= cycle;
    }
    due += BurstsBetween(from, to);
    time_ = to;
  }
  // The fraction is carried over: a rate of 30 at dt 0.05 gives 1.5, so one particle now and 0.5
  // kept, then two in the next step.
  const int n = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(n);
  // Bursts before the steady flow, all in one go: the draws come in the same order either way,
  // and the emitter's pose is looked up once.
  Spawn(due + std::max(n, 0));
}

int ParticleSystem::BurstsBetween(float from, float to) const {
  int due = 0;
  // The start counts and the end does not, so a burst on the border of two adjoining spans fires
  // once.
  for (const ParticleBurst& b : bursts)
    if (b.time >= from && b.time < to) due += std::max(b.count, 0);
  return due;
}

void ParticleSystem::Spawn(int count) {
  if (count <= 0) return;
  auto& p = particles_;
  const int first = p.count();
  // Append adds only what fits: with room for 100 and 95 alive, a request for 10 gives 5. The rest
  // are dropped, not postponed.
  const int end = first + p.Append(count);
  if (end == first) return;
  // A world effect leaves its particles where and heading the way it stood at their birth.
  const bool world = simulationSpace == SimulationSpace::World;
  const Mat4 toWorld = world ? transform().localToWorldMatrix() : Mat4(1.f);
  const Quat rotation = world ? transform().rotation() : Quat(1.f, 0.f, 0.f, 0.f);
  // Each particle draws its shape, speed, lifetime and size in turn, from a copy of the stream
  // kept in a register.
  std::uint32_t s = rng_;
  const ShapeSampler sample(shape);
  for (int i = first; i < end; ++i) {
    const Emission e = sample(s);
    const Vec3 velocity = e.direction * Draw(startSpeed, s);
    p.position[i] = world ? Vec3(toWorld * Vec4(e.position, 1.f)) : e.position;
    p.velocity[i] = world ? rotation * velocity : velocity;
    // The floor keeps the division of age by lifetime in RefreshDrawData away from zero.
    p.lifetime[i] = std::max(Draw(startLifetime, s), 1e-4f);
    p.startSize[i] = Draw(startSize, s);
    p.startColor[i] = startColor;
  }
  // Without storing the stream back, the next Spawn would repeat the same particles.
  rng_ = s;
}

void ParticleSystem::RefreshDrawData() {
  drawStale_ = false;
  auto& p = particles_;
  const bool world = simulationSpace == SimulationSpace::World;
  const Mat4 toWorld = world ? Mat4(1.f) : transform().localToWorldMatrix();
  for (int i = 0; i < p.count(); ++i) {
    // Age removes a particle once its age reaches its lifetime, so t stays below 1 here.
    const float t = p.age[i] / p.lifetime[i];
    p.size[i] = p.startSize[i] * sizeOverLifetime.Evaluate(t);
    p.color[i] = Multiply(p.startColor[i], colorOverLifetime.Evaluate(t));
    // Local particles are placed through the current transform at each refresh and so follow the
    // object; world ones are already in place.
    p.worldPosition[i] = world ? p.position[i] : Vec3(toWorld * Vec4(p.position[i], 1.f));
  }
}

}  // namespace engine
