#pragma once
// Sends collected contact events to the components that should hear them.
#include <vector>

#include "ContactTracker.h"

namespace engine {

class ContactDispatch {
 public:
  // In order. An event is dropped when either collider is no longer enabled and active (a callback
  // before it switched it off or destroyed it). Each event goes to every component of the
  // collider's object and, when the collider moves with a Rigidbody on another object, to that
  // object's components too; components disabled on an active object hear it as well.
  static void Send(const std::vector<ContactEvent>& events);

 private:
  static void SendTo(GameObject& target, const ContactEvent& event);
};

}  // namespace engine
