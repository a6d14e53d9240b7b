/*
 * Loads scene text through the scene loader and checks that the widget fields arrive with the
 * right values. One test reads a complete HUD and looks its objects up by path, covering enums,
 * colours, nested records, lists, events and references between objects. The other feeds in an
 * enum name that does not exist and inspects the error text. Both load into the active scene of
 * the fixture's runtime.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIMotion.h"

using namespace uitest;

namespace {

// Finds a root by name in the active scene, then follows path below it; an empty path means the
// root itself. The first root with that name decides the result, so a missing path gives null
// without trying another root. Callers that dereference the result directly rely on the object
// being in the scene text.
engine::GameObject* Find(engine::Runtime& rt, const std::string& root, const std::string& path = "") {
  for (engine::GameObject* go : rt.activeScene().GetRootGameObjects())
    if (go->name() == root) {
      if (path.empty()) return go;
      engine::Transform* t = go->transform().Find(path);
      return t ? &t->gameObject() : nullptr;
    }
  return nullptr;
}

// Start refers to /HUD/Panel, which is written after it, so references can be resolved only once
// the whole tree exists. Event targets use absolute paths, while the slider names its fillRect
// relative to its own object. The text also mixes enum names with a plain number and holds one
// value out of range, the fillAmount of 2.5.
const char* kHud = R"({"objects": [
  {"name": "HUD", "components": [{"type": "Canvas", "fields": {"sortingOrder": 3, "matchWidthOrHeight": 0}}],
   "children": [
    {"name": "Start", "components": [
       {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [0, 200]}},
       {"type": "Image", "fields": {"sprite": "button_green", "color": "#80ff80", "type": "Filled",
                                    "fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 2.5}},
       {"type": "Button", "fields": {"onClick": [{"target": "/HUD/Panel", "method": "PlayAll"}],
                                     "colors": {"pressedColor": "#808080"}}},
       {"type": "EventTrigger", "fields": {"triggers": [
          {"eventID": "PointerDown", "callback": [{"target": "/HUD/Panel", "method": "Reset"}]},
          {"eventID": 4, "callback": []}]}}]},
    {"name": "Panel", "components": [
       {"type": "UIMotion", "fields": {"wrapMode": "PingPong", "animateAlpha": true,
          "keyframes": [{"anchoredPosition": [0, 0]}, {"anchoredPosition": [0, 300], "duration": 0.2, "ease": "OutBack"}]}},
       {"type": "HorizontalLayoutGroup", "fields": {"spacing": 12, "childAlignment": "MiddleCenter",
                                                    "padding": {"left": 4, "top": 2}}}],
     "children": [
       {"name": "Title", "components": [{"type": "Label", "fields": {"text": "<b>Hi</b>", "alignment": "LowerRight",
                                                                      "overflowMode": "Ellipsis", "fontSize": 50}},
                                        {"type": "LocalizedLabel", "fields": {"textId": "Stage"}}]},
       {"name": "Bar", "components": [{"type": "Slider", "fields": {"minValue": 0, "maxValue": 10, "value": 4,
                                                                     "direction": "BottomToTop", "fillRect": "Fill"}}],
        "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]}]}]}]}
]})";

TEST(UiScene, ReadsEveryWidgetFromASceneFile) {
  UiTest t;
  engine::SceneLoader::LoadSceneText(t.rt, kHud, "hud.json", t.rt.activeScene());
  engine::GameObject* start = Find(t.rt, "HUD", "Start");
  // Fatal, because the component checks below dereference start.
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(Find(t.rt, "HUD")->GetComponent<engine::Canvas>()->sortingOrder, 3);
  const auto* img = start->GetComponent<engine::Image>();
  EXPECT_EQ(img->sprite.name, "button_green");
  EXPECT_EQ(img->type, engine::ImageType::Filled);
  EXPECT_EQ(img->fillMethod, engine::FillMethod::Radial360);
  EXPECT_EQ(img->fillOrigin, 2);
  EXPECT_EQ(img->fillAmount(), 1.f) << "a scene's fill beyond 1 reads as 1";
  // Hex 80 is 128, so the channel is 128 / 255 and not exactly one half. The text gives no alpha,
  // which must read as opaque.
  EXPECT_EQ(img->color, engine::Color(128 / 255.f, 1.f, 128 / 255.f, 1.f));
  const auto* button = start->GetComponent<engine::Button>();
  // The size is checked fatally before indexing, here and for the other lists, so a short list
  // fails the test instead of reading past its end.
  ASSERT_EQ(button->onClick.calls().size(), 1u);
  EXPECT_EQ(button->onClick.calls()[0].method, "PlayAll");
  EXPECT_EQ(button->colors.pressedColor.r, 128 / 255.f);
  const auto* trigger = start->GetComponent<engine::EventTrigger>();
  ASSERT_EQ(trigger->triggers.size(), 2u);
  EXPECT_EQ(trigger->triggers[0].eventID, engine::EventTriggerType::PointerDown);
  EXPECT_EQ(trigger->triggers[0].callback.calls().size(), 1u);
  EXPECT_EQ(trigger->triggers[1].eventID, engine::EventTriggerType::PointerClick) << "numbers work too";

  engine::GameObject* panel = Find(t.rt, "HUD", "Panel");
  const auto* motion = panel->GetComponent<engine::UIMotion>();
  EXPECT_EQ(motion->wrapMode, engine::UIMotionWrapMode::PingPong);
  ASSERT_EQ(motion->keyframes.size(), 2u);
  EXPECT_EQ(motion->keyframes[1].ease, engine::UIMotionEase::OutBack);
  // The first keyframe states no duration and adds nothing, so the total is the 0.2 seconds of the
  // second.
  EXPECT_FLOAT_EQ(motion->totalDuration(), 0.2f);
  const auto* row = panel->GetComponent<engine::HorizontalLayoutGroup>();
  EXPECT_EQ(row->childAlignment, engine::TextAnchor::MiddleCenter);
  EXPECT_EQ(row->padding.left, 4.f);
  const auto* label = Find(t.rt, "HUD", "Panel/Title")->GetComponent<engine::Label>();
  EXPECT_EQ(label->alignment, engine::TextAnchor::LowerRight);
  EXPECT_EQ(label->overflowMode, engine::TextOverflow::Ellipsis);
  EXPECT_EQ(Find(t.rt, "HUD", "Panel/Title")->GetComponent<engine::LocalizedLabel>()->textId, engine::TextId::Stage);
  const auto* slider = Find(t.rt, "HUD", "Panel/Bar")->GetComponent<engine::Slider>();
  // The value stays in the slider's own range of 0 to 10; it is not normalised to 0.4.
  EXPECT_EQ(slider->value(), 4.f);
  EXPECT_EQ(slider->direction, engine::SliderDirection::BottomToTop);
  // The text names an object, but the field holds a component, so the reference must resolve to
  // the RectTransform on Fill.
  EXPECT_EQ(slider->fillRect.get(), Find(t.rt, "HUD", "Panel/Bar/Fill")->GetComponent<engine::RectTransform>());
}

TEST(UiScene, UnknownEnumNamesFailNamingTheChoices) {
  UiTest t;
  const char* bad =
      R"({"objects": [{"name": "M", "components": [{"type": "UIMotion", "fields": {"wrapMode": "Sideways"}}]}]})";
  // The exception is caught by hand because its text matters: it must name the source, the field
  // and the accepted values, so that whoever edits the scene can correct it. An exception of
  // another type is not caught here and fails the test.
  try {
    engine::SceneLoader::LoadSceneText(t.rt, bad, "bad.json", t.rt.activeScene());
    // Reached only if loading succeeds; FAIL records the failure and leaves the test.
    FAIL() << "a wrong wrap mode must not load";
  } catch (const engine::LoadError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
    EXPECT_NE(what.find("wrapMode"), std::string::npos) << what;
    EXPECT_NE(what.find("Once, Loop, PingPong"), std::string::npos) << what;
  }
}

}  // namespace
