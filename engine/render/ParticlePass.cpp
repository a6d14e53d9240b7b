/*
 * Turns live particle systems into instanced quads, in at most two draws a frame: alpha-blended
 * first, additive second. For each blend mode Draw has Gather append eight floats per particle to
 * the QuadPass list, and Flush then uploads, draws and empties it, so the second round starts with
 * no leftovers. GL state is changed only once there is something to draw.
 */
#include "ParticlePass.h"

#include <glm/gtc/type_ptr.hpp>

#include "Shaders.h"
#include "engine/fx/FxSystem.h"
#include "engine/fx/ParticleSystem.h"

namespace engine {

std::string ParticlePass::Init(const ProgramCache& cache) {
  // Two four-float attributes per instance: position with signed size at location 1, colour at
  // location 2. Gather has to push its floats in this order.
  return quads_.Init("particle", shaders::kParticleVertex, shaders::kParticleFragment, {4, 4}, cache);
}

void ParticlePass::Gather(bool additive) {
  FxSystem* fx = FxSystem::Find();
  if (!fx) return;
  auto& out = quads_.instances();
  for (const ParticleSystem* ps : fx->particleSystems()) {
    if ((ps->blend == ParticleBlend::Additive) != additive) continue;
    const auto positions = ps->positions();
    const auto sizes = ps->sizes();
    const auto colors = ps->colors();
    // The shader reads a negative size as a ring on the floor, so rings share the one draw.
    const float look = ps->look == ParticleLook::FloorRing ? -1.f : 1.f;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const Vec3& p = positions[i];
      const Color& c = colors[i];
      out.insert(out.end(), {p.x, p.y, p.z, look * sizes[i], c.r, c.g, c.b, c.a});
    }
  }
}

void ParticlePass::Draw(const RenderFrame& frame, RenderStats& stats) {
  const GlProgram& program = quads_.program();
  bool begun = false;
  for (bool additive : {false, true}) {
    Gather(additive);
    if (quads_.instances().empty()) continue;
    if (!begun) {
      program.Use();
      glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
      glUniform3fv(program.Uniform("uCameraRight"), 1, glm::value_ptr(frame.cameraRight));
      glUniform3fv(program.Uniform("uCameraUp"), 1, glm::value_ptr(frame.cameraUp));
      glEnable(GL_BLEND);
      // Depth writes are off so that one transparent quad cannot hide another drawn after it.
      glDepthMask(GL_FALSE);
      glDisable(GL_CULL_FACE);
      begun = true;
    }
    // Counted before Flush clears the list; 24 floats are 3 particles.
    stats.particles += static_cast<int>(quads_.instances().size() / 8);
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    quads_.Flush(stats);
  }
  if (begun) {
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
  }
}

}  // namespace engine
