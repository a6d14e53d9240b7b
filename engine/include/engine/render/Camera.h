#pragma once
// Camera: a perspective camera looking down its object's +Z, with +X to the right of the screen
// and +Y up. Camera::main() is the first enabled camera tagged "MainCamera", else the first
// enabled camera. Screen points are pixels with the origin at the bottom-left of the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class Camera : public Component {
  RUMBLE_TYPE(Camera, Component)

 public:
  float fieldOfView = 60.f;                         // vertical, degrees
  float nearClipPlane = 0.3f;                       // world units
  float farClipPlane = 500.f;                       // world units
  Color backgroundColor{0.18f, 0.22f, 0.30f, 1.f};  // the clear colour

  static Camera* main();

  // x, y: screen pixels (origin bottom-left); z: distance in front of the camera in world units
  // (negative behind it).
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  // A point `depth` world units in front of the camera under the screen pixel.
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;

  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;  // for the current screen's aspect
  float aspect() const;           // width / height of the screen

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
