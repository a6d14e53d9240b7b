#include "ContactEventList.h"

#include "engine/physics/Rigidbody.h"

namespace engine {

ContactEvent& ContactEventList::Add(ContactEvent::Type type, Collider* self, Collider* other) {
  if (count_ == slots_.size()) slots_.emplace_back();
  ContactEvent& e = slots_[count_++];
  e.type = type;
  e.self = self;
  e.other = other;
  Collision& c = e.collision;
  c.collider = nullptr;
  c.gameObject = nullptr;
  c.rigidbody = nullptr;
  c.contacts.clear();
  c.relativeVelocity = Vec3(0.f);
  return e;
}

}  // namespace engine
