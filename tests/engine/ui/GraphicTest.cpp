/*
 * Checks how images compute their visible area and final colour, and how a slider ties its value
 * to a range, to its child rectangles and to the pointer. The image tests set fields and read back
 * derived results. The slider tests share a fixture with a 400-unit track and a 10..30 range,
 * whose listener records each notified value. Values flow both ways: setting one moves the fill
 * and handle, and pressing on the track sets one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/motion/Tintable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

using namespace uitest;
using engine::Image;
using engine::RectTransform;
using engine::Slider;

namespace {

// NaN has its own case because its comparisons are false, so a plain min/max clamp can let it
// through; here it must become 0.
TEST(Image, FillAmountStaysWithinZeroAndOne) {
  UiTest t;
  auto& img = engine::GameObject::Create("Img").AddComponent<Image>();
  const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-0.5f, 0.f}, {1.5f, 1.f}, {NAN, 0.f}, {1.f, 1.f}};
  for (auto [in, out] : cases) {
    img.SetFillAmount(in);
    EXPECT_EQ(img.fillAmount(), out) << in;
  }
}

// With the pivot in the middle, a 200 x 100 image spans -100..100 by -50..50. A quarter of the
// width is 50 units, starting at -100 from the left or at 100 - 50 = 50 from the right. Vertically
// a quarter is 25 units, counted up from the bottom at -50.
TEST(Image, HorizontalAndVerticalFillsShowPartOfTheRectangleFromTheOrigin) {
  UiTest t;
  auto& img = engine::GameObject::Create("Img").AddComponent<Image>();
  auto& r = *img.GetComponent<RectTransform>();
  ASSERT_NE(&r, nullptr) << "a graphic brings its rectangle";
  r.sizeDelta = {200, 100};
  img.type = engine::ImageType::Filled;
  img.SetFillAmount(0.25f);
  img.fillMethod = engine::FillMethod::Horizontal;
  EXPECT_EQ(img.visibleLocalRect(), engine::Rect(-100, -50, 50, 100));
  img.fillOrigin = 1;  // from the right
  EXPECT_EQ(img.visibleLocalRect(), engine::Rect(50, -50, 50, 100));
  img.fillMethod = engine::FillMethod::Vertical;
  img.fillOrigin = 0;
  EXPECT_EQ(img.visibleLocalRect(), engine::Rect(-100, -50, 200, 25));
  img.type = engine::ImageType::Simple;
  EXPECT_EQ(img.visibleLocalRect(), engine::Rect(-100, -50, 200, 100)) << "a simple image ignores the fill";
}

// Red is 1 x 0.5, green 0.5 x 1, and alpha 0.8 x 0.5 x 0.5 = 0.2. When the inner group ignores its
// parents, one factor of 0.5 drops out and alpha becomes 0.4.
TEST(Graphic, DrawColourMultipliesTintAndNestedGroupAlphas) {
  UiTest t;
  auto& outer = engine::GameObject::Create("Outer");
  auto& inner = engine::GameObject::Create("Inner", &outer.transform());
  auto& img = engine::GameObject::Create("Img", &inner.transform()).AddComponent<Image>();
  outer.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  inner.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  img.color = {1.f, 0.5f, 1.f, 0.8f};
  img.SetStateTint({0.5f, 1.f, 1.f, 1.f});
  const engine::Color c = img.drawColor();
  EXPECT_FLOAT_EQ(c.r, 0.5f);
  EXPECT_FLOAT_EQ(c.g, 0.5f);
  EXPECT_FLOAT_EQ(c.a, 0.8f * 0.25f);
  inner.GetComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(img.drawColor().a, 0.8f * 0.5f) << "the outer group stops counting";
  // Fades reach the colour through the tint interface.
  engine::Tintable* tint = img.gameObject().GetComponent<engine::Tintable>();
  ASSERT_NE(tint, nullptr);
  // SetTint overwrites the image's own colour, alpha included, and not the state tint that the
  // draw colour multiplies in.
  tint->SetTint({0, 0, 1, 0.1f});
  EXPECT_EQ(img.color, engine::Color(0, 0, 1, 0.1f));
}

// The area spans 500..900 across and 500..540 up, so a fraction f of the range sits at x = 500 +
// 400f. Fill and handle are children of the area and start without a useful size or place along
// the track; the slider drives them through their anchors.
struct SliderTest : ::testing::Test {
  UiTest t;
  engine::Canvas& canvas = t.MakeCanvas();
  RectTransform& area = UiTest::MakeRect("Area", canvas, {0, 0}, {500, 500}, {400, 40}, {0, 0});
  RectTransform& fill = UiTest::MakeRect("Fill", area, {0, 0}, {0, 0}, {0, 0});
  RectTransform& handle = UiTest::MakeRect("Handle", area, {0, 0}, {0, 0}, {20, 0});
  Slider& slider = area.gameObject().AddComponent<Slider>();
  std::vector<float> heard;
  SliderTest() {
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    slider.minValue = 10;
    slider.maxValue = 30;
    slider.AddValueListener([this](float v) { heard.push_back(v); });
  }
};

// 15 lies (15 - 10) / (30 - 10) = 0.25 of the way along. Values outside the range stop at its
// ends, 99 at 30 and -5 at 10. With both limits equal the division would be 0 / 0, so that case
// must give 0.
TEST_F(SliderTest, NormalizedValueMapsTheRangeAndClamps) {
  slider.SetValue(15);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.25f);
  slider.SetNormalizedValue(0.5f);
  EXPECT_FLOAT_EQ(slider.value(), 20.f);
  slider.SetValue(99);
  EXPECT_FLOAT_EQ(slider.value(), 30.f);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.f);
  slider.SetValue(-5);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.f);
  slider.maxValue = slider.minValue = 10;
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.f) << "an empty range reads as 0, not NaN";
}

// At 0.75 the fill's anchors run from 0 to 0.75 of the track, 300 units, and the handle sits at
// 500 + 300 = 800. Right to left, the same value covers 0.25 to 1.
TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  slider.SetNormalizedValue(0.75f);
  EXPECT_EQ(fill.anchorMin, Vec2(0, 0));
  EXPECT_EQ(fill.anchorMax, Vec2(0.75f, 1));
  EXPECT_NEAR(fill.canvasRect().width, 300.f, 1e-3f);
  EXPECT_NEAR(handle.screenPosition().x, 800.f, 1e-3f);
  slider.direction = engine::SliderDirection::RightToLeft;
  // The direction is a plain field, so the visuals are refreshed by hand after writing it.
  slider.UpdateVisuals();
  EXPECT_EQ(fill.anchorMin, Vec2(0.25f, 0));
  EXPECT_EQ(fill.anchorMax, Vec2(1, 1));
}

// Repeating 12 is silent, and so is the move to 20. Rounding comes before the notification, so the
// listener hears 26 and not 25.6.
TEST_F(SliderTest, NotifiesOnlyRealChangesAndWholeNumbersRound) {
  slider.SetValue(12);
  slider.SetValue(12);
  slider.SetValueWithoutNotify(20);
  slider.wholeNumbers = true;
  slider.SetValue(25.6f);
  EXPECT_EQ(heard, (std::vector<float>{12.f, 26.f}));
}

TEST_F(SliderTest, PressingOnTheSliderMovesTheValueToThePointer) {
  // The fixture has no event system of its own, so this test adds one to get pointer input
  // delivered.
  engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  area.gameObject().AddComponent<Image>();  // the slider's hit area
  t.Frame();
  t.Down({600, 520});  // a quarter along the 400-unit track
  EXPECT_FLOAT_EQ(slider.value(), 15.f);
  t.Move({800, 520});
  EXPECT_FLOAT_EQ(slider.value(), 25.f) << "dragging follows the pointer";
  t.Up({800, 520});
  slider.interactable = false;
  // If the slider still listened, this press at the track's right end would set 30.
  t.Down({900, 520});
  t.Up({900, 520});
  EXPECT_FLOAT_EQ(slider.value(), 25.f) << "a non-interactable slider ignores the pointer";
}

}  // namespace
