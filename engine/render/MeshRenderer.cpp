#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Color MeshRenderer::finalColor() const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

Mat4 MeshRenderer::meshMatrix() const {
  Mat4 m = transform().localToWorldMatrix();
  if (offset != Vec3{0.f}) m = glm::translate(m, offset);
  if (size != Vec3{1.f}) m = glm::scale(m, size);
  return m;
}

void MeshRenderer::OnEnable() { RenderSystem::Current().Add(*this); }
void MeshRenderer::OnDisable() { RenderSystem::Current().Remove(*this); }

}  // namespace engine
