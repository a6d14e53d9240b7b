/*
 * Registers the UI's types with the registry, the records such as UIMotionKeyframe ahead of the
 * components that hold them, and then makes sure the UI system exists if a runtime is current.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIMotion.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
  registry.Register<ColorBlock>();
  registry.Register<RectOffset>();
  registry.Register<EventTriggerEntry>();
  registry.Register<UIMotionKeyframe>();
  registry.Register<RectTransform>();
  registry.Register<Canvas>();
  registry.Register<CanvasGroup>();
  registry.Register<HorizontalLayoutGroup>();
  registry.Register<VerticalLayoutGroup>();
  registry.Register<Image>();
  registry.Register<Label>();
  registry.Register<LocalizedLabel>();
  registry.Register<Button>();
  registry.Register<Slider>();
  registry.Register<EventTrigger>();
  registry.Register<EventSystem>();
  registry.Register<UIMotion>();
  // Ensure needs a current runtime, so without one only the registry is filled. Creating the
  // system here also creates the input system before it, through UiSystem's constructor.
  if (Runtime::TryCurrent()) UiSystem::Ensure();
}

}  // namespace engine
