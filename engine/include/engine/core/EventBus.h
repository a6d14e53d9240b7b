#pragma once
// EventBus: notices between parts of the game that must not know each other. The fight raises
// "the combo count changed" and the HUD, a layer above, listens; the fight never includes the HUD.
//
// A notice is any struct. A component listens for a type with a method taking it; Raise reaches
// every listener of that type in the current runtime at once (synchronously), in the order they
// began to listen, whether or not they are active, as a direct call would. A destroyed listener
// is skipped and forgotten; one that starts listening while a notice goes out hears the next one.
// Each runtime has its own listeners, so a notice never crosses into another runtime.
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"

namespace engine {

namespace detail {
std::size_t NewNoticeSlot();
template <class E>
std::size_t NoticeSlot() {
  static const std::size_t slot = NewNoticeSlot();
  return slot;
}
}  // namespace detail

class EventBus final : public System {
 public:
  template <class E, class C>
  static void Listen(C& listener, void (C::*handler)(const E&)) {
    static_assert(sizeof(handler) <= sizeof(Method), "a handler is a plain member function");
    Entry entry;
    entry.who = Ref<C>(&listener);
    std::memcpy(entry.method.data(), &handler, sizeof(handler));
    entry.call = &Call<E, C>;
    Bus().Add(detail::NoticeSlot<E>(), std::move(entry));
  }
  template <class E>
  static void Raise(const E& notice) {
    if (Runtime* rt = Runtime::TryCurrent())
      if (EventBus* bus = rt->FindSystem<EventBus>()) bus->Send(detail::NoticeSlot<E>(), &notice);
  }
  // Stops every listening of a component (it may also just be destroyed).
  static void Forget(const Component& listener);

  // Listeners of a notice type now alive in the current runtime.
  template <class E>
  static std::size_t ListenerCount() {
    const Runtime* rt = Runtime::TryCurrent();
    const EventBus* bus = rt ? rt->FindSystem<EventBus>() : nullptr;
    return bus ? bus->Count(detail::NoticeSlot<E>()) : 0;
  }

 private:
  // The handler is kept as plain bytes beside a typed caller, so sending a notice copies no
  // closure and allocates nothing (the fight raises notices every frame).
  using Method = std::array<unsigned char, 2 * sizeof(void*)>;
  using Caller = void (*)(Object& who, const Method& method, const void* notice);
  struct Entry {
    RefBase who;
    Method method{};
    Caller call = nullptr;
  };
  template <class E, class C>
  static void Call(Object& who, const Method& method, const void* notice) {
    void (C::*handler)(const E&);
    std::memcpy(&handler, method.data(), sizeof(handler));
    (static_cast<C&>(who).*handler)(*static_cast<const E*>(notice));
  }
  static EventBus& Bus();
  void Add(std::size_t slot, Entry entry);
  void Send(std::size_t slot, const void* notice);
  std::size_t Count(std::size_t slot) const;
  void Prune();

  std::vector<std::vector<Entry>> bySlot_;
  int sending_ = 0;
  bool dead_ = false;  // a listener went while a notice was out; forgotten once none is
};

}  // namespace engine
