/*
 * Reduces a decal's transform and settings to a flat footprint on the floor, from which the drawn
 * bounds are computed. In the 2D vectors x is world x and y is world z. The component is
 * registered with the RenderSystem between OnEnable and OnDisable.
 */
#include "engine/render/FloorDecal.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void DecalFootprint::DrawnBounds(Vec2& min, Vec2& max) const {
  // The box's corners spread along both axes; a disc's reach is its larger half size.
  const Vec2 across{-axis.y, axis.x};
  // Half sizes 2 and 1 with axis (0.6, 0.8) reach (1.2 + 0.8, 1.6 + 0.6) = (2, 2.2).
  Vec2 reach = glm::abs(axis) * halfSize.x + glm::abs(across) * halfSize.y;
  if (disc) reach = Vec2{std::max(halfSize.x, halfSize.y)};
  // A decal wholly outside its clip area comes out with min above max, which callers must treat as
  // empty.
  min = glm::max(center - reach, clipMin);
  max = glm::min(center + reach, clipMax);
}

void FloorDecal::Bind(Binder<FloorDecal>& b) {
  using enum FieldUnit;
  b.Field(BIND(shape)).Min(kDisc).Max(kBox);
  b.Field(BIND(size)).Unit(WorldUnits).Min(0);
  b.Field(BIND(offset)).Unit(WorldUnits);
  b.Field(BIND(color));
  b.Field(BIND(fill)).Range(0, kMaxFill);
  b.Field(BIND(lineColor));
  b.Field(BIND(line)).Unit(WorldUnits).Min(0);
}

void FloorDecal::SetFloor(const Vec2& min, const Vec2& max, float height) {
  clipped = true;
  clipMin = min;
  clipMax = max;
  floorHeight = height;
}

DecalFootprint FloorDecal::footprint() const {
  const Transform& t = transform();
  DecalFootprint f;
  const Vec3 c = t.TransformPoint(Vec3{offset.x, 0.f, offset.y});
  f.center = Vec2{c.x, c.z};
  // A mirrored transform has negative scale, which would turn the half sizes negative.
  const Vec3 scale = glm::abs(t.lossyScale());
  f.halfSize = Vec2{size.x * scale.x, size.y * scale.z} * 0.5f;
  const Vec3 right = t.right();
  const Vec2 flat{right.x, right.z};
  // When the right axis points straight up or down its flat part has no direction, so world x
  // stands in.
  f.axis = glm::length(flat) > 1e-4f ? glm::normalize(flat) : Vec2{1.f, 0.f};
  f.disc = shape == kDisc;
  if (clipped) {
    f.clipMin = clipMin;
    f.clipMax = clipMax;
    f.floorHeight = floorHeight;
  } else {
    constexpr float kFar = std::numeric_limits<float>::max();
    f.clipMin = Vec2{-kFar};
    f.clipMax = Vec2{kFar};
    f.floorHeight = c.y;
  }
  return f;
}

void FloorDecal::OnEnable() { RenderSystem::Current().Add(*this); }
void FloorDecal::OnDisable() { RenderSystem::Current().Remove(*this); }

}  // namespace engine
