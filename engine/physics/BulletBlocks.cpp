/*
 * Serves Bullet and the physics bodies from per-thread lists of freed blocks, falling back to
 * malloc when a list is empty. Each block's header records its size class and whether it belongs
 * to bodies, and Free uses that record to choose the list. Blocks above the largest class, or
 * handled after the thread's pool is destroyed, go straight to and from the heap.
 */
#include "BulletBlocks.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace engine {

namespace {
constexpr std::size_t kGrain = 16;    // bytes, also the alignment every block keeps
constexpr std::size_t kClasses = 64;  // blocks up to 1 KiB are pooled; larger ones are not
constexpr std::uint32_t kUnpooled = 0xFFFFFFFFu;
constexpr std::uint32_t kBodyBit = 0x10000u;  // in a header: the block is one of the bodies'

// Each block starts with its size class, a grain ahead of what it hands out: Bullet's free names
// only the address.
struct alignas(kGrain) Header {
  std::uint32_t sizeClass;
};
// The header fills exactly one grain, so the bytes after it keep the alignment of the allocation.
static_assert(sizeof(Header) == kGrain);

// The link is written into the freed block's own bytes, leaving the header before it intact.
struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  std::array<FreeBlock*, kClasses> free{};
  std::array<FreeBlock*, kClasses> bodies{};
  std::array<int, kClasses> freeBodies{};  // how many blocks each list of `bodies` holds
  int bodyDepth = 0;
  bool alive = true;
  ~Pool() {
    alive = false;
    for (auto* lists : {&free, &bodies})
      for (FreeBlock*& head : *lists)
        while (head) std::free(reinterpret_cast<Header*>(std::exchange(head, head->next)) - 1);
  }
  FreeBlock*& Head(std::uint32_t tagged) { return (tagged & kBodyBit ? bodies : free)[tagged & ~kBodyBit]; }
};

thread_local Pool t_pool;

std::uint32_t ClassOf(std::size_t bytes) {
  // Rounds up to whole grains, counting from zero: 1 to 16 bytes give class 0, 17 give class 1,
  // 1024 give class 63, and 1025 are not pooled.
  const std::size_t c = (std::max<std::size_t>(bytes, 1) + kGrain - 1) / kGrain - 1;
  return c < kClasses ? static_cast<std::uint32_t>(c) : kUnpooled;
}

// `sizeClass` may carry kBodyBit.
void* FromHeap(std::uint32_t sizeClass, std::size_t bytes) {
  // Pooled blocks get the full size of their class, so any later request of that class fits.
  const std::size_t body = sizeClass == kUnpooled ? bytes : ((sizeClass & ~kBodyBit) + 1) * kGrain;
  void* memory = std::malloc(sizeof(Header) + body);
  if (!memory) throw std::bad_alloc();
  auto* header = static_cast<Header*>(memory);
  header->sizeClass = sizeClass;
  return header + 1;
}

void* BulletAllocate(std::size_t bytes, int alignment) {
  assert(alignment <= static_cast<int>(kGrain));
  (void)alignment;
  return BulletBlocks::Allocate(bytes);
}
}  // namespace

void BulletBlocks::Install() {
  static const bool installed = [] {
    btAlignedAllocSetCustomAligned(&BulletAllocate, &BulletBlocks::Free);
    return true;
  }();
  (void)installed;
}

void* BulletBlocks::Allocate(std::size_t bytes) {
  std::uint32_t c = ClassOf(bytes);
  if (c == kUnpooled || !t_pool.alive) return FromHeap(c, bytes);
  if (t_pool.bodyDepth > 0) c |= kBodyBit;
  FreeBlock*& head = t_pool.Head(c);
  if (FreeBlock* block = head) {
    head = block->next;
    if (c & kBodyBit) --t_pool.freeBodies[c & ~kBodyBit];
    return block;
  }
  return FromHeap(c, bytes);
}

void BulletBlocks::Free(void* block) noexcept {
  if (!block) return;
  Header* header = static_cast<Header*>(block) - 1;
  const std::uint32_t c = header->sizeClass;
  // This test must come first: kUnpooled also has kBodyBit set and would index far outside the
  // lists.
  if (c == kUnpooled || !t_pool.alive) {
    std::free(header);
    return;
  }
  auto* f = static_cast<FreeBlock*>(block);
  FreeBlock*& head = t_pool.Head(c);
  f->next = head;
  head = f;
  if (c & kBodyBit) ++t_pool.freeBodies[c & ~kBodyBit];
}

void BulletBlocks::Keep(std::initializer_list<Need> needs) {
  if (!t_pool.alive) return;
  // Sizes in one class add up: three of 20 bytes and two of 30 both fall in class 1, so it wants
  // five.
  std::array<int, kClasses> wanted{};
  for (const Need& need : needs)
    if (const std::uint32_t c = ClassOf(need.bytes); c != kUnpooled) wanted[c] += need.count;
  // New blocks come from FromHeap because Allocate would just hand back a free one; Free then
  // lists each block and raises the count that ends the loop.
  for (std::uint32_t c = 0; c < kClasses; ++c)
    while (t_pool.freeBodies[c] < wanted[c]) Free(FromHeap(c | kBodyBit, (c + 1) * kGrain));
}

// A depth rather than a flag, so that scopes can nest.
BulletBlocks::BodyScope::BodyScope() { ++t_pool.bodyDepth; }
BulletBlocks::BodyScope::~BodyScope() { --t_pool.bodyDepth; }

}  // namespace engine
