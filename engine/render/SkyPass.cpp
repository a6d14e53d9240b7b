/*
 * Draws the sky as one quad at the far plane, rebuilding a view ray per pixel from the camera axes
 * and field of view.
 */
#include "SkyPass.h"

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "Shaders.h"
#include "engine/render/Camera.h"

namespace engine {

std::string SkyPass::Init(const ProgramCache& cache) {
  return quad_.Init("sky", shaders::kSkyVertex, shaders::kSkyFragment, {1}, cache);
}

void SkyPass::Draw(const RenderFrame& frame, RenderStats& stats) {
  if (!frame.hasSky || !frame.camera) return;
  const GlProgram& program = quad_.program();
  program.Use();
  // Half the view's height at distance 1: a 60 degree field gives 0.577, and at 16:9 the half
  // width is 1.026.
  const float halfY = std::tan(glm::radians(frame.camera->fieldOfView) * 0.5f);
  const float aspect = frame.screenSize.y > 0.f ? frame.screenSize.x / frame.screenSize.y : 1.f;
  glUniform3fv(program.Uniform("uCameraForward"), 1, glm::value_ptr(frame.cameraForward));
  glUniform3fv(program.Uniform("uCameraRight"), 1, glm::value_ptr(frame.cameraRight));
  glUniform3fv(program.Uniform("uCameraUp"), 1, glm::value_ptr(frame.cameraUp));
  glUniform2f(program.Uniform("uHalfExtent"), halfY * aspect, halfY);
  glUniform3fv(program.Uniform("uSkyTop"), 1, glm::value_ptr(frame.skyTop));
  glUniform3fv(program.Uniform("uSkyHorizon"), 1, glm::value_ptr(frame.skyHorizon));
  // The light direction points away from the sun, so it is flipped for the glow.
  const Vec3 toSun = -frame.lightDirection;
  glUniform3fv(program.Uniform("uSunDirection"), 1, glm::value_ptr(toSun));
  glUniform3fv(program.Uniform("uSunColor"), 1, glm::value_ptr(frame.lightColor));
  // Drawn at the far plane after the opaque meshes: the depth test keeps it to the pixels that
  // nothing covers, so the software renderers shade only those.
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  // The quad's depth equals the cleared depth of 1, so GL_LESS would reject it everywhere.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  // The sky's vertex shader reads only the corner, so this instance's value has no effect.
  quad_.instances().push_back(0.f);
  quad_.Flush(stats);
  // Later passes expect culling and depth writes as Renderer::Draw set them.
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
}

}  // namespace engine
