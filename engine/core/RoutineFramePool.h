#pragma once
// RoutineFramePool: where routine frames live. A routine started for every hit (a combo panel's
// count, a damage flash) would otherwise cost a heap allocation each time; freed frames are kept
// by size and handed out again, so that routines that come and go allocate nothing once warm.
// One pool per thread: the engine runs a runtime on one thread at a time.
#include <cstddef>

namespace engine {

class RoutineFramePool {
 public:
  static void* Allocate(std::size_t bytes);
  static void Free(void* frame, std::size_t bytes) noexcept;
};

}  // namespace engine
