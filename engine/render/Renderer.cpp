/*
 * Sets up the GL passes and runs them for each frame. Draw first has MakeFrame gather the light,
 * sky, fog and camera into one RenderFrame, which the passes then read. The scene passes run
 * between SceneTarget's Begin and Finish and share GL state and the depth buffer, so their order
 * matters; the UI follows on the screen itself. Without a main camera, the frame is a black clear
 * with the UI over it.
 */
#include "Renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>

#include "ProgramCache.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/motion/ScreenEffects.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sky.h"

namespace engine {

namespace {
Vec3 Rgb(const Color& c, float k = 1.f) { return Vec3{c.r, c.g, c.b} * k; }
}  // namespace

// Stops at the first error, which leaves the later passes uninitialised.
std::string Renderer::Init(const std::string& programCacheDir) {
  bool done = false;
  for (int step = 0; !done; ++step)
    if (std::string error = InitStep(programCacheDir, step, done); !error.empty()) return error;
  return {};
}

std::string Renderer::InitStep(const std::string& programCacheDir, int step, bool& done) {
  const ProgramCache cache = programCacheDir.empty() ? ProgramCache{} : ProgramCache{programCacheDir};
  using Step = std::string (*)(Renderer&, const ProgramCache&);
  static constexpr Step kSteps[] = {+[](Renderer& r, const ProgramCache& c) { return r.meshes_.Init(c); },
                                    +[](Renderer& r, const ProgramCache& c) { return r.shadows_.Init(c); },
                                    +[](Renderer& r, const ProgramCache& c) { return r.silhouettes_.Init(c); },
                                    +[](Renderer& r, const ProgramCache& c) { return r.sky_.Init(c); },
                                    +[](Renderer& r, const ProgramCache& c) { return r.decals_.Init(c); },
                                    +[](Renderer& r, const ProgramCache& c) { return r.particles_.Init(c); },
                                    +[](Renderer& r, const ProgramCache& c) { return r.ui_.Init(c); }};
  // `step` indexes the table directly, so it must stay within 0..6. Step 6 gives 7 >= 7 and ends
  // the run. `done` is set before the pass runs, so a failing last step returns it true along with
  // an error.
  done = step + 1 >= static_cast<int>(std::size(kSteps));
  return kSteps[step](*this, cache);
}

RenderFrame Renderer::MakeFrame(const RenderSystem& system) const {
  RenderFrame f;
  f.screenSize = system.screenSize();
  if (system.statsOverlay().visible()) f.statsOverlay = &system.statsOverlay();
  if (const Light* light = system.mainLight()) {
    f.lightDirection = light->direction();
    f.lightColor = Rgb(light->color, light->intensity);
    f.skyColor = Rgb(light->skyColor);
    f.groundColor = Rgb(light->groundColor);
  } else {
    // With no light, the frame's default direction stays; the mesh shader dots it with unit
    // normals, so it needs length 1.
    f.lightDirection = glm::normalize(f.lightDirection);
  }
  if (const Sky* sky = system.mainSky()) {
    f.hasSky = true;
    f.skyTop = Rgb(sky->topColor);
    f.skyHorizon = Rgb(sky->horizonColor);
    f.fogColor = f.skyHorizon;
    f.fogStart = sky->fogStart;
    // The shader's smoothstep is undefined unless the end lies beyond the start: a start of 40
    // with an end of 30 becomes 40.01.
    f.fogEnd = std::max(sky->fogEnd, sky->fogStart + 0.01f);
  }
  const Camera* camera = system.mainCamera();
  // The passes that need the matrices are skipped in Draw when the camera is null.
  if (!camera) return f;
  f.camera = camera;
  f.view = camera->viewMatrix();
  const ScreenEffects* effects = Runtime::Current().FindSystem<ScreenEffects>();
  const Vec3 shake = effects ? effects->cameraOffset() : Vec3{0.f};
  // Moving the world by -shake equals moving the camera by +shake, so cameraPosition below adds
  // the same offset to keep rim light and fog in step with the view.
  f.view = glm::translate(f.view, -shake);
  f.projection = camera->projectionMatrix();
  f.viewProjection = f.projection * f.view;
  const Transform& t = camera->transform();
  f.cameraPosition = t.position() + shake;
  f.cameraRight = t.right();
  f.cameraUp = t.up();
  f.cameraForward = t.forward();
  if (const auto* follow = camera->gameObject().GetComponent<CameraFollow>(); follow && follow->target)
    f.subject = &follow->target->transform();
  return f;
}

void Renderer::Draw(const RenderSystem& system, RenderStats& stats) {
  const RenderFrame frame = MakeFrame(system);
  sceneTarget_.Begin(frame.screenSize, system.sceneScale());
  const Color clear = frame.camera ? frame.camera->backgroundColor : Colors::Black;
  glClearColor(clear.r, clear.g, clear.b, 1.f);
  // glClear obeys the write masks, so both are opened first; otherwise a mask left closed would
  // keep old depth or stencil values.
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  // The stencil with the depth: one clear costs less than two where they share a buffer.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  if (frame.camera) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind counter-clockwise about their outward normals; with the left-handed view that
    // shows as clockwise on screen.
    glFrontFace(GL_CW);
    meshes_.DrawOpaque(system.meshRenderers(), frame, stats);
    // After the opaque meshes, so the depth test leaves only the uncovered pixels to shade.
    sky_.Draw(frame, stats);
    shadows_.Draw(system.shadows(), frame, stats);
    decals_.Draw(system.decals(), frame, stats);
    silhouettes_.Draw(system.meshRenderers(), frame.subject, frame, stats);
    // Blended surfaces come after everything opaque and the sky, since they mix with the colours
    // already drawn.
    meshes_.DrawTransparent(system.meshRenderers(), frame, stats);
    particles_.Draw(frame, stats);
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Must come before the UI: it stretches a reduced scene over the screen and rebinds the screen
  // at its full viewport.
  sceneTarget_.Finish();
  ui_.Draw(frame, stats);
}

}  // namespace engine
