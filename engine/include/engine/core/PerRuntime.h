#pragma once
// PerRuntime<T>: a static handle with one target per runtime, for singletons such as a scene's
// manager (`static inline engine::PerRuntime<GameManager> instance;`). Reading and assigning act
// on the current runtime's slot, so a second runtime, alive beside the first or made after it,
// never sees the first one's object. Like Ref, it reads as null once its object is destroyed,
// and everywhere when no runtime is current.
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class Runtime;

namespace detail {
// Each handle gets a number when it is made; a runtime keeps one weak reference per number.
std::size_t NewPerRuntimeSlot();
Object* PerRuntimeTarget(std::size_t slot);                          // in the current runtime
Object* PerRuntimeTarget(const Runtime& runtime, std::size_t slot);  // in a given one
void SetPerRuntimeTarget(std::size_t slot, Object* target);          // null: clears it
}  // namespace detail

template <class T>
class PerRuntime {
 public:
  PerRuntime() : slot_(detail::NewPerRuntimeSlot()) {}
  PerRuntime(const PerRuntime&) = delete;
  PerRuntime& operator=(const PerRuntime&) = delete;

  // The current runtime's target; null when none was set, it was destroyed, or no runtime runs.
  T* get() const { return static_cast<T*>(detail::PerRuntimeTarget(slot_)); }
  // The target in a given runtime, whichever is current.
  T* get(const Runtime& runtime) const { return static_cast<T*>(detail::PerRuntimeTarget(runtime, slot_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  // Compares and passes on as a plain pointer.
  operator T*() const { return get(); }
  // Needs no complete T, so a header may test a handle to a type it only declares.
  explicit operator bool() const { return detail::PerRuntimeTarget(slot_) != nullptr; }

  // Sets the current runtime's target (a manager's Awake: `instance = this`).
  PerRuntime& operator=(T* target) {
    detail::SetPerRuntimeTarget(slot_, static_cast<Object*>(const_cast<std::remove_const_t<T>*>(target)));
    return *this;
  }
  PerRuntime& operator=(std::nullptr_t) {
    detail::SetPerRuntimeTarget(slot_, nullptr);
    return *this;
  }

 private:
  std::size_t slot_;
};

}  // namespace engine
