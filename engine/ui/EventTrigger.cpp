/*
 * Keeps a list of entries, each pairing a pointer event kind with callbacks, and runs those whose
 * kind matches an incoming event.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace engine {

void EventTrigger::Bind(Binder<EventTrigger>& b) { b.Field(BIND(triggers)); }

void EventTriggerEntry::Bind(Binder<EventTriggerEntry>& b) {
  b.Field(BIND(eventID));
  b.Field(BIND(callback));
}

void TriggerEvent::Invoke(const PointerEventData& data) const {
  // Works on copies, because a callback may add listeners or grow the trigger list that holds this
  // very object.
  const Event calls = calls_;
  const std::vector<Listener> listeners = listeners_;
  calls.Invoke();
  for (const Listener& l : listeners) l(data);
}

void EventTrigger::AddListener(EventTriggerType kind, TriggerEvent::Listener listener) {
  // Joins the first entry of the same kind, and a new entry is made only when there is none.
  for (EventTriggerEntry& e : triggers)
    if (e.eventID == kind) {
      e.callback.AddListener(std::move(listener));
      return;
    }
  triggers.push_back(EventTriggerEntry{kind, {}});
  triggers.back().callback.AddListener(std::move(listener));
}

bool EventTrigger::HandlesPointer(EventTriggerType kind) const {
  return std::any_of(triggers.begin(), triggers.end(),
                     [kind](const EventTriggerEntry& e) { return e.eventID == kind; });
}

void EventTrigger::OnPointerEvent(EventTriggerType kind, PointerEventData& data) {
  // Entries added by a callback wait for the next event.
  const std::size_t n = triggers.size();
  // The second bound covers callbacks that remove entries; indexing stays valid if the list
  // reallocates.
  for (std::size_t i = 0; i < n && i < triggers.size(); ++i)
    if (triggers[i].eventID == kind) triggers[i].callback.Invoke(data);
}

}  // namespace engine
