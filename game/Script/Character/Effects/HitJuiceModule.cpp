#include "Script/Character/Effects/HitJuiceModule.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/ComfortSettings.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/motion/HitStop.h"
#include "engine/motion/ScreenEffects.h"
#include "engine/render/MeshRenderer.h"

namespace Vesk::Gameplay {

namespace {
constexpr float kFlashWhite = 0.9f;     // share of the way to white at the flash's start
constexpr float kLandingSquash = 0.6f;  // a landing squashes less than a blow
constexpr float kHeavyKick = 2.f;       // a heavy blow kicks as hard as this many ordinary ones
}  // namespace

void HitJuiceModule::Bind(engine::Binder<HitJuiceModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(transVisual));
  b.Field(BIND(vfxRing));
  b.Field(BIND(vfxDust));
  b.Field(BIND(fltSquash)).Range(0, 0.9);
  b.Field(BIND(fltSquashTime)).Unit(Seconds).Min(0);
  b.Field(BIND(fltFlashTime)).Unit(Seconds).Min(0);
  b.Field(BIND(intHitStopFrames)).Unit(Count).Range(0, 30);
  b.Field(BIND(fltKickPerDamage)).Unit(WorldUnits).Min(0);
  b.Field(BIND(fltKickMax)).Unit(WorldUnits).Min(0);
  b.Field(BIND(fltKickTime)).Unit(Seconds).Min(0);
  b.Field(BIND(isSlamLanding));
  b.Method(BIND(Land));
}

void HitJuiceModule::Start() {
  // Left empty, it is the model a recipe built on this object.
  if (!transVisual) transVisual = transform().Find("Model");
  if (transVisual) restScale_ = transVisual->localScale();
  CollectMeshes();
}

// The model builds its parts when it wakes, so they are all there by the first frame.
void HitJuiceModule::CollectMeshes() {
  meshes_.clear();
  found_.clear();
  gameObject().GetComponentsInChildren(found_, true);
  for (engine::MeshRenderer* mesh : found_) meshes_.push_back({mesh, mesh->emissive});
}

// Room for a character's parts while the scene loads, so the first switch-on mid-fight collects
// them without allocating.
void HitJuiceModule::Prepare() {
  found_.reserve(kExpectedParts);
  meshes_.reserve(kExpectedParts);
}

void HitJuiceModule::OnHit(const Blow& blow) {
  Flash();
  Squash(fltSquash);
  const float kick = std::min(blow.damage * fltKickPerDamage * (blow.heavy ? kHeavyKick : 1.f), fltKickMax);
  engine::ScreenEffects::Get().Kick(blow.direction * kick, fltKickTime);
  if (blow.heavy) Heavy(blow.uppercut);
}

void HitJuiceModule::Land() {
  Squash(fltSquash * kLandingSquash);
  if (vfxDust) vfxDust->Play();
  if (!isSlamLanding) return;
  engine::ScreenEffects::Get().Kick(engine::Vec3(0.f, -fltKickMax, 0.f), fltKickTime);
  Heavy(true);
}

void HitJuiceModule::Heavy(bool ring) {
  engine::HitStop::Get().Freeze(intHitStopFrames);
  if (ring && vfxRing) vfxRing->Play();
}

void HitJuiceModule::Flash() {
  if (!engine::ComfortSettings::suddenEffects() || fltFlashTime <= 0.f) return;
  flashLeft_ = fltFlashTime;
  ShowFlash(1.f);
}

void HitJuiceModule::Squash(float amount) {
  if (!transVisual || fltSquashTime <= 0.f) return;
  // A squash already running settles first, so squashes never drift the rest shape.
  squashAge_ = 0.f;
  squashTime_ = fltSquashTime;
  squashAmount_ = amount;
  ShowSquash();
}

void HitJuiceModule::Update() {
  if (flashLeft_ > 0.f) {
    // Real time: the flash shows through a hit-stop instead of freezing on white.
    flashLeft_ = std::max(flashLeft_ - engine::Time::unscaledDeltaTime(), 0.f);
    ShowFlash(flashLeft_ / fltFlashTime);
  }
  if (isSquashing()) {
    squashAge_ = std::min(squashAge_ + engine::Time::deltaTime(), squashTime_);
    ShowSquash();
    if (!isSquashing()) squashTime_ = 0.f;
  }
}

void HitJuiceModule::ShowFlash(float strength) {
  const float toWhite = kFlashWhite * strength;
  for (const Flashed& f : meshes_) {
    if (!f.mesh) continue;
    const engine::Color& base = f.emissive;
    f.mesh->emissive = {base.r + (1.f - base.r) * toWhite, base.g + (1.f - base.g) * toWhite,
                        base.b + (1.f - base.b) * toWhite, base.a};
  }
}

// Flat and wide first, then tall and thin, then at rest: one and a half swings that die away.
void HitJuiceModule::ShowSquash() {
  if (!transVisual) return;
  const float t = squashTime_ > 0.f ? squashAge_ / squashTime_ : 1.f;
  const float swing = (1.f - t) * std::cos(3.f * std::numbers::pi_v<float> * t) * squashAmount_;
  const engine::Vec3 shape(1.f + 0.5f * swing, 1.f - swing, 1.f + 0.5f * swing);
  transVisual->SetLocalScale(restScale_ * shape);
}

}  // namespace Vesk::Gameplay
