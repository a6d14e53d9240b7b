#pragma once
// EventTrigger: designer-set reactions to pointer events on its object. Each entry names an event
// kind and a callback; when the event system sends that kind here, every entry of that kind runs
// in list order. A callback runs its designer calls, then its code listeners with the event's
// data.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class TriggerEvent {
 public:
  using Listener = std::function<void(const PointerEventData&)>;

  Event calls;  // designer calls

  void Invoke(const PointerEventData& data) const;
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size() + calls.listenerCount(); }

  // A copy keeps the designer calls; code listeners belong to the original.
  TriggerEvent() = default;
  TriggerEvent(const TriggerEvent& o) : calls(o.calls) {}
  TriggerEvent& operator=(const TriggerEvent& o) {
    calls = o.calls;
    return *this;
  }

 private:
  std::vector<Listener> listeners_;
};

// In a scene file a TriggerEvent is written like an Event: [{"target", "method", "arg"}].
template <> struct FieldCodec<TriggerEvent> {
  static void Read(const nlohmann::json& j, TriggerEvent& e, LoadContext& ctx) { FieldCodec<Event>::Read(j, e.calls, ctx); }
  static void Visit(TriggerEvent& e, RefVisitor& v) { FieldCodec<Event>::Visit(e.calls, v); }
};

struct EventTriggerEntry {
  EventTriggerType eventID = EventTriggerType::PointerClick;
  TriggerEvent callback;
};

class EventTrigger : public Component, public PointerHandler {
 public:
  std::vector<EventTriggerEntry> triggers;

  // Adds a code listener to the first entry of that kind, making the entry when there is none.
  void AddListener(EventTriggerType kind, TriggerEvent::Listener listener);

  bool HandlesPointer(EventTriggerType kind) const override;
  void OnPointerEvent(EventTriggerType kind, PointerEventData& data) override;
};

}  // namespace engine
