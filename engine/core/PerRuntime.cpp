/*
 * Lets one static handle name a different object in each runtime. The handle holds a slot number,
 * handed out once per process, and each runtime keeps its own vector of references indexed by it.
 * The vectors grow only when a target is set, so reading a slot past the end gives null.
 */
#include "engine/core/PerRuntime.h"

#include <atomic>
#include <cassert>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RuntimeState.h"

namespace engine {

namespace {
struct PerRuntimeTargets {
  std::vector<RefBase> slots;
};
}  // namespace

std::size_t detail::NewPerRuntimeSlot() {
  // Handles are made during static initialisation, in any order across files.
  static std::atomic<std::size_t> next{0};
  return next++;
}

Object* detail::PerRuntimeTarget(const Runtime& runtime, std::size_t slot) {
  const PerRuntimeTargets* targets = FindRuntimeState<PerRuntimeTargets>(runtime);
  return targets && slot < targets->slots.size() ? targets->slots[slot].object() : nullptr;
}

Object* detail::PerRuntimeTarget(std::size_t slot) {
  const Runtime* rt = Runtime::TryCurrent();
  return rt ? PerRuntimeTarget(*rt, slot) : nullptr;
}

void detail::SetPerRuntimeTarget(std::size_t slot, Object* target) {
  Runtime* rt = Runtime::TryCurrent();
  assert((rt || !target) && "a per-runtime handle is set only while a runtime is current");
  if (!rt) return;
  auto& slots = RuntimeState<PerRuntimeTargets>(*rt).slots;
  // Setting slot 5 first makes six entries.
  if (slots.size() <= slot) slots.resize(slot + 1);
  slots[slot].Reset(target);
}

}  // namespace engine
