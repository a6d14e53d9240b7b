#include "RoutineFramePool.h"

#include <array>
#include <new>
#include <utility>

namespace engine {

namespace {
constexpr std::size_t kGrain = 64;    // bytes: frames are pooled by size rounded up to this
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled; larger ones are not

struct FreeFrame {
  FreeFrame* next;
};

struct Pool {
  std::array<FreeFrame*, kClasses> free{};
  ~Pool() {
    for (FreeFrame*& head : free)
      while (head) ::operator delete(std::exchange(head, head->next));
  }
};

thread_local Pool t_pool;

std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }
}  // namespace

void* RoutineFramePool::Allocate(std::size_t bytes) {
  const std::size_t c = ClassOf(bytes);
  if (c >= kClasses) return ::operator new(bytes);
  if (FreeFrame* f = t_pool.free[c]) {
    t_pool.free[c] = f->next;
    return f;
  }
  return ::operator new((c + 1) * kGrain);
}

void RoutineFramePool::Free(void* frame, std::size_t bytes) noexcept {
  const std::size_t c = ClassOf(bytes);
  if (c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  auto* f = static_cast<FreeFrame*>(frame);
  f->next = t_pool.free[c];
  t_pool.free[c] = f;
}

}  // namespace engine
