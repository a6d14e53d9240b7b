#include "OffscreenFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace platformtest {

using engine::Vec2;

// A canvas at one pixel per unit over the whole test window.
class OffscreenUi : public Offscreen {
 protected:
  void SetUp() override {
    Offscreen::SetUp();
    if (HasFatalFailure()) return;
    engine::RegisterUiTypes(engine::TypeRegistry::Get());
    auto& go = engine::GameObject::Create("Canvas");
    go.AddComponent<engine::RectTransform>();
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.referenceResolution = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
    canvas_ = &go;
  }

  // An element with its lower-left corner at `min` pixels from the lower-left of the screen.
  engine::GameObject& Element(const char* name, Vec2 min, Vec2 size) {
    auto& go = engine::GameObject::Create(name, &canvas_->transform());
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0.f, 0.f};
    rt.pivot = {0.f, 0.f};
    rt.anchoredPosition = min;
    rt.sizeDelta = size;
    return go;
  }

  engine::GameObject* canvas_ = nullptr;
};

TEST_F(OffscreenUi, LabelDrawsInsideItsRectangleOnly) {
  MakeCamera(engine::Colors::Black);
  auto& go = Element("Label", {40.f, 140.f}, {100.f, 40.f});
  auto& label = go.AddComponent<engine::Label>();
  label.text = "Éàü ñ";
  label.fontSize = 30.f;
  label.alignment = engine::TextAnchor::MiddleCenter;
  Draw();
  auto lit = [](Pixel p) { return p.r + p.g + p.b > 60; };
  // Image rows run from the top: the rectangle spans rows [h-180, h-140).
  const int top = session.height() - 180, bottom = session.height() - 140;
  EXPECT_GT(Count(40, top, 140, bottom, lit), 80);
  const int all = Count(0, 0, session.width(), session.height(), lit);
  EXPECT_EQ(all, Count(40, top, 140, bottom, lit)) << "no text pixel outside the label's rectangle";
}

TEST_F(OffscreenUi, RadialFillOfHalfCoversHalfTheImage) {
  MakeCamera(engine::Colors::Black);
  auto& go = Element("Cooldown", {30.f, 100.f}, {120.f, 120.f});
  auto& image = go.AddComponent<engine::Image>();
  image.sprite = "white";
  image.color = engine::Colors::Red;
  image.type = engine::ImageType::Filled;
  image.fillMethod = engine::FillMethod::Radial360;
  image.fillOrigin = 2;  // from the top, clockwise: the right half
  image.SetFillAmount(0.5f);
  Draw();
  auto red = [](Pixel p) { return p.r > 128 && p.g < 60; };
  const int top = session.height() - 220;
  const int covered = Count(30, top, 150, top + 120, red);
  EXPECT_NEAR(covered, 120 * 120 / 2, 120 * 120 / 40);
  EXPECT_GT(Count(90, top, 150, top + 120, red), Count(30, top, 90, top + 120, red) * 10) << "the right half is filled";
  image.SetFillAmount(0.25f);
  Draw();
  EXPECT_NEAR(Count(30, top, 150, top + 120, red), 120 * 120 / 4, 120 * 120 / 40);
}

// Sprites reach the texture when the UI first shows them, with the smaller mip levels that a
// small icon samples.
TEST_F(OffscreenUi, ASpriteFirstShownLaterDrawsAtFullAndSmallSizes) {
  MakeCamera(engine::Colors::Black);
  auto& big = Element("Big", {20.f, 100.f}, {120.f, 120.f}).AddComponent<engine::Image>();
  big.sprite = "white";
  big.color = engine::Color{0.f, 1.f, 0.f, 1.f};
  Draw(2);
  auto green = [](Pixel p) { return p.g > 200 && p.r < 40; };
  const int top = session.height() - 220;
  EXPECT_TRUE(green(At(22, top + 2))) << "a plain square reaches its corners";

  big.sprite = "circle";
  auto& small = Element("Small", {150.f, 20.f}, {16.f, 16.f}).AddComponent<engine::Image>();
  small.sprite = "circle";
  small.color = engine::Color{0.f, 1.f, 0.f, 1.f};
  Draw();
  EXPECT_TRUE(green(At(80, top + 60))) << "the circle's middle";
  EXPECT_FALSE(green(At(22, top + 2))) << "the circle leaves the corners out";
  EXPECT_TRUE(green(At(158, session.height() - 28))) << "the small circle samples a smaller mip level";
}

TEST_F(OffscreenUi, TheWholeUiIsOneDrawCall) {
  MakeCamera(engine::Colors::Black);
  for (int i = 0; i < 12; ++i) {
    auto& icon = Element("Icon", {static_cast<float>(i % 4) * 40.f, static_cast<float>(i / 4) * 40.f}, {36.f, 36.f});
    icon.AddComponent<engine::Image>().sprite = i % 2 ? "icon_attack" : "rank_s";
    auto& text = Element("Text", {0.f, 200.f + static_cast<float>(i) * 8.f}, {180.f, 20.f});
    text.AddComponent<engine::Label>().text = "Stage " + std::to_string(i);
  }
  Draw();
  const auto& stats = runtime.GetSystem<engine::RenderSystem>().stats();
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_GT(stats.uiQuads, 12 + 12 * 6);
}

}  // namespace platformtest

namespace platformtest {

// A wide frame keeps the rounded corners of its sprite when sliced: each corner looks exactly like
// the corner of a square frame drawn at the size where the sprite's border is that wide.
// Stretched, the corners smear.
TEST_F(OffscreenUi, ASlicedFrameKeepsItsCornersWhereAStretchedOneSmears) {
  MakeCamera(engine::Colors::Black);
  auto& wide = Element("Wide", {10.f, 100.f}, {160.f, 60.f}).AddComponent<engine::Image>();
  wide.sprite = "button_frame";
  wide.sliceBorder = 24.f;
  auto& square = Element("Square", {10.f, 200.f}, {96.f, 96.f}).AddComponent<engine::Image>();  // border 0.25 x 96
  square.sprite = "button_frame";
  // Pixels that differ between the wide frame's corners and the square's (image rows from the top).
  auto cornerDifferences = [&] {
    const int wideTop = session.height() - 160, wideBottom = session.height() - 100;
    const int squareTop = session.height() - 296, squareBottom = session.height() - 200;
    int differ = 0;
    for (int dy = 0; dy < 24; ++dy)
      for (int dx = 0; dx < 24; ++dx) {
        differ += !Near(At(10 + dx, wideTop + dy), At(10 + dx, squareTop + dy), 12);                // upper left
        differ += !Near(At(10 + dx, wideBottom - 1 - dy), At(10 + dx, squareBottom - 1 - dy), 12);  // lower left
      }
    return differ;
  };
  wide.type = engine::ImageType::Simple;
  Draw();
  EXPECT_GT(cornerDifferences(), 60) << "stretched: the corners smear";
  wide.type = engine::ImageType::Sliced;
  Draw();
  EXPECT_LT(cornerDifferences(), 12) << "sliced: the corners are the sprite's own";
  auto lit = [](Pixel p) { return p.r + p.g + p.b > 200; };
  EXPECT_TRUE(lit(At(90, session.height() - 130))) << "the middle is filled";
  EXPECT_EQ(Count(0, session.height() - 190, session.width(), session.height(), lit),
            Count(10, session.height() - 160, 170, session.height() - 100, lit))
      << "nothing drawn outside the rectangle";
}

// Plain colour quads are drawn by a program of their own; between sampled ones they still keep
// the order of the canvas, so a dimmer added after an icon covers it and a label added after a
// plain panel shows on it.
TEST_F(OffscreenUi, PlainAndSampledQuadsKeepTheirOrder) {
  MakeCamera(engine::Colors::Black);
  auto& panel = Element("Panel", {20.f, 20.f}, {160.f, 60.f}).AddComponent<engine::Image>();
  panel.sprite = "white";
  panel.color = engine::Color{0.f, 0.f, 1.f, 1.f};
  auto& text = Element("Text", {20.f, 20.f}, {160.f, 60.f}).AddComponent<engine::Label>();
  text.text = "HIT";
  text.fontSize = 50.f;
  text.color = engine::Colors::White;
  auto& icon = Element("Icon", {60.f, 120.f}, {60.f, 60.f}).AddComponent<engine::Image>();
  icon.sprite = "circle";
  icon.color = engine::Color{0.f, 1.f, 0.f, 1.f};
  auto& dimmer = Element("Dimmer", {0.f, 100.f}, {static_cast<float>(kWidth), 100.f}).AddComponent<engine::Image>();
  dimmer.sprite = "white";
  dimmer.color = engine::Color{0.f, 0.f, 0.f, 0.5f};
  Draw();
  const int panelTop = session.height() - 80, panelBottom = session.height() - 20;
  auto white = [](Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; };
  auto blue = [](Pixel p) { return p.b > 200 && p.r < 40; };
  EXPECT_GT(Count(20, panelTop, 180, panelBottom, white), 100) << "the label over its panel";
  EXPECT_GT(Count(20, panelTop, 180, panelBottom, blue), 1000) << "the panel round the letters";
  const Pixel iconMiddle = At(90, session.height() - 150);
  EXPECT_GT(iconMiddle.g, 100) << "the icon shows through the dimmer";
  EXPECT_LT(iconMiddle.g, 160) << "the dimmer drawn over the icon darkens it";
}

// White text over a light backdrop, as the stage label over sand: the shadow adds dark pixels
// around the glyphs and draws under them, never over them.
TEST_F(OffscreenUi, LabelShadowDrawsUnderTheTextOffsetDownAndRight) {
  MakeCamera(engine::Colors::Black);
  auto& back = Element("Backdrop", {0.f, 0.f}, {static_cast<float>(kWidth), static_cast<float>(kHeight)});
  auto& image = back.AddComponent<engine::Image>();
  image.sprite = "white";
  image.color = {0.8f, 0.8f, 0.8f, 1.f};
  auto& label = Element("Label", {40.f, 140.f}, {160.f, 50.f}).AddComponent<engine::Label>();
  label.text = "Stage";
  label.fontSize = 40.f;
  label.color = engine::Colors::White;
  auto dark = [](Pixel p) { return p.r + p.g + p.b < 200; };
  auto white = [](Pixel p) { return p.r > 250 && p.g > 250 && p.b > 250; };
  const int w = session.width(), h = session.height();
  Draw();
  ASSERT_EQ(Count(0, 0, w, h, dark), 0);
  const int textPixels = Count(0, 0, w, h, white);
  ASSERT_GT(textPixels, 100);

  label.shadowColor = engine::Colors::Black;
  label.shadowDistance = 3.f;
  Draw();
  EXPECT_GT(Count(0, 0, w, h, dark), textPixels / 4) << "the shadow shows beside the glyphs";
  EXPECT_GT(Count(0, 0, w, h, white), textPixels * 3 / 4) << "the glyphs stay on top of their shadow";
  // Offset down and right: the first row with a dark pixel lies below the first white row.
  auto firstRow = [&](auto pred) {
    for (int y = 0; y < h; ++y)
      if (Count(0, y, w, y + 1, pred) > 0) return y;
    return h;
  };
  EXPECT_GT(firstRow(dark), firstRow(white));
}

}  // namespace platformtest
