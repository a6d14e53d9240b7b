#pragma once
// The UI module's registration: every UI component and record under its scene-file name
// (Canvas, RectTransform, Image, Label, LocalizedLabel, Button, Slider, CanvasGroup,
// HorizontalLayoutGroup, VerticalLayoutGroup, EventTrigger, EventSystem, UIMotion and the records
// ColorBlock, RectOffset, EventTriggerEntry, UIMotionKeyframe). Registering also makes sure the
// current runtime (if any) runs the input and UI systems.
namespace engine {
class TypeRegistry;
void RegisterUiTypes(TypeRegistry& registry);
}  // namespace engine
