#pragma once
// ContactTracker: remembers which collider pairs touch, step after step, and turns the changes
// into enter and exit events. A pair enters when its surfaces come within kEnterSeparation and
// stays in contact while Bullet keeps any contact point for it (a little beyond touching, so a body
// resting on the floor does not flicker in and out).
//
// Its lists keep their storage from step to step: once they have grown, a step allocates nothing.
#include <compare>
#include <cstdint>
#include <span>
#include <vector>

#include "ContactEventList.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

class btDispatcher;

namespace engine {

struct PhysicsBody;

class ContactTracker {
 public:
  static constexpr float kEnterSeparation = 0.005f;  // world units

  ContactTracker();

  // Reads the contact manifolds of the step just taken; appends the events, both sides of each.
  void Collect(btDispatcher& dispatcher, ContactEventList& events);
  // Drops the pairs of a collider that left the world, without events.
  void Forget(const Collider& collider);
  std::size_t trackedPairs() const { return tracked_.size(); }

 private:
  // A pair by its colliders' creation order, lower first. Pairs are walked in this order, so
  // enter and exit events come in the same order on every run, whatever the addresses.
  struct Key {
    std::uint64_t first;
    std::uint64_t second;
    auto operator<=>(const Key&) const = default;
  };
  static Key KeyOf(const Collider& a, const Collider& b);
  struct Touch {
    Key key{};
    Collider* a = nullptr;  // on body0 of the manifolds
    Collider* b = nullptr;
    const PhysicsBody* bodyA = nullptr;
    const PhysicsBody* bodyB = nullptr;
    bool trigger = false;
    float minSeparation = 1e30f;
    // Its points, normals toward a: a run of gathered_ while gathering, of points_ once sorted.
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;
  };
  struct Tracked {
    Key key{};
    Ref<Collider> a, b;
    bool trigger = false;
    std::uint32_t seen = 0;
  };

  // A pair whose manifold exists but whose surfaces are not yet within kEnterSeparation: the
  // solver already slows them down, so their speeds at first sight are the ones they met with.
  struct Approach {
    Key key{};
    Vec3 velocityA{0.f}, velocityB{0.f};  // of the key's first and second collider's bodies
  };

  void Gather(btDispatcher& dispatcher);
  Touch& NewTouch(Collider* a, Collider* b, const PhysicsBody* bodyA, const PhysicsBody* bodyB);
  void SortTouches();
  Tracked* FindTracked(const Key& key);
  const Approach* FindApproach(const Key& key) const;
  std::span<const ContactPoint> PointsOf(const Touch& touch) const {
    return {points_.data() + touch.firstPoint, touch.pointCount};
  }
  void Enter(const Touch& touch, const Vec3& va, const Vec3& vb, ContactEventList& events) const;

  std::vector<Tracked> tracked_;  // sorted by key
  std::vector<Tracked> nextTracked_;
  std::vector<Approach> approaching_;  // sorted by key
  std::vector<Approach> nextApproaching_;
  // This step's touching pairs: the first touchCount_ slots, each pair once, in key order after
  // SortTouches (through order_).
  std::vector<Touch> touches_;
  std::size_t touchCount_ = 0;
  std::vector<std::uint32_t> order_;
  // The contact points of all touches in two flat lists rather than a list per touch: touch slots
  // serve other pairs from step to step, and only the totals have to stop growing.
  std::vector<ContactPoint> gathered_;
  std::vector<ContactPoint> points_;
  std::uint32_t stamp_ = 0;
};

}  // namespace engine
