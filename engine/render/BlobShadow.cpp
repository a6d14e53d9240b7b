/*
 * Makes a shadow smaller and fainter as its object rises above groundHeight. Both current values
 * are computed on demand from the same lift, and the component is registered with the RenderSystem
 * only between OnEnable and OnDisable.
 */
#include "engine/render/BlobShadow.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
// Runs from 0 at or below the ground to 1 at fadeHeight and beyond. Halfway up, the radius is at
// 75% and the opacity at 50%. A zero fadeHeight switches the effect off.
float Lift(const BlobShadow& s, float fadeHeight) {
  if (fadeHeight <= 0.f) return 0.f;
  return std::clamp((s.transform().position().y - s.groundHeight) / fadeHeight, 0.f, 1.f);
}
}  // namespace

void BlobShadow::Bind(Binder<BlobShadow>& b) {
  using enum FieldUnit;
  b.Field(BIND(radius)).Unit(WorldUnits).Min(0);
  b.Field(BIND(opacity)).Range(0, 1);
  b.Field(BIND(groundHeight)).Unit(WorldUnits);
  b.Field(BIND(fadeHeight)).Unit(WorldUnits).Min(0);
}

float BlobShadow::currentRadius() const { return radius * (1.f - 0.5f * Lift(*this, fadeHeight)); }
float BlobShadow::currentOpacity() const { return opacity * (1.f - Lift(*this, fadeHeight)); }

void BlobShadow::OnEnable() { RenderSystem::Current().Add(*this); }
void BlobShadow::OnDisable() { RenderSystem::Current().Remove(*this); }

}  // namespace engine
