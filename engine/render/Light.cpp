/*
 * Exposes a light's colours and intensity as bound fields. An enabled light is registered with the
 * current RenderSystem, which also answers which light is the main one.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Light::Bind(Binder<Light>& b) {
  using enum FieldUnit;
  b.Field(BIND(color));
  b.Field(BIND(intensity)).Unit(Multiplier).Min(0);
  b.Field(BIND(skyColor));
  b.Field(BIND(groundColor));
}

// Normalized so callers get a unit vector.
Vec3 Light::direction() const { return glm::normalize(transform().forward()); }

Light* Light::main() { return RenderSystem::Current().mainLight(); }

void Light::OnEnable() { RenderSystem::Current().Add(*this); }
void Light::OnDisable() { RenderSystem::Current().Remove(*this); }

}  // namespace engine
