#include "engine/core/PerRuntime.h"

#include <atomic>

namespace engine {

std::size_t detail::NewPerRuntimeSlot() {
  // Handles are made during static initialisation, in any order across files.
  static std::atomic<std::size_t> next{0};
  return next++;
}

}  // namespace engine
