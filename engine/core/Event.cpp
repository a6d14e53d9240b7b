/*
 * Runs an event's stored calls in order, then its code listeners. A stored call finds its target's
 * component by type name or, with no name given, by the first one that has the method. Calls whose
 * target is gone are skipped, and those nobody can answer are logged, without stopping the rest.
 */
#include "engine/core/Event.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "nothing";
    case ArgKind::Bool:
      return "a boolean";
    case ArgKind::Int:
      return "a whole number";
    case ArgKind::Float:
      return "a number";
    case ArgKind::String:
      return "a string";
    case ArgKind::Object:
      return "an object";
  }
  return "?";
}

bool IsObjectMethod(const EventCall& call) {
  return call.component.empty() && call.method == "SetActive" && KindOf(call.arg) == ArgKind::Bool;
}

void Event::Invoke() const {
  // Calls may change this event (a panel rebuilding its buttons): run over a copy.
  const bool outer = !running_;
  std::vector<EventCall> nestedCalls;
  std::vector<std::function<void()>> nestedListeners;
  std::vector<EventCall>& calls = outer ? runningCalls_ : nestedCalls;
  std::vector<std::function<void()>>& listeners = outer ? runningListeners_ : nestedListeners;
  running_ = true;
  calls = calls_;
  listeners = listeners_;
  for (const EventCall& call : calls) {
    GameObject* target = call.target.get();
    if (!target) continue;
    Component* c = nullptr;
    if (!call.component.empty()) {
      c = target->GetComponentByTypeName(call.component);
    } else {
      for (const auto& comp : target->components())
        if (comp->typeInfo() && comp->typeInfo()->FindMethod(call.method)) {
          c = comp.get();
          break;
        }
    }
    // Tried after the components, so a component method named SetActive wins over the object's
    // own.
    if (!c && IsObjectMethod(call)) {
      target->SetActive(std::get<bool>(call.arg));
      continue;
    }
    if (!c) {
      Log::Error("event call '" + call.method + "': no component on '" + target->name() + "' has it");
      continue;
    }
    TypeRegistry::Get().Call(*c, call.method, call.arg);
  }
  for (const auto& fn : listeners) fn();
  if (outer) running_ = false;
}

}  // namespace engine
