#include "ContactTracker.h"

#include <algorithm>

#include "BulletConvert.h"
#include "PhysicsBody.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::ToVec;

ContactTracker::Key ContactTracker::KeyOf(const Collider& a, const Collider& b) {
  const std::uint64_t x = a.GetInstanceID(), y = b.GetInstanceID();
  return x < y ? Key{x, y} : Key{y, x};
}

void ContactTracker::Gather(btDispatcher& dispatcher) {
  touching_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const int n = manifold->getNumContacts();
    if (n == 0) continue;
    const auto* body0 = static_cast<const PhysicsBody*>(manifold->getBody0()->getUserPointer());
    const auto* body1 = static_cast<const PhysicsBody*>(manifold->getBody1()->getUserPointer());
    if (!body0 || !body1) continue;
    for (int i = 0; i < n; ++i) {
      const btManifoldPoint& pt = manifold->getContactPoint(i);
      Collider* a = body0->ColliderAt(pt.m_index0);
      Collider* b = body1->ColliderAt(pt.m_index1);
      if (!a || !b || a == b) continue;
      Touch& touch = touching_[KeyOf(*a, *b)];
      if (!touch.a) {
        touch.a = a;
        touch.b = b;
        touch.bodyA = body0;
        touch.bodyB = body1;
        touch.trigger = body0->trigger() || body1->trigger();
      }
      const float separation = pt.getDistance();
      touch.minSeparation = std::min(touch.minSeparation, separation);
      if (touch.trigger) continue;
      // Bullet's normal points from body1 toward body0.
      const float sign = touch.a == a ? 1.f : -1.f;
      touch.points.push_back(ContactPoint{(ToVec(pt.getPositionWorldOnA()) + ToVec(pt.getPositionWorldOnB())) * 0.5f,
                                          ToVec(pt.m_normalWorldOnB) * sign, separation});
    }
  }
}

namespace {
Collision Describe(const Collider& other, const std::vector<ContactPoint>& points, float normalSign,
                   const Vec3& relativeVelocity, Rigidbody* otherBody) {
  Collision c;
  c.collider = const_cast<Collider*>(&other);
  c.gameObject = &other.gameObject();
  c.rigidbody = otherBody;
  c.relativeVelocity = relativeVelocity;
  c.contacts = points;
  for (auto& p : c.contacts) p.normal *= normalSign;
  std::stable_sort(c.contacts.begin(), c.contacts.end(),
                   [](const ContactPoint& x, const ContactPoint& y) { return x.separation < y.separation; });
  return c;
}
}  // namespace

void ContactTracker::Enter(const Touch& t, std::vector<ContactEvent>& events) const {
  if (t.trigger) {
    events.push_back({ContactEvent::Type::TriggerEnter, t.a, t.b, {}});
    events.push_back({ContactEvent::Type::TriggerEnter, t.b, t.a, {}});
    return;
  }
  std::vector<ContactPoint> touching;
  for (const auto& p : t.points)
    if (p.separation <= kEnterSeparation) touching.push_back(p);
  const Vec3 va = t.bodyA->velocityBeforeStep, vb = t.bodyB->velocityBeforeStep;
  events.push_back({ContactEvent::Type::CollisionEnter, t.a, t.b, Describe(*t.b, touching, 1.f, va - vb, t.bodyB->attached)});
  events.push_back({ContactEvent::Type::CollisionEnter, t.b, t.a, Describe(*t.a, touching, -1.f, vb - va, t.bodyA->attached)});
}

void ContactTracker::Collect(btDispatcher& dispatcher, std::vector<ContactEvent>& events) {
  Gather(dispatcher);
  ++stamp_;
  for (const auto& [key, touch] : touching_) {
    auto it = tracked_.find(key);
    if (it != tracked_.end()) {
      it->second.seen = stamp_;
      continue;
    }
    if (touch.minSeparation > kEnterSeparation) continue;
    tracked_.emplace(key, Tracked{touch.a, touch.b, touch.trigger, stamp_});
    Enter(touch, events);
  }
  for (auto it = tracked_.begin(); it != tracked_.end();) {
    if (it->second.seen == stamp_) {
      ++it;
      continue;
    }
    if (it->second.trigger) {
      events.push_back({ContactEvent::Type::TriggerExit, it->second.a, it->second.b, {}});
      events.push_back({ContactEvent::Type::TriggerExit, it->second.b, it->second.a, {}});
    }
    it = tracked_.erase(it);
  }
}

void ContactTracker::Forget(const Collider& collider) {
  const std::uint64_t id = collider.GetInstanceID();
  for (auto it = tracked_.begin(); it != tracked_.end();)
    it = (it->first.first == id || it->first.second == id) ? tracked_.erase(it) : std::next(it);
}

}  // namespace engine
