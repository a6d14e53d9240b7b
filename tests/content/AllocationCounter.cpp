#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
std::atomic<void (*)()> g_watcher{nullptr};
thread_local bool t_watching = false;
void Count() {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  void (*watcher)() = g_watcher.load(std::memory_order_relaxed);
  if (!watcher || t_watching) return;
  t_watching = true;  // what the watcher allocates is not watched
  watcher();
  t_watching = false;
}
}  // namespace

void alloccount::SetWatcher(void (*seen)()) { g_watcher.store(seen, std::memory_order_relaxed); }

long alloccount::Allocations() { return g_allocations.load(std::memory_order_relaxed); }

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer owns malloc: only the C++ allocations are counted. Every form of operator new and
// delete is replaced, so that none is left to the sanitizer's own pair: memory from its nothrow new
// (std::stable_sort's buffer) freed by the delete here would be a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
void* Allocate(std::size_t n) {
  Count();
  return std::malloc(n ? n : 1);
}
void* AllocateAligned(std::size_t n, std::align_val_t align) {
  Count();
  // aligned_alloc wants a whole number of alignments, and at least one.
  const auto a = static_cast<std::size_t>(align);
  return std::aligned_alloc(a, n ? (n + a - 1) / a * a : a);
}
template <typename P>
P OrThrow(P p) {
  if (!p) throw std::bad_alloc();
  return p;
}
}  // namespace

void* operator new(std::size_t n) { return OrThrow(Allocate(n)); }
void* operator new[](std::size_t n) { return OrThrow(Allocate(n)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { return OrThrow(AllocateAligned(n, a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return OrThrow(AllocateAligned(n, a)); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAligned(n, a);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
#else
// Counting at malloc sees every heap allocation of the process, C++ or not (Bullet, SQLite and the
// C++ library all end up here); glibc's own entry points do the work.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t n) {
  Count();
  return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
  Count();
  return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
  Count();
  return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
}
#endif
