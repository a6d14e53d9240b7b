#include "SceneTarget.h"

#include <algorithm>
#include <cmath>

namespace engine {

SceneTarget::~SceneTarget() { Release(); }

float SceneTarget::Clamp(float scale) {
  if (!std::isfinite(scale)) return 1.f;
  return std::clamp(scale, kMinScale, 1.f);
}

glm::ivec2 SceneTarget::SizeFor(Vec2 screen, float scale) {
  const float s = Clamp(scale);
  return {std::max(1, static_cast<int>(std::lround(screen.x * s))),
          std::max(1, static_cast<int>(std::lround(screen.y * s)))};
}

void SceneTarget::Begin(Vec2 screen, float scale) {
  screen_ = {std::max(1, static_cast<int>(screen.x)), std::max(1, static_cast<int>(screen.y))};
  drawn_ = SizeFor(screen, scale);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screenFramebuffer_);
  active_ = drawn_ != screen_ && !refused_ && Ensure(drawn_);
  if (!active_) {
    // Full scale, or a driver that refused the target: the scene goes to the screen as before.
    if (drawn_ == screen_) Release();
    drawn_ = screen_;
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  }
  glViewport(0, 0, drawn_.x, drawn_.y);
}

void SceneTarget::Finish() {
  if (active_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(screenFramebuffer_));
    // Linear filtering: the stretched scene reads as a softer picture, not as blocks.
    glBlitFramebuffer(0, 0, drawn_.x, drawn_.y, 0, 0, screen_.x, screen_.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screenFramebuffer_));
    active_ = false;
  }
  glViewport(0, 0, screen_.x, screen_.y);
}

// The buffers grow to the largest size asked for and are reused below it: the render scale moves
// in small steps, and reallocating on each would stall the GPU every time.
bool SceneTarget::Ensure(glm::ivec2 size) {
  if (framebuffer_ && size.x <= size_.x && size.y <= size_.y) return true;
  Release();
  size_ = {std::max(size.x, 1), std::max(size.y, 1)};
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size_.x, size_.y);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  // With a stencil, so the fighter's silhouette tints each hidden pixel once here as on screen.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size_.x, size_.y);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screenFramebuffer_));
  if (!complete) {
    // Asked again every frame it would only fail again: the scene stays at full resolution.
    Release();
    refused_ = true;
  }
  return complete;
}

void SceneTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  size_ = {0, 0};
}

}  // namespace engine
