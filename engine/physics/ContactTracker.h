#pragma once
// ContactTracker: remembers which collider pairs touch, step after step, and turns the changes
// into enter and exit events. A pair enters when its surfaces come within kEnterSeparation and
// stays in contact while Bullet keeps any contact point for it (a little beyond touching, so a body
// resting on the floor does not flicker in and out).
#include <cstdint>
#include <compare>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

class btDispatcher;

namespace engine {

struct PhysicsBody;

struct ContactEvent {
  enum class Type { TriggerEnter, TriggerExit, CollisionEnter };
  Type type;
  Ref<Collider> self;   // whose objects hear about it
  Ref<Collider> other;  // the argument of the hook
  Collision collision;  // CollisionEnter only
};

class ContactTracker {
 public:
  static constexpr float kEnterSeparation = 0.005f;  // world units

  // Reads the contact manifolds of the step just taken; appends the events, both sides of each.
  void Collect(btDispatcher& dispatcher, std::vector<ContactEvent>& events);
  // Drops the pairs of a collider that left the world, without events.
  void Forget(const Collider& collider);
  std::size_t trackedPairs() const { return tracked_.size(); }

 private:
  // A pair by its colliders' creation order, lower first. The maps walk pairs in this order, so
  // enter and exit events come in the same order on every run, whatever the addresses.
  struct Key {
    std::uint64_t first;
    std::uint64_t second;
    auto operator<=>(const Key&) const = default;
  };
  static Key KeyOf(const Collider& a, const Collider& b);
  struct Touch {
    Collider* a = nullptr;  // on body0 of the manifolds
    Collider* b = nullptr;
    const PhysicsBody* bodyA = nullptr;
    const PhysicsBody* bodyB = nullptr;
    bool trigger = false;
    float minSeparation = 1e30f;
    std::vector<ContactPoint> points;  // normals toward a
  };
  struct Tracked {
    Ref<Collider> a, b;
    bool trigger = false;
    std::uint32_t seen = 0;
  };

  void Gather(btDispatcher& dispatcher);
  void Enter(const Touch& touch, std::vector<ContactEvent>& events) const;

  std::map<Key, Tracked> tracked_;
  std::map<Key, Touch> touching_;  // this step's
  std::uint32_t stamp_ = 0;
};

}  // namespace engine
