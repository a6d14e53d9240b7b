#pragma once
// PerRuntime<T>: a static handle with one target per runtime, for singletons such as a scene's
// manager (`static inline engine::PerRuntime<GameManager> instance;`). Reading and assigning act
// on the current runtime's slot, so a second runtime, alive beside the first or made after it,
// never sees the first one's object. Like Ref, it reads as null once its object is destroyed,
// and everywhere when no runtime is current.
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RuntimeState.h"

namespace engine {

namespace detail {
// Each PerRuntime handle gets a number when it is made; a runtime keeps one Ref per number.
std::size_t NewPerRuntimeSlot();
struct PerRuntimeTargets {
  std::vector<RefBase> slots;
};
}  // namespace detail

template <class T> class PerRuntime {
 public:
  PerRuntime() : slot_(detail::NewPerRuntimeSlot()) {}
  PerRuntime(const PerRuntime&) = delete;
  PerRuntime& operator=(const PerRuntime&) = delete;

  // The current runtime's target; null when none was set, it was destroyed, or no runtime runs.
  T* get() const { return static_cast<T*>(Object()); }
  // The target in a given runtime, whichever is current.
  T* get(const Runtime& runtime) const { return static_cast<T*>(ObjectIn(runtime)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  // Compares and passes on as a plain pointer.
  operator T*() const { return get(); }
  // Needs no complete T, so a header may test a handle to a type it only declares.
  explicit operator bool() const { return Object() != nullptr; }

  // Sets the current runtime's target (a manager's Awake: `instance = this`).
  PerRuntime& operator=(T* target) {
    Slot(Runtime::Current()).Reset(static_cast<engine::Object*>(const_cast<std::remove_const_t<T>*>(target)));
    return *this;
  }
  PerRuntime& operator=(std::nullptr_t) {
    if (Runtime* rt = Runtime::TryCurrent()) Slot(*rt).Reset(nullptr);
    return *this;
  }

 private:
  engine::Object* Object() const {
    const Runtime* rt = Runtime::TryCurrent();
    return rt ? ObjectIn(*rt) : nullptr;
  }
  engine::Object* ObjectIn(const Runtime& runtime) const {
    const auto* targets = FindRuntimeState<detail::PerRuntimeTargets>(runtime);
    return targets && slot_ < targets->slots.size() ? targets->slots[slot_].object() : nullptr;
  }
  RefBase& Slot(Runtime& runtime) const {
    auto& slots = RuntimeState<detail::PerRuntimeTargets>(runtime).slots;
    if (slots.size() <= slot_) slots.resize(slot_ + 1);
    return slots[slot_];
  }

  std::size_t slot_;
};

}  // namespace engine
