/*
 * Enabling a sky adds it to the current RenderSystem and disabling removes it.
 */
#include "engine/render/Sky.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Sky::Bind(Binder<Sky>& b) {
  using enum FieldUnit;
  b.Field(BIND(topColor));
  b.Field(BIND(horizonColor));
  // Each distance is bounded alone; Renderer::MakeFrame keeps the end beyond the start.
  b.Field(BIND(fogStart)).Unit(WorldUnits).Min(0);
  b.Field(BIND(fogEnd)).Unit(WorldUnits).Min(0);
}

Sky* Sky::main() { return RenderSystem::Current().mainSky(); }

void Sky::OnEnable() { RenderSystem::Current().Add(*this); }
void Sky::OnDisable() { RenderSystem::Current().Remove(*this); }

}  // namespace engine
