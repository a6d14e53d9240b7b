/*
 * Measures how far the object moved since the last frame, adds up the ground distance while it
 * runs, and plays dust at each full stride.
 */
#include "Script/Character/Effects/RunDustModule.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"

namespace Vesk::Module {

void RunDustModule::Bind(engine::Binder<RunDustModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(vfxDust));
  b.Field(BIND(fltStride)).Unit(WorldUnits).Min(0.1);
  b.Field(BIND(fltMinSpeed)).Unit(WorldUnitsPerSecond).Min(0);
  b.Field(BIND(fltMaxClimb)).Unit(WorldUnitsPerSecond).Min(0);
}

void RunDustModule::Start() { last_ = transform().position(); }

void RunDustModule::Update() {
  const float dt = engine::Time::deltaTime();
  const engine::Vec3 now = transform().position();
  const engine::Vec3 moved = now - last_;
  // Stored before the early returns, so distance covered in a leap is never added later.
  last_ = now;
  if (dt <= 0.f) return;
  const float across = std::hypot(moved.x, moved.z);
  const bool running = across / dt >= fltMinSpeed && std::fabs(moved.y) / dt <= fltMaxClimb;
  if (!running) return;
  travelled_ += across;
  if (travelled_ < fltStride) return;
  // Keeps the remainder: at a stride of 1.4, 3.0 travelled gives one puff and leaves 0.2.
  travelled_ = std::fmod(travelled_, fltStride);
  if (vfxDust) vfxDust->Play();
}

}  // namespace Vesk::Module
