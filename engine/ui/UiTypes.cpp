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

namespace {

void RegisterRecords(TypeRegistry& r) {
  r.Record<ColorBlock>("ColorBlock")
      .Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier);
  r.Record<RectOffset>("RectOffset")
      .Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
  r.Record<EventTriggerEntry>("EventTriggerEntry")
      .Field("eventID", &EventTriggerEntry::eventID)
      .Field("callback", &EventTriggerEntry::callback);
  r.Record<UIMotionKeyframe>("UIMotionKeyframe")
      .Field("anchoredPosition", &UIMotionKeyframe::anchoredPosition)
      .Field("scale", &UIMotionKeyframe::scale)
      .Field("rotation", &UIMotionKeyframe::rotation)
      .Field("alpha", &UIMotionKeyframe::alpha)
      .Field("duration", &UIMotionKeyframe::duration)
      .Field("ease", &UIMotionKeyframe::ease);
}

void RegisterLayout(TypeRegistry& r) {
  r.Component<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
  r.Component<Canvas>("Canvas")
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("sortingOrder", &Canvas::sortingOrder);
  r.Component<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  r.Component<LayoutGroup>("LayoutGroup")
      .Field("padding", &LayoutGroup::padding)
      .Field("spacing", &LayoutGroup::spacing)
      .Field("childAlignment", &LayoutGroup::childAlignment)
      .Field("childControlWidth", &LayoutGroup::childControlWidth)
      .Field("childControlHeight", &LayoutGroup::childControlHeight)
      .Field("reverseArrangement", &LayoutGroup::reverseArrangement)
      .Method("SetLayout", &LayoutGroup::SetLayout);
  r.Component<HorizontalLayoutGroup, LayoutGroup>("HorizontalLayoutGroup");
  r.Component<VerticalLayoutGroup, LayoutGroup>("VerticalLayoutGroup");
}

}  // namespace

struct UiRegistration {
  static void Graphics(TypeRegistry& r);
  static void Controls(TypeRegistry& r);
};

void UiRegistration::Graphics(TypeRegistry& r) {
  r.Component<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
  r.Component<Image, Graphic>("Image")
      .Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount_)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("sliceBorder", &Image::sliceBorder)
      .Method("SetFillAmount", &Image::SetFillAmount);
  r.Component<Label, Graphic>("Label")
      .Field("text", &Label::text)
      .Field("fontSize", &Label::fontSize)
      .Field("alignment", &Label::alignment)
      .Field("enableWordWrapping", &Label::enableWordWrapping)
      .Field("overflowMode", &Label::overflowMode)
      .Field("richText", &Label::richText)
      .Method("SetText", &Label::SetText);
  r.Component<LocalizedLabel>("LocalizedLabel").Field("textId", &LocalizedLabel::textId).Method("Refresh", &LocalizedLabel::Refresh);
}

void UiRegistration::Controls(TypeRegistry& r) {
  r.Component<Selectable>("Selectable")
      .Field("interactable", &Selectable::interactable)
      .Field("transition", &Selectable::transition)
      .Field("colors", &Selectable::colors)
      .Field("targetGraphic", &Selectable::targetGraphic);
  r.Component<Button, Selectable>("Button").Field("onClick", &Button::onClick).Method("Press", &Button::Press);
  r.Component<Slider, Selectable>("Slider")
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value_)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue);
  r.Component<EventTrigger>("EventTrigger").Field("triggers", &EventTrigger::triggers);
  r.Component<EventSystem>("EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

namespace {

void RegisterMotion(TypeRegistry& r) {
  r.Component<UIMotion>("UIMotion")
      .Field("keyframes", &UIMotion::keyframes)
      .Field("wrapMode", &UIMotion::wrapMode)
      .Field("animatePosition", &UIMotion::animatePosition)
      .Field("animateScale", &UIMotion::animateScale)
      .Field("animateRotation", &UIMotion::animateRotation)
      .Field("animateAlpha", &UIMotion::animateAlpha)
      .Field("playOnEnable", &UIMotion::playOnEnable)
      .Field("userFlag", &UIMotion::userFlag)
      .Field("onComplete", &UIMotion::onComplete)
      .Method("Play", &UIMotion::Play)
      .Method("PlayBackwards", &UIMotion::PlayBackwards)
      .Method("PlayAll", &UIMotion::PlayAll)
      .Method("PlayAllBackwards", &UIMotion::PlayAllBackwards)
      .Method("Reset", &UIMotion::Reset)
      .Method("Stop", &UIMotion::Stop);
}

}  // namespace

void RegisterUiTypes(TypeRegistry& registry) {
  RegisterRecords(registry);
  RegisterLayout(registry);
  UiRegistration::Graphics(registry);
  UiRegistration::Controls(registry);
  RegisterMotion(registry);
  if (Runtime::TryCurrent()) UiSystem::Ensure();
}

}  // namespace engine
