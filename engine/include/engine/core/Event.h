#pragma once
// Event: a designer event, a list of calls (target object, method name, optional argument) set in
// a scene, plus listeners that code adds at run time. Invoking runs the calls, then the listeners.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;

struct EventCall {
  Ref<GameObject> target;
  std::string component;  // registered type name; empty: the first component with the method
  std::string method;
  Value arg;
};

// A call the object answers itself when no component has the method: "SetActive" with a boolean
// switches the target object on or off (a tap-to-start overlay hiding itself).
bool IsObjectMethod(const EventCall& call);

class Event {
 public:
  void Invoke() const;
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  void AddCall(EventCall call) { calls_.push_back(std::move(call)); }
  std::vector<EventCall>& calls() { return calls_; }
  const std::vector<EventCall>& calls() const { return calls_; }
  std::size_t listenerCount() const { return listeners_.size(); }

  // A copy keeps the designer calls; run-time listeners belong to the original.
  Event() = default;
  Event(const Event& o) : calls_(o.calls_) {}
  Event& operator=(const Event& o) {
    calls_ = o.calls_;
    return *this;
  }
  // Moving (a vector of records growing) keeps the calls and the listeners. The lists of a run
  // in progress stay where they are: the run goes on over them.
  Event(Event&& o) noexcept : calls_(std::move(o.calls_)), listeners_(std::move(o.listeners_)) {}
  Event& operator=(Event&& o) noexcept {
    calls_ = std::move(o.calls_);
    listeners_ = std::move(o.listeners_);
    return *this;
  }

 private:
  std::vector<EventCall> calls_;
  std::vector<std::function<void()>> listeners_;
  // What a run goes over, copied at its start so that the calls may change the event. Kept
  // between runs, so that an event invoked every frame (a gate, a trap) allocates nothing once
  // its lists have been copied once; a run inside a run of the same event copies afresh.
  mutable std::vector<EventCall> runningCalls_;
  mutable std::vector<std::function<void()>> runningListeners_;
  mutable bool running_ = false;
};

}  // namespace engine
