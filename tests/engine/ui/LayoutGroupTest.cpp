/*
 * Checks where horizontal and vertical layout groups place their children inside a fixed row. Each
 * test adds a group to the row, creates children through the fixture, runs the layout and reads
 * back canvas rectangles. The row starts at the canvas origin, so those coordinates are also
 * positions within the row.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace uitest;
using engine::RectTransform;

namespace {

// A 500 x 200 row (pivot at its lower-left, at the canvas origin) with children of given widths.
struct RowTest : ::testing::Test {
  UiTest t;
  engine::Canvas& canvas = t.MakeCanvas();
  RectTransform& row = UiTest::MakeRect("Row", canvas, {0, 0}, {0, 0}, {500, 200}, {0, 0});
  std::vector<RectTransform*> kids;
  RectTransform& Kid(float w, float h = 50) {
    // The centre anchor and the (123, 456) position are deliberately unrelated to any expected
    // result, so a child the layout skipped would stand out.
    kids.push_back(&UiTest::MakeRect("Kid", row, {0.5f, 0.5f}, {123, 456}, {w, h}));
    return *kids.back();
  }
  // Results come in creation order, not sibling order, and leave out inactive children.
  std::vector<float> Lefts() const {
    std::vector<float> xs;
    for (RectTransform* k : kids)
      if (k->gameObject().activeSelf()) xs.push_back(k->canvasRect().x);
    return xs;
  }
};

// The second visible child starts at 5 + 100 + 10 = 115, and the top edge is 200 - 20 = 180. Later
// the sibling order is 60, 80, 100 wide, giving 5, 75 and 165; reversed, the 100 comes first and
// the others land at 115 and 205. The expected lists show these in creation order.
TEST_F(RowTest, HorizontalPlacesActiveChildrenInSiblingOrderWithSpacing) {
  auto& g = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  g.spacing = 10;
  g.padding.left = 5;
  g.padding.top = 20;
  Kid(100);
  Kid(60).gameObject().SetActive(false);
  Kid(80);
  g.SetLayout();
  EXPECT_EQ(Lefts(), (std::vector<float>{5, 115})) << "the inactive child takes no room";
  EXPECT_FLOAT_EQ(kids[0]->canvasRect().yMax(), 180.f) << "upper-left alignment under the top padding";
  EXPECT_EQ(kids[2]->canvasRect().width, 80.f) << "children keep their own size";

  kids[1]->gameObject().SetActive(true);
  kids[0]->transform().SetAsLastSibling();
  t.Frame();  // the UI system lays out every frame
  EXPECT_EQ(Lefts(), (std::vector<float>{165, 5, 75}));
  g.reverseArrangement = true;
  g.SetLayout();
  EXPECT_EQ(Lefts(), (std::vector<float>{5, 205, 115}));
}

// The run is 100 + 20 + 100 = 220 wide, which leaves 280 free: half of it goes in front when
// centred, all of it when right-aligned. Centred heights give (200 - 40) / 2 = 80 and (200 - 80) /
// 2 = 60.
TEST_F(RowTest, AlignmentPlacesTheRunAndControlSharesTheRow) {
  auto& g = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  g.spacing = 20;
  Kid(100, 40);
  Kid(100, 80);
  g.childAlignment = engine::TextAnchor::MiddleCenter;
  g.SetLayout();
  EXPECT_EQ(Lefts(), (std::vector<float>{140, 260}));
  EXPECT_FLOAT_EQ(kids[0]->canvasRect().y, 80.f);
  EXPECT_FLOAT_EQ(kids[1]->canvasRect().y, 60.f);
  g.childAlignment = engine::TextAnchor::LowerRight;
  g.SetLayout();
  EXPECT_EQ(Lefts(), (std::vector<float>{280, 400}));
  EXPECT_FLOAT_EQ(kids[0]->canvasRect().y, 0.f);

  // With size control on, the children split what padding and spacing leave: (500 - 20 - 20) / 2 =
  // 230 each, and 200 - 10 = 190 tall.
  g.childControlWidth = g.childControlHeight = true;
  g.padding = {10, 10, 5, 5};
  g.SetLayout();
  EXPECT_EQ(Lefts(), (std::vector<float>{10, 260}));
  EXPECT_FLOAT_EQ(kids[0]->canvasRect().width, 230.f);
  EXPECT_FLOAT_EQ(kids[1]->canvasRect().height, 190.f);
}

// The second child's top is 200 - 50 - 5 = 145, since y grows upwards while the stack grows down.
TEST_F(RowTest, VerticalStacksFromTheTop) {
  auto& g = row.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  g.spacing = 5;
  Kid(100, 50);
  Kid(100, 30);
  g.SetLayout();
  EXPECT_FLOAT_EQ(kids[0]->canvasRect().yMax(), 200.f);
  EXPECT_FLOAT_EQ(kids[1]->canvasRect().yMax(), 145.f);
  EXPECT_FLOAT_EQ(kids[1]->canvasRect().x, 0.f);
}

}  // namespace
