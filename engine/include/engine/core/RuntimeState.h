#pragma once
// RuntimeState<T>: mutable state of a module, one T per runtime. The runtime makes its T on first
// use and ends it with its systems, so a runtime made before, after or beside another starts from
// a fresh T and never sees the other's. Modules keep no mutable statics; they keep a state struct
// and reach it here (or own a System of their own when they need a place in the frame).
#include "engine/core/Runtime.h"
#include "engine/core/System.h"

namespace engine {

template <class T>
class StateSystem final : public System {
 public:
  T value;
};

template <class T>
T& RuntimeState(Runtime& runtime) {
  return runtime.GetSystem<StateSystem<T>>().value;
}
template <class T>
T& RuntimeState() {
  return RuntimeState<T>(Runtime::Current());
}

// Null when the runtime has not used this state yet.
template <class T>
T* FindRuntimeState(const Runtime& runtime) {
  StateSystem<T>* s = runtime.FindSystem<StateSystem<T>>();
  return s ? &s->value : nullptr;
}

}  // namespace engine
