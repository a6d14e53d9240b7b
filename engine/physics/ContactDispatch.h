#pragma once
// Sends collected contact events to the components that should hear them.
#include <vector>

#include "ContactEventList.h"
#include "engine/core/Component.h"

namespace engine {

class ContactDispatch {
 public:
  // In order. Every event of the step is delivered, even when an earlier callback switched one of
  // the two colliders off (a bullet that disables its own volume on impact still hits the player);
  // an object hears nothing while it is inactive. Each event goes to every component of the
  // collider's object and, when the collider moves with a Rigidbody on another object, to that
  // object's components too; components disabled on an active object hear it as well.
  void Send(const ContactEventList& events);
  // Room for an object of `components` components to hear a contact.
  void Expect(std::size_t components) {
    if (receivers_.capacity() < components) receivers_.reserve(components);
  }

 private:
  void SendTo(GameObject& target, const ContactEvent& event);

  std::vector<Ref<Component>> receivers_;  // kept between events, so that sending allocates nothing
};

}  // namespace engine
