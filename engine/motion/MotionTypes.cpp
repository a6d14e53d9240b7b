/*
 * Registers the tween and feedback components, and the entry record a FeedbackPlayer holds, with
 * the given registry.
 */
#include "engine/motion/MotionTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/motion/TweenAnimation.h"

namespace engine {

void RegisterMotionTypes(TypeRegistry& registry) {
  registry.Register<TweenAnimation>();
  registry.Register<FeedbackEntry>();
  registry.Register<FeedbackPlayer>();
}

}  // namespace engine
