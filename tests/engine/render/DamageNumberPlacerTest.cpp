/*
 * Checks that damage numbers keep clear of the bars and of each other. Begin takes a frame's bars
 * and forgets the numbers placed before it; Place then returns the wanted rectangle, raised if
 * something is in its way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/DamageNumberPlacer.h"

using engine::DamageNumberPlacer;
using engine::Rect;

namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: a number at y
// 512 is clear of a bar that ends at 512.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST(DamageNumberPlacer, ANumberOnABarIsLiftedClearOfIt) {
  DamageNumberPlacer placer;
  const std::vector<Rect> bars{{200, 500, 90, 12}};
  placer.Begin(bars);
  const Rect placed = placer.Place({220, 495, 40, 24});
  EXPECT_FALSE(Overlap(placed, bars[0]));
  EXPECT_FLOAT_EQ(placed.x, 220.f) << "only lifted, never shifted sideways";
  EXPECT_GE(placed.y, bars[0].yMax());
  EXPECT_LT(placed.y, bars[0].yMax() + 2 * DamageNumberPlacer::kGap) << "lifted no more than it takes";
}

TEST(DamageNumberPlacer, ABurstOfHitsStacksWithoutOverlapAndClearOfEveryBar) {
  DamageNumberPlacer placer;
  const std::vector<Rect> bars{{200, 500, 90, 12}, {190, 560, 110, 12}};
  placer.Begin(bars);
  std::vector<Rect> placed;
  // All six want almost the same spot, and the second bar, from 560 to 572, stands in the path of
  // the growing stack.
  for (int i = 0; i < 6; ++i) placed.push_back(placer.Place({215.f + 3.f * i, 490.f, 40, 24}));
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (const Rect& bar : bars) EXPECT_FALSE(Overlap(placed[i], bar)) << "number " << i << " covers a bar";
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(placed[i], placed[j])) << i << " covers " << j;
  }
}

TEST(DamageNumberPlacer, ANumberInTheClearStaysAndANewFrameForgetsTheLast) {
  DamageNumberPlacer placer;
  placer.Begin({});
  const Rect free{10, 10, 40, 24};
  EXPECT_EQ(placer.Place(free), free);
  placer.Begin({});
  EXPECT_EQ(placer.Place(free), free) << "last frame's numbers are not this frame's obstacles";
}

}  // namespace
