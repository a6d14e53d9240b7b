/*
 * Calls the hook that matches each event on the components concerned. Send resolves the event's
 * colliders and picks the objects that hear it, and SendTo goes through one object's components by
 * way of the handles in receivers_.
 */
#include "ContactDispatch.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void ContactDispatch::SendTo(GameObject& target, const ContactEvent& event) {
  if (!target.activeInHierarchy()) return;
  // A hook may add or remove components; visit the ones present now.
  receivers_.clear();
  for (const auto& c : target.components()) receivers_.emplace_back(c.get());
  for (std::size_t i = 0; i < receivers_.size(); ++i) {
    const Ref<Component>& ref = receivers_[i];
    Component* c = ref.get();
    Collider* other = event.other.get();
    // Asked again for each receiver, since the hook before it may have destroyed this component or
    // the other collider, or switched the object off.
    if (!c || !other || !target.activeInHierarchy()) continue;
    switch (event.type) {
      case ContactEvent::Type::TriggerEnter:
        c->OnTriggerEnter(*other);
        break;
      case ContactEvent::Type::TriggerExit:
        c->OnTriggerExit(*other);
        break;
      case ContactEvent::Type::CollisionEnter:
        c->OnCollisionEnter(event.collision);
        break;
    }
  }
}

void ContactDispatch::Send(const ContactEventList& events) {
  for (const auto& event : events) {
    Collider* self = event.self.get();
    Collider* other = event.other.get();
    if (!self || !other) continue;
    // Held by handle: a hook may destroy the body's object.
    Ref<GameObject> own = &self->gameObject();
    Ref<GameObject> bodyObject;
    // Looked up before the first hook runs, which could change the hierarchy. A body on the
    // collider's own object is left out, or its components would hear the event twice.
    if (Rigidbody* body = self->attachedRigidbody(); body && &body->gameObject() != own.get())
      bodyObject = &body->gameObject();
    SendTo(*own, event);
    if (bodyObject) SendTo(*bodyObject, event);
  }
}

}  // namespace engine
