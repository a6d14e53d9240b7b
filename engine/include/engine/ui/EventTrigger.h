#pragma once
// EventTrigger: designer-set reactions to pointer events on its object. Each entry names an event
// kind and a callback; when the event system sends that kind here, every entry of that kind runs
// in list order. A callback runs its designer calls, then its code listeners with the event's
// data.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeDecl.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class TriggerEvent;
template <>
struct FieldCodec<TriggerEvent>;

class TriggerEvent {
 public:
  using Listener = std::function<void(const PointerEventData&)>;

  // Runs the designer calls, then the listeners, as they stood when it was called (a callback
  // may change the trigger it runs from).
  void Invoke(const PointerEventData& data) const;
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void AddListener(std::function<void()> listener) {
    listeners_.push_back([l = std::move(listener)](const PointerEventData&) { l(); });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }
  // Designer calls (target, method, argument).
  void AddCall(EventCall call) { calls_.AddCall(std::move(call)); }
  const std::vector<EventCall>& calls() const { return calls_.calls(); }

  // A copy (an instantiated object) keeps the designer calls; code listeners belong to the
  // original. A move keeps both, so entries survive their list growing.
  TriggerEvent() = default;
  TriggerEvent(const TriggerEvent& o) : calls_(o.calls_) {}
  TriggerEvent& operator=(const TriggerEvent& o) {
    calls_ = o.calls_;
    return *this;
  }
  TriggerEvent(TriggerEvent&&) noexcept = default;
  TriggerEvent& operator=(TriggerEvent&&) noexcept = default;

 private:
  friend struct FieldCodec<TriggerEvent>;
  Event calls_;
  std::vector<Listener> listeners_;
};

// In a scene file a TriggerEvent is written like an Event: [{"target", "method", "arg"}].
template <>
struct FieldCodec<TriggerEvent> {
  static void Read(const nlohmann::json& j, TriggerEvent& e, LoadContext& ctx) {
    FieldCodec<Event>::Read(j, e.calls_, ctx);
  }
  static void Visit(TriggerEvent& e, RefVisitor& v) { FieldCodec<Event>::Visit(e.calls_, v); }
};

struct EventTriggerEntry {
  RUMBLE_RECORD(EventTriggerEntry)
  EventTriggerType eventID = EventTriggerType::PointerClick;
  TriggerEvent callback;
};

class EventTrigger : public Component, public PointerHandler {
  RUMBLE_TYPE(EventTrigger, Component)

 public:
  std::vector<EventTriggerEntry> triggers;

  // Adds a code listener to the first entry of that kind, making the entry when there is none.
  void AddListener(EventTriggerType kind, TriggerEvent::Listener listener);

  bool HandlesPointer(EventTriggerType kind) const override;
  void OnPointerEvent(EventTriggerType kind, PointerEventData& data) override;
};

}  // namespace engine
