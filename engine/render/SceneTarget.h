#pragma once
// SceneTarget: where the 3D scene is drawn when it runs at a lower resolution than the screen. The
// scene goes into an offscreen colour and depth target of the reduced size, which is then
// stretched over the whole drawable; the UI is drawn after, straight to the screen at its full
// resolution, so text keeps its edges however far the scene's resolution drops. At full scale the
// scene draws straight to the screen and the target holds no GL memory.
#include <GLES3/gl3.h>

#include "engine/core/Math.h"

namespace engine {

class SceneTarget {
 public:
  static constexpr float kMinScale = 0.25f;

  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // The scene's side length over the screen's, clamped to [kMinScale, 1]; not a number counts as 1.
  static float Clamp(float scale);
  // The size in pixels the scene is drawn at for a screen of `screen` pixels, each side at least 1.
  static glm::ivec2 SizeFor(Vec2 screen, float scale);

  // Binds where the scene draws (the target, or the screen at full scale) and sets the viewport.
  void Begin(Vec2 screen, float scale);
  // Stretches the scene over the screen when it went to the target, and leaves the screen bound
  // with a full viewport for the UI.
  void Finish();

 private:
  bool Ensure(glm::ivec2 size);
  void Release();

  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  glm::ivec2 size_{0, 0};    // of the target's buffers
  glm::ivec2 drawn_{0, 0};   // what this frame's scene covers
  glm::ivec2 screen_{0, 0};  // the drawable
  GLint screenFramebuffer_ = 0;
  bool active_ = false;
  bool refused_ = false;  // the driver would not make the target
};

}  // namespace engine
