#pragma once
// Registers the motion module's components and records: TweenAnimation, FeedbackPlayer and the
// FeedbackEntry record.
namespace engine {
class TypeRegistry;
void RegisterMotionTypes(TypeRegistry& registry);
}  // namespace engine
