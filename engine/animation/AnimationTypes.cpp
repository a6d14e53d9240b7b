/*
 * Registers Animator with the type registry, as the animation module's part of
 * RegisterEngineTypes.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& registry) { registry.Register<Animator>(); }

}  // namespace engine
