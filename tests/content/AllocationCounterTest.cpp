// The counting allocator stands in for every form of operator new and delete, so that a sanitizer
// build sees each allocation freed by the matching call (a nothrow buffer freed by the replaced
// delete is reported as a mismatch), and each form is counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "AllocationCounter.h"

namespace {

struct alignas(64) Wide {
  char bytes[64];
};

// An allocation whose pointer escapes here cannot be optimised away, as an unused new may be.
int* volatile g_escaped = nullptr;

TEST(AllocationCounter, CountsPlainAndNothrowNew) {
  long before = alloccount::Allocations();
  g_escaped = new int(1);
  delete g_escaped;
  EXPECT_EQ(alloccount::Allocations() - before, 1);
  before = alloccount::Allocations();
  g_escaped = new (std::nothrow) int[8];
  ASSERT_NE(g_escaped, nullptr);
  delete[] g_escaped;
  EXPECT_EQ(alloccount::Allocations() - before, 1);
}

TEST(AllocationCounter, AlignedNewIsAlignedAndFreedByItsPair) {
  auto wide = std::make_unique<Wide>();
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.get()) % alignof(Wide), 0u);
  std::vector<Wide> many(3);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(many.data()) % alignof(Wide), 0u);
  Wide* unsized = static_cast<Wide*>(::operator new (sizeof(Wide), std::align_val_t{alignof(Wide)}, std::nothrow));
  ASSERT_NE(unsized, nullptr);
  ::operator delete (unsized, std::align_val_t{alignof(Wide)}, std::nothrow);
}

TEST(AllocationCounter, StableSortsBufferIsFreedByItsPair) {
  std::vector<int> values(4096);
  for (int i = 0; i < 4096; ++i) values[i] = (i * 7919) % 4096;
  std::stable_sort(values.begin(), values.end());
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

}  // namespace
