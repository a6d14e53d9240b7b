#pragma once
// BulletBlocks: where Bullet's memory and the world's bodies live. Bodies come and go with every
// punch, bullet and enemy switched on; their blocks (shapes, collision objects, broadphase proxies
// and tree nodes, the bodies themselves) are kept by size when freed and handed out again, and a
// scene's bodies are made once while it loads (`Warm`), so that switching an object on in the
// middle of a fight takes nothing from the heap. What a body is made of is kept apart from the
// rest of Bullet's memory (its arrays growing in a step), which would otherwise take the blocks
// made for the bodies. One pool per thread, like the routine frames'; a block freed on another
// thread joins that thread's pool.
#include <cstddef>
#include <initializer_list>

namespace engine {

class BulletBlocks {
 public:
  // Routes Bullet's allocations here; idempotent. Called before the first Bullet object exists.
  static void Install();
  static void* Allocate(std::size_t bytes);
  static void Free(void* block) noexcept;
  // Makes sure the bodies' free blocks hold `count` of each size asked for (sizes that share a
  // block size add up), allocating only what is missing: a scene loaded after another finds the
  // blocks its predecessor's bodies left.
  struct Need {
    std::size_t bytes;
    int count;
  };
  static void Keep(std::initializer_list<Need> needs);

  // While one lives, what is allocated is a part of a body and comes from the bodies' blocks.
  class BodyScope {
   public:
    BodyScope();
    ~BodyScope();
    BodyScope(const BodyScope&) = delete;
    BodyScope& operator=(const BodyScope&) = delete;
  };
};

// Allocator for containers that belong to bodies (a body's collider slots).
template <class T>
struct BulletBlockAllocator {
  using value_type = T;
  BulletBlockAllocator() = default;
  template <class U>
  BulletBlockAllocator(const BulletBlockAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(BulletBlocks::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t) noexcept { BulletBlocks::Free(p); }
  template <class U>
  bool operator==(const BulletBlockAllocator<U>&) const {
    return true;
  }
};

}  // namespace engine
