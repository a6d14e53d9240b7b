/*
 * Delivers notices to listeners kept in lists by slot number. Add appends to the slot's list, and
 * Send calls that list's listeners in the order they were added. Listeners that are gone leave
 * empty entries behind, noted in dead_, and Prune erases them only when sending_ is zero, so no
 * list shrinks under a running Send.
 */
#include "engine/core/EventBus.h"

#include <algorithm>
#include <atomic>

namespace engine {

std::size_t detail::NewNoticeSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

EventBus& EventBus::Bus() { return Runtime::Current().GetSystem<EventBus>(); }

void EventBus::Add(std::size_t slot, Entry entry) {
  if (bySlot_.size() <= slot) bySlot_.resize(slot + 1);
  bySlot_[slot].push_back(std::move(entry));
}

void EventBus::Send(std::size_t slot, const void* notice) {
  if (slot >= bySlot_.size()) return;
  ++sending_;
  // By index and up to the count at the start: a handler may make listeners, or raise again.
  const std::size_t n = bySlot_[slot].size();
  for (std::size_t i = 0; i < n; ++i) {
    const Entry& entry = bySlot_[slot][i];
    Object* who = entry.who.object();
    if (!who) {
      dead_ = true;
      continue;
    }
    // Copied out: the handler may add listeners, which can move the entries.
    const Method method = entry.method;
    const Caller call = entry.call;
    call(*who, method, notice);
  }
  if (--sending_ == 0 && dead_) Prune();
}

std::size_t EventBus::Count(std::size_t slot) const {
  if (slot >= bySlot_.size()) return 0;
  return static_cast<std::size_t>(std::count_if(bySlot_[slot].begin(), bySlot_[slot].end(),
                                                [](const Entry& e) { return static_cast<bool>(e.who); }));
}

// Empties the listener's entries in place, since a Send may be walking the same lists; the
// outermost Send then prunes. Without a current runtime, or a bus in it, there is nothing to do.
void EventBus::Forget(const Component& listener) {
  const Runtime* rt = Runtime::TryCurrent();
  EventBus* bus = rt ? rt->FindSystem<EventBus>() : nullptr;
  if (!bus) return;
  for (auto& entries : bus->bySlot_)
    for (Entry& e : entries)
      if (e.who.object() == &listener) e.who.Reset(nullptr);
  bus->dead_ = true;
  if (bus->sending_ == 0) bus->Prune();
}

void EventBus::Prune() {
  dead_ = false;
  for (auto& entries : bySlot_) std::erase_if(entries, [](const Entry& e) { return !e.who; });
}

}  // namespace engine
