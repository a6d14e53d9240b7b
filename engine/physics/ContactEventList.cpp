#include "ContactEventList.h"

#include "engine/physics/Rigidbody.h"

namespace engine {

ContactEventList::ContactEventList() {
  slots_.reserve(kSlotRoom);
  while (slots_.size() < kSlotRoom) Grow();
}

void ContactEventList::Grow() {
  // Slots serve other pairs from step to step; room for a few manifolds' points up front keeps
  // a pair with more points than the slot's last one from growing it.
  slots_.emplace_back().collision.contacts.reserve(kPointsPerSlot);
}

ContactEvent& ContactEventList::Add(ContactEvent::Type type, Collider* self, Collider* other) {
  if (count_ == slots_.size()) Grow();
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
