/*
 * Describes how one object's mesh looks and where it stands, and keeps itself listed with the
 * current RenderSystem while enabled. MeshPass asks it for the final colour and matrix when
 * drawing.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void MeshRenderer::Bind(Binder<MeshRenderer>& b) {
  b.Field(BIND(mesh));
  b.Field(BIND(color));
  b.Field(BIND(emissive));
  b.Field(BIND(unlit));
  b.Field(BIND(transparent));
  b.Field(BIND(castShadow));
  b.Field(BIND(offset));
  b.Field(BIND(size));
  b.Field(BIND(outline));
  b.Field(BIND(pattern)).Min(0).Max(kPatternCount - 1);
}

Color MeshRenderer::finalColor() const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

Mat4 MeshRenderer::meshMatrix() const {
  Mat4 m = transform().localToWorldMatrix();
  // Offset comes before size, so it is not scaled by it: with size 2 and offset (0, 1, 0), the
  // mesh point (0, 0.5, 0) lands at local height 2.
  if (offset != Vec3{0.f}) m = glm::translate(m, offset);
  if (size != Vec3{1.f}) m = glm::scale(m, size);
  return m;
}

void MeshRenderer::OnEnable() { RenderSystem::Current().Add(*this); }
void MeshRenderer::OnDisable() { RenderSystem::Current().Remove(*this); }

}  // namespace engine
