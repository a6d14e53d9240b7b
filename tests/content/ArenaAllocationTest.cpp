// The real Arena, fighting, allocates nothing on the heap once it has warmed up: every list,
// pool and cache of a frame has grown to its size by then. The count does not depend on the
// machine's speed (fixed frame time, fixed seed), so it is checked here and not only measured.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "ArenaFight.h"

namespace {

constexpr int kWarmUpFrames = 600;   // ten seconds of fighting, and on to the top combo rank
constexpr int kCountedFrames = 600;  // ten more, with punches, hits, bars and numbers

TEST(ArenaAllocations, AFightAllocatesNothingPerFrameAfterWarmUp) {
  for (int dummies : {12, 30}) {
    arenafight::ArenaFight arena(dummies);
    arena.WarmUp(kWarmUpFrames);
    const double damageBefore = arena.DamageDealt();
    const long before = alloccount::Allocations();
    for (int i = 0; i < kCountedFrames; ++i) arena.Frame();
    const long allocations = alloccount::Allocations() - before;
    EXPECT_GT(arena.DamageDealt(), damageBefore) << "no punch landed while counting: the fight did not run";
    EXPECT_EQ(allocations, 0) << dummies << " dummies: " << static_cast<double>(allocations) / kCountedFrames
                              << " heap allocations per frame";
  }
}

}  // namespace
