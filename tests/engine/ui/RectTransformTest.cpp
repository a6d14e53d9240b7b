/*
 * Checks the arithmetic of UI layout by building small element trees, setting a screen size and
 * comparing the computed rectangles with hand-worked numbers. A rectangle is first placed in
 * canvas units from its parent, anchors, pivot and offsets, with y growing upwards, and the canvas
 * scale then turns it into pixels. Tests that create UI elements hold a UiTest, whose runtime must
 * outlive them. The last test swaps the process-wide projector and has to put it back.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScreenProjector.h"

using namespace uitest;
using engine::Canvas;
using engine::Rect;
using engine::RectTransform;
using engine::Screen;

namespace {

// Compares within a thousandth because the values pass through float scaling. The checks are
// non-fatal, so one wrong rectangle reports all its bad sides, labelled with what.
void ExpectRect(const Rect& r, const Rect& want, const char* what) {
  EXPECT_NEAR(r.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(r.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(r.width, want.width, 1e-3f) << what;
  EXPECT_NEAR(r.height, want.height, 1e-3f) << what;
}

TEST(Canvas, ScalesByBlendingWidthAndHeightRatios) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  // Match 0 takes the width ratio and 1 the height ratio. In between the blend is geometric: at
  // 2160 x 1920 the ratios are 2 and 1, and match 0.5 gives the square root of 2, where a plain
  // average would give 1.5.
  const Case cases[] = {
      {{1080, 1920}, 0.5f, 1.f}, {{540, 960}, 0.f, 0.5f},    {{540, 960}, 1.f, 0.5f},
      {{2160, 1920}, 0.f, 2.f},  {{2160, 1920}, 1.f, 1.f},   {{2160, 1920}, 0.5f, std::sqrt(2.f)},
      {{1080, 2400}, 0.f, 1.f},  {{1080, 2400}, 1.f, 1.25f}, {{1080, 1920}, 7.f, 1.f},  // match clamps
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Canvas::ScaleFor(c.screen, {1080, 1920}, c.match), c.scale, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST(Canvas, CoversTheScreenInCanvasUnits) {
  UiTest t;
  Canvas& canvas = t.MakeCanvas();
  canvas.matchWidthOrHeight = 0.f;
  Screen::Set(540, 1200);
  // Width alone decides: 540 / 1080 = 0.5. Dividing the screen by that scale gives the canvas
  // size, 540 / 0.5 = 1080 by 1200 / 0.5 = 2400.
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
  EXPECT_EQ(canvas.size(), Vec2(1080.f, 2400.f));
  ExpectRect(canvas.GetComponent<RectTransform>()->canvasRect(), {0, 0, 1080, 2400}, "canvas rect");
  ExpectRect(canvas.GetComponent<RectTransform>()->screenRect(), {0, 0, 540, 1200}, "canvas on screen");
}

// One fixture laid out at two screen sizes: anchors keep elements on their edge, stretched ones
// follow the canvas, pivots pick the point that anchoredPosition places.
TEST(RectTransform, LaysOutUnderAnchorsAndPivotsAtTwoScreenSizes) {
  UiTest t;
  Canvas& canvas = t.MakeCanvas();
  canvas.matchWidthOrHeight = 0.f;  // canvas width stays 1080 units
  RectTransform& topRight = UiTest::MakeRect("TopRight", canvas, {1, 1}, {-20, -30}, {200, 100}, {1, 1});
  RectTransform& centre = UiTest::MakeRect("Centre", canvas, {0.5f, 0.5f}, {0, 100}, {300, 300});
  RectTransform& bar = UiTest::MakeRect("Bar", canvas, {0, 0}, {0, 0}, {0, 0});
  // With the anchors at both bottom corners, the offsets below are insets from the canvas sides.
  // The bar runs from 10 to 1080 - 10 = 1070, so it is 1060 wide, and from 20 to 140 in height.
  bar.anchorMax = {1, 0};
  bar.pivot = {0.5f, 0.f};
  bar.SetOffsetMin({10, 20});
  bar.SetOffsetMax({-10, 140});
  RectTransform& child = UiTest::MakeRect("Child", topRight, {0, 0}, {10, 10}, {50, 50}, {0, 0});

  struct Size {
    int w, h;
    Rect topRight, centre, bar, child;  // canvas units
  };
  // For the top-right element the pivot lands at (1080 - 20, 1920 - 30) = (1060, 1890), and its
  // 200 x 100 size reaches back to (860, 1790). The second screen is 2400 units tall, which moves
  // only y, to 2400 - 30 - 100 = 2270. The child adds its own (10, 10) to that corner.
  const Size sizes[] = {
      {1080, 1920, {860, 1790, 200, 100}, {390, 910, 300, 300}, {10, 20, 1060, 120}, {870, 1800, 50, 50}},
      {540, 1200, {860, 2270, 200, 100}, {390, 1150, 300, 300}, {10, 20, 1060, 120}, {870, 2280, 50, 50}},
  };
  for (const Size& s : sizes) {
    Screen::Set(s.w, s.h);
    ExpectRect(topRight.canvasRect(), s.topRight, "top-right");
    ExpectRect(centre.canvasRect(), s.centre, "centre");
    ExpectRect(bar.canvasRect(), s.bar, "stretched bar");
    ExpectRect(child.canvasRect(), s.child, "child of top-right");
    const float k = canvas.scaleFactor();
    const Rect px = topRight.screenRect();
    ExpectRect(px, {s.topRight.x * k, s.topRight.y * k, s.topRight.width * k, s.topRight.height * k}, "pixels");
  }
  // Laying out at two sizes must not write back into the offsets. The right one is negative
  // because that edge lies inside its anchor.
  EXPECT_EQ(bar.offsetMin(), Vec2(10, 20));
  EXPECT_EQ(bar.offsetMax(), Vec2(-10, 140));
}

TEST(RectTransform, RotationAndScaleTurnAboutThePivotAndCarryChildren) {
  UiTest t;
  Canvas& canvas = t.MakeCanvas();
  RectTransform& panel = UiTest::MakeRect("Panel", canvas, {0, 0}, {500, 500}, {200, 100});
  RectTransform& dot = UiTest::MakeRect("Dot", panel, {1, 0.5f}, {0, 0}, {10, 10});
  panel.transform().SetLocalEulerAngles({0, 0, 90});
  panel.transform().SetLocalScale({2, 1, 1});
  // Corner 0 is the lower left and corner 2 the upper right of the unturned panel, and they keep
  // those numbers when it turns. Corner 0 starts at (-200, -50) from the pivot after scaling, and
  // the quarter turn takes it to (50, -200), hence (550, 300).
  Vec2 c[4];
  panel.GetWorldCorners(c);
  // 200 x 100 scaled to 400 x 100, then turned a quarter: 100 wide, 400 tall around (500, 500).
  EXPECT_NEAR(c[0].x, 550.f, 1e-3f);
  EXPECT_NEAR(c[0].y, 300.f, 1e-3f);
  EXPECT_NEAR(c[2].x, 450.f, 1e-3f);
  EXPECT_NEAR(c[2].y, 700.f, 1e-3f);
  const Vec2 dotAt = dot.screenPosition();  // the right edge's middle went up
  EXPECT_NEAR(dotAt.x, 500.f, 1e-3f);
  EXPECT_NEAR(dotAt.y, 700.f, 1e-3f);
  // This point lies in the turned box (x 450 to 550, y 300 to 700) but outside the unturned one,
  // the reverse of the next check.
  EXPECT_TRUE(panel.ContainsScreenPoint({520, 680}));
  EXPECT_FALSE(panel.ContainsScreenPoint({590, 520})) << "inside the unturned box, outside the turned one";
}

TEST(RectTransform, SetScreenPositionMovesThePivotThere) {
  UiTest t;
  Canvas& canvas = t.MakeCanvas();
  canvas.matchWidthOrHeight = 0.f;
  Screen::Set(540, 960);  // half scale
  RectTransform& parent = UiTest::MakeRect("Parent", canvas, {1, 1}, {-100, -100}, {200, 200});
  parent.transform().SetLocalScale({2, 2, 1});
  RectTransform& knob = UiTest::MakeRect("Knob", parent, {0.5f, 0.5f}, {0, 0}, {40, 40});
  // The parent's centre is at canvas (980, 1820), which is pixel (490, 910), so the knob has to
  // travel (-390, -710) pixels back through both the canvas scale and the parent's scale.
  knob.SetScreenPosition({100, 200});
  EXPECT_NEAR(knob.screenPosition().x, 100.f, 1e-3f);
  EXPECT_NEAR(knob.screenPosition().y, 200.f, 1e-3f);
  Vec2 local;
  // Local coordinates are measured from the pivot, so the point the knob was just moved to must
  // come back as zero.
  ASSERT_TRUE(knob.ScreenToLocal({100, 200}, local));
  EXPECT_NEAR(glm::length(local), 0.f, 1e-3f);
}

TEST(RectTransform, SizeAndEdgeHelpersKeepTheOtherEdge) {
  UiTest t;
  Canvas& canvas = t.MakeCanvas();
  RectTransform& r = UiTest::MakeRect("R", canvas, {0, 0}, {0, 0}, {100, 100}, {0, 0});
  r.anchorMax = {1, 0};
  // The anchors now span the 1080 units of the canvas, so a final width of 300 needs a sizeDelta
  // of 300 - 1080 = -780, not 300.
  r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_NEAR(r.rect().width, 300.f, 1e-3f);
  r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 50, 80);
  ExpectRect(r.canvasRect(), {0, 1920 - 50 - 80, 300, 80}, "inset from the top");
  r.SetOffsetMax(r.offsetMax() + Vec2(0, 20));
  ExpectRect(r.canvasRect(), {0, 1920 - 50 - 80, 300, 100}, "only the upper edge moved");
}

TEST(RectTransform, ElementWithoutCanvasLaysOutAgainstTheScreenInPixels) {
  UiTest t;
  Screen::Set(800, 600);
  auto& go = engine::GameObject::Create("Loose");
  auto& r = go.AddComponent<RectTransform>();
  r.anchorMin = r.anchorMax = {1, 1};
  r.pivot = {1, 1};
  r.sizeDelta = {100, 50};
  EXPECT_EQ(r.canvas(), nullptr);
  // With no canvas there is no scaling: 800 - 100 = 700 and 600 - 50 = 550.
  ExpectRect(r.screenRect(), {700, 550, 100, 50}, "screen-anchored");
}

// Takes screen y from world z and adds uneven offsets, so a projected point cannot be mistaken for
// one passed through: (1, 2, 3) becomes (1 * 10 + 5, 3 * 10 + 7) = (15, 37).
struct FixedProjector : engine::ScreenProjector {
  engine::Vec3 WorldToScreen(const engine::Vec3& w) const override { return {w.x * 10 + 5, w.z * 10 + 7, w.y}; }
  engine::Vec3 ScreenToWorld(const engine::Vec3& s) const override { return s; }
};

TEST(RectTransformUtility, WorldToScreenGoesThroughTheInstalledProjector) {
  engine::Runtime rt;
  EXPECT_EQ(engine::RectTransformUtility::WorldToScreenPoint({3, 4, 5}), Vec2(3, 4)) << "no projector: as it is";
  FixedProjector p;
  engine::ScreenProjector::SetCurrent(&p);
  EXPECT_EQ(engine::RectTransformUtility::WorldToScreenPoint({1, 2, 3}), Vec2(15, 37));
  // The projector lives on this test's stack, so it must be uninstalled before the test returns or
  // the global pointer would dangle.
  engine::ScreenProjector::SetCurrent(nullptr);
}

}  // namespace
