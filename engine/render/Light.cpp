#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Vec3 Light::direction() const { return glm::normalize(transform().forward()); }

Light* Light::main() { return RenderSystem::Current().mainLight(); }

void Light::OnEnable() { RenderSystem::Current().Add(*this); }
void Light::OnDisable() { RenderSystem::Current().Remove(*this); }

}  // namespace engine
