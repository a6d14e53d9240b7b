/*
 * Builds the view and projection matrices from the object's transform and the lens fields, and
 * converts points between world and screen with them. Nothing is cached: each call reads the
 * transform and the RenderSystem's screen size afresh. Enabling and disabling add the camera to
 * the RenderSystem and remove it.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Camera::Bind(Binder<Camera>& b) {
  using enum FieldUnit;
  b.Field(BIND(fieldOfView)).Unit(Degrees).Range(1, 179);
  b.Field(BIND(nearClipPlane)).Unit(WorldUnits).Min(0);
  b.Field(BIND(farClipPlane)).Unit(WorldUnits).Min(0);
  b.Field(BIND(backgroundColor));
}

Camera* Camera::main() { return RenderSystem::Current().mainCamera(); }

float Camera::aspect() const {
  const Vec2 size = RenderSystem::Current().screenSize();
  // A screen without height gives a square aspect instead of a division by zero.
  return size.y > 0.f ? size.x / size.y : 1.f;
}

Mat4 Camera::viewMatrix() const {
  // Scale of the camera's object does not distort the view.
  const Transform& t = transform();
  const Mat4 world = glm::translate(Mat4(1.f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(world);
}

Mat4 Camera::projectionMatrix() const {
  // Left-handed: the view looks down +Z and +X stays on the right of the screen.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

// Screen x and y are pixels from the bottom-left; z is the distance along the view axis, negative
// behind the camera.
Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec2 size = RenderSystem::Current().screenSize();
  const Vec4 view = viewMatrix() * Vec4(world, 1.f);
  const Vec4 clip = projectionMatrix() * view;
  // A point level with the eye has no projection, as w is its view depth here.
  if (std::abs(clip.w) < 1e-6f) return {0.f, 0.f, view.z};
  const Vec3 ndc = Vec3(clip) / clip.w;
  return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, view.z};
}

// Undoes WorldToScreenPoint, so screen.z must be a view depth in world units, not a depth-buffer
// value. On an 800 x 600 screen, (800, 300) is ndc (1, 0), the middle of the right edge; a depth
// of 0 gives the camera's own position.
Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  const Vec2 size = RenderSystem::Current().screenSize();
  const float depth = screen.z;
  const Vec2 ndc{screen.x / size.x * 2.f - 1.f, screen.y / size.y * 2.f - 1.f};
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const Vec3 view{ndc.x * tanHalf * aspect() * depth, ndc.y * tanHalf * depth, depth};
  return Vec3(glm::inverse(viewMatrix()) * Vec4(view, 1.f));
}

void Camera::OnEnable() { RenderSystem::Current().Add(*this); }
void Camera::OnDisable() { RenderSystem::Current().Remove(*this); }

}  // namespace engine
