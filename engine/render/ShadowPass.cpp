/*
 * Gathers five floats per visible shadow and draws them as one blended batch. The layout {4, 1}
 * given in Init fixes the order Draw appends: x, height, z and radius, then opacity.
 */
#include "ShadowPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "Shaders.h"
#include "engine/core/Transform.h"
#include "engine/render/BlobShadow.h"

namespace engine {

std::string ShadowPass::Init(const ProgramCache& cache) {
  return quads_.Init("shadow", shaders::kShadowVertex, shaders::kShadowFragment, {4, 1}, cache);
}

void ShadowPass::Draw(const std::vector<BlobShadow*>& shadows, const RenderFrame& frame, RenderStats& stats) {
  auto& out = quads_.instances();
  for (const BlobShadow* s : shadows) {
    const float opacity = s->currentOpacity();
    if (opacity <= 0.f) continue;
    const Vec3 p = s->transform().position();
    // Lifted a hair above the ground so it never fights the floor for depth.
    out.insert(out.end(), {p.x, s->groundHeight + 0.02f, p.z, s->currentRadius(), opacity});
  }
  // Leaves before any GL state is touched when no shadow is visible.
  if (out.empty()) return;
  quads_.program().Use();
  glUniformMatrix4fv(quads_.program().Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Depth writes stay off so overlapping discs blend; writes and culling are restored for the
  // passes that follow.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  quads_.Flush(stats);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
}

}  // namespace engine
