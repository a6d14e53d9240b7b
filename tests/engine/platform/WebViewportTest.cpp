#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/web/AppIcon.h"
#include "platform/web/WebViewport.h"

namespace {

using engine::CssInsets;
using engine::Rect;
using engine::WebViewport;

TEST(WebViewport, DrawsAtTheDevicePixelRatioUpToThreePixelsAPoint) {
  struct Case {
    double width, height, ratio;
    int drawableWidth, drawableHeight;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {412, 915, 2.625, 1082, 2402},  // a phone of an odd ratio: rounded, not cut
      {390, 844, 3, 1170, 2532},     {540, 960, 1, 540, 960}, {360, 800, 4, 1080, 2400},  // capped at 3
      {360, 800, 0, 360, 800},  // a browser that reports no ratio draws one pixel a point
      {0, nan, nan, 1, 1},      // a canvas not laid out yet
  };
  for (const Case& c : cases) {
    const WebViewport v(c.width, c.height, c.ratio);
    EXPECT_EQ(v.drawableWidth(), c.drawableWidth) << c.width << "x" << c.height << " at " << c.ratio;
    EXPECT_EQ(v.drawableHeight(), c.drawableHeight) << c.width << "x" << c.height << " at " << c.ratio;
  }
}

TEST(WebViewport, TheSafeAreaComesFromTheCssInsetsInDrawablePixelsFromTheBottom) {
  const WebViewport v(390, 844, 3);  // 1170 x 2532
  EXPECT_EQ(v.SafeArea({}), Rect(0, 0, 1170, 2532));
  // A notch above, the home bar below.
  EXPECT_EQ(v.SafeArea({47, 0, 34, 0}), Rect(0, 102, 1170, 2532 - 141 - 102));
  // Turned on its side: the notch is at the left.
  const WebViewport side(844, 390, 3);
  EXPECT_EQ(side.SafeArea({0, 47, 21, 47}), Rect(141, 63, 2532 - 282, 1170 - 63));
}

TEST(WebViewport, InsetsThatLeaveNothingOrMakeNoSenseGiveTheWholeScreen) {
  const WebViewport v(100, 200, 2);
  EXPECT_EQ(v.SafeArea({150, 0, 60, 0}), Rect(0, 0, 200, 400));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(v.SafeArea({nan, -5, 10, 0}), Rect(0, 20, 200, 380)) << "a bad or negative inset counts as none";
}

TEST(AppIcon, FillsItsSquareWithTheBadgeInsideTheZoneEveryMaskKeeps) {
  for (int size : {192, 512}) {
    const engine::SpriteImage icon = engine::AppIcon::Draw(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    int badgeInside = 0, badgeOutside = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const std::uint8_t* p = &icon.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
        ASSERT_EQ(p[3], 255) << "opaque everywhere, at " << x << "," << y;
        const bool red = p[0] > p[1] + 60 && p[0] > p[2] + 60;  // the attack badge; sky and grass are not red
        const float dx = x + .5f - size / 2.f, dy = y + .5f - size / 2.f;
        const bool inSafeZone = std::sqrt(dx * dx + dy * dy) < .4f * size;
        (inSafeZone ? badgeInside : badgeOutside) += red ? 1 : 0;
      }
    EXPECT_GT(badgeInside, size * size / 10) << "the badge is drawn, at " << size;
    EXPECT_EQ(badgeOutside, 0) << "a round mask would cut the badge, at " << size;
  }
  EXPECT_TRUE(engine::AppIcon::Draw(8).empty());
}

}  // namespace
