#pragma once
// ContactEventList: the contact events of one step, in order. Its slots outlive a Clear, with the
// contact-point storage of their collisions, so that a step allocates nothing once the list has
// grown to the most events a step has had.
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine {

struct ContactEvent {
  enum class Type { TriggerEnter, TriggerExit, CollisionEnter };
  Type type;
  Ref<Collider> self;   // whose objects hear about it
  Ref<Collider> other;  // the argument of the hook
  Collision collision;  // CollisionEnter only
};

class ContactEventList {
 public:
  ContactEventList();
  // A fresh event at the end; its collision is empty, with no contacts.
  ContactEvent& Add(ContactEvent::Type type, Collider* self, Collider* other);
  void Clear() { count_ = 0; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const ContactEvent& operator[](std::size_t i) const { return slots_[i]; }
  const ContactEvent* begin() const { return slots_.data(); }
  const ContactEvent* end() const { return slots_.data() + count_; }

 private:
  static constexpr std::size_t kPointsPerSlot = 16;
  static constexpr std::size_t kSlotRoom = 256;  // events made up front
  void Grow();
  std::vector<ContactEvent> slots_;
  std::size_t count_ = 0;
};

}  // namespace engine
