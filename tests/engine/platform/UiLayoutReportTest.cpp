/*
 * Checks the JSON that UiLayoutReport::Json gives for a UI built in code: the rectangles and touch
 * areas of its buttons, and the line height and alpha of its labels. The fixture holds a runtime
 * and a canvas, Rect and Text hang elements below that canvas, and Report runs one frame before it
 * reads the layout. Sizes go in as canvas units and come out as screen pixels, so a width of 200
 * units reads as 100.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "platform/web/UiLayoutReport.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using nlohmann::json;

// A 540 x 960 screen showing a 1080 x 1920 canvas at half a pixel per unit.
struct UiLayoutReportTest : ::testing::Test {
  UiLayoutReportTest() {
    engine::Log::SetEcho(false);
    engine::RegisterUiTypes(engine::TypeRegistry::Get());
    engine::Screen::Set(540, 960);
  }
  ~UiLayoutReportTest() override { engine::Log::SetEcho(true); }

  // Must stay above canvas: members are initialised in the order they are declared, and the
  // initializer of canvas already creates a game object.
  engine::Runtime rt;
  engine::Canvas& canvas = GameObject::Create("Canvas").AddComponent<engine::Canvas>();

  // Centred on its parent, `size` canvas units.
  static RectTransform& Rect(const char* name, engine::Component& parent, Vec2 size) {
    auto& r = GameObject::Create(name, &parent.transform()).AddComponent<RectTransform>();
    r.sizeDelta = size;
    return r;
  }
  static engine::Label& Text(const char* name, engine::Component& parent, const char* text, float fontSize) {
    auto& label = Rect(name, parent, {200, 60}).gameObject().AddComponent<engine::Label>();
    label.text = text;
    label.fontSize = fontSize;
    return label;
  }
  // The tick comes first so that the report follows a frame run with the objects the test has just
  // built. Malformed JSON makes parse throw, which fails the test.
  json Report() {
    rt.TickFrames(1, 1.f / 60.f);
    return json::parse(engine::UiLayoutReport::Json());
  }
};

TEST_F(UiLayoutReportTest, AControlAnswersTouchesOverItsRaycastGraphicsButNotOverNestedControls) {
  RectTransform& close = Rect("Close", canvas, {200, 100});
  close.gameObject().AddComponent<engine::Image>();
  close.gameObject().AddComponent<engine::Button>();
  // An invisible pad that widens the touch area, and a nested control whose area is its own.
  Rect("Pad", close, {300, 160}).gameObject().AddComponent<engine::Image>().color.a = 0.f;
  RectTransform& inner = Rect("Inner", close, {1000, 40});
  inner.gameObject().AddComponent<engine::Image>();
  inner.gameObject().AddComponent<engine::Button>();
  RectTransform& off = Rect("Off", canvas, {100, 100});
  off.gameObject().AddComponent<engine::Image>();
  off.gameObject().AddComponent<engine::Button>().interactable = false;

  const json report = Report();
  EXPECT_EQ(report["screen"], json({540, 960}));
  // Stops the test here on a wrong count, because the indexing below must not run past the end of
  // the array.
  ASSERT_EQ(report["controls"].size(), 3u) << report.dump();
  const json& outer = report["controls"][0];
  EXPECT_TRUE(outer["interactable"]);
  EXPECT_EQ(outer["path"], "Canvas/Close");
  EXPECT_EQ(outer["kind"], "button");
  // 200 x 100 units are 100 x 50 pixels, centred on (270, 480): 270 - 50 = 220 and 480 - 25 = 455.
  EXPECT_EQ(outer["rect"], json({220, 455, 100, 50}));
  // The pad takes part although its alpha is 0: 300 x 160 units give 150 x 80 pixels from (195,
  // 440). Inner is 500 pixels wide, so counting it here would widen this area.
  EXPECT_EQ(outer["hit"], json({195, 440, 150, 80}));
  EXPECT_EQ(report["controls"][1]["path"], "Canvas/Close/Inner");
  EXPECT_EQ(report["controls"][1]["hit"], json({20, 470, 500, 20}));
  EXPECT_EQ(report["controls"][2]["path"], "Canvas/Off");
  EXPECT_FALSE(report["controls"][2]["interactable"]) << "a locked button still shows, so it is listed";
}

TEST_F(UiLayoutReportTest, ALabelsLineHeightFollowsTheScalesAboveItAndItsAlphaTheGroups) {
  Text("Title", canvas, "Settings", 60);
  RectTransform& shrunk = Rect("Shrunk", canvas, {400, 400});
  shrunk.transform().SetLocalScale({0.5f, 0.5f, 1.f});
  Text("Small", shrunk, "Music", 60);
  RectTransform& faded = Rect("Faded", canvas, {400, 400});
  faded.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.f;
  Text("Hidden", faded, "Close", 60);
  Text("Empty", canvas, "", 60);

  // Copied by value, since the report it is taken from is a temporary that ends with this
  // statement.
  const json labels = Report()["labels"];
  ASSERT_EQ(labels.size(), 3u) << labels.dump() << ": an empty label shows nothing";
  EXPECT_EQ(labels[0]["text"], "Settings");
  EXPECT_FLOAT_EQ(labels[0]["linePx"].get<float>(), 30.f);
  EXPECT_EQ(labels[1]["path"], "Canvas/Shrunk/Small");
  // 60 units x 0.5 for the canvas x 0.5 for the scale of Shrunk = 15 pixels.
  EXPECT_FLOAT_EQ(labels[1]["linePx"].get<float>(), 15.f);
  // A label faded out by its group is still listed, with alpha 0, unlike the empty one.
  EXPECT_FLOAT_EQ(labels[2]["alpha"].get<float>(), 0.f);
}

}  // namespace
