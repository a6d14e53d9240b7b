/*
 * Compares the pairs touching now with those of the last step and writes the changes as events.
 * Collect drives it: Gather reads Bullet's manifolds into touches_ and gathered_, SortTouches puts
 * the pairs in key order and merges repeats, and a walk over order_ then finds each pair known,
 * still approaching or newly entered. The lists for the next step are filled during that walk and
 * swapped in at the end; they come out sorted by key, which the binary searches in FindTracked and
 * FindApproach need.
 */
#include "ContactTracker.h"

#include <algorithm>

#include "BulletConvert.h"
#include "PhysicsBody.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::ToVec;

namespace {
// Room for a crowded room's pairs and points from the start: the lists still grow past these,
// but a fight does not find a new record pair count long after it began.
constexpr std::size_t kPairRoom = 256;
constexpr std::size_t kPointRoom = 1024;
}  // namespace

ContactTracker::ContactTracker() {
  tracked_.reserve(kPairRoom);
  nextTracked_.reserve(kPairRoom);
  approaching_.reserve(kPairRoom);
  nextApproaching_.reserve(kPairRoom);
  touches_.reserve(kPairRoom);
  order_.reserve(kPairRoom);
  gathered_.reserve(kPointRoom);
  points_.reserve(kPointRoom);
}

ContactTracker::Key ContactTracker::KeyOf(const Collider& a, const Collider& b) {
  const std::uint64_t x = a.GetInstanceID(), y = b.GetInstanceID();
  // The order of the arguments does not matter: ids 7 and 3 give {3, 7} either way.
  return x < y ? Key{x, y} : Key{y, x};
}

ContactTracker::Touch& ContactTracker::NewTouch(Collider* a, Collider* b, const PhysicsBody* bodyA,
                                                const PhysicsBody* bodyB) {
  // Growing may move the slots, so a Touch reference from before this call must not be used after
  // it. A reused slot still holds an earlier step's pair, hence every field is set below.
  if (touchCount_ == touches_.size()) touches_.emplace_back();
  Touch& t = touches_[touchCount_++];
  t.key = KeyOf(*a, *b);
  t.a = a;
  t.b = b;
  t.bodyA = bodyA;
  t.bodyB = bodyB;
  t.trigger = bodyA->trigger() || bodyB->trigger();
  t.minSeparation = 1e30f;
  t.firstPoint = static_cast<std::uint32_t>(gathered_.size());
  t.pointCount = 0;
  return t;
}

void ContactTracker::Gather(btDispatcher& dispatcher) {
  touchCount_ = 0;
  gathered_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const int n = manifold->getNumContacts();
    if (n == 0) continue;
    const auto* body0 = static_cast<const PhysicsBody*>(manifold->getBody0()->getUserPointer());
    const auto* body1 = static_cast<const PhysicsBody*>(manifold->getBody1()->getUserPointer());
    if (!body0 || !body1) continue;
    Touch* last = nullptr;  // the points of one manifold mostly belong to one pair
    for (int i = 0; i < n; ++i) {
      const btManifoldPoint& pt = manifold->getContactPoint(i);
      Collider* a = body0->ColliderAt(pt.m_index0);
      Collider* b = body1->ColliderAt(pt.m_index1);
      if (!a || !b || a == b) continue;
      // Only the newest touch is compared, so a pair whose points are interleaved with another's,
      // or spread over several manifolds, gets several slots. SortTouches folds them together.
      if (!last || last->key != KeyOf(*a, *b)) last = &NewTouch(a, b, body0, body1);
      Touch& touch = *last;
      const float separation = pt.getDistance();
      touch.minSeparation = std::min(touch.minSeparation, separation);
      // A trigger pair needs only its least separation, as its events carry no points.
      if (touch.trigger) continue;
      // Bullet's normal points from body1 toward body0.
      const float sign = touch.a == a ? 1.f : -1.f;
      // The touch is the newest, so its points stay one run at the end of gathered_.
      gathered_.push_back(ContactPoint{(ToVec(pt.getPositionWorldOnA()) + ToVec(pt.getPositionWorldOnB())) * 0.5f,
                                       ToVec(pt.m_normalWorldOnB) * sign, separation});
      ++touch.pointCount;
    }
  }
  SortTouches();
}

// Puts the touches in key order and folds the slots of one pair into its first (in manifold
// order), as if each pair had been gathered into one slot; the points of each pair end up as one
// run of points_.
void ContactTracker::SortTouches() {
  order_.resize(touchCount_);
  for (std::uint32_t i = 0; i < touchCount_; ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(), [this](std::uint32_t x, std::uint32_t y) {
    const Key& kx = touches_[x].key;
    const Key& ky = touches_[y].key;
    // std::sort is not stable; the index as tie-break keeps a pair's slots in manifold order, so
    // the same slot decides which collider is a.
    return kx != ky ? kx < ky : x < y;
  });
  points_.clear();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    Touch& t = touches_[order_[i]];
    // Read before the slot is rewritten below, where firstPoint changes from an index into
    // gathered_ to one into points_.
    const std::uint32_t from = t.firstPoint, count = t.pointCount;
    Touch* first = kept > 0 ? &touches_[order_[kept - 1]] : nullptr;
    const bool samePair = first && first->key == t.key;
    if (samePair) {
      first->minSeparation = std::min(first->minSeparation, t.minSeparation);
    } else {
      // kept never exceeds i, so this overwrites only entries that were already read.
      order_[kept++] = order_[i];
      first = &t;
      first->firstPoint = static_cast<std::uint32_t>(points_.size());
      first->pointCount = 0;
    }
    // Another manifold may hold the pair with its bodies the other way round; its normals are then
    // flipped to point toward the first slot's a.
    const float sign = first->a == t.a ? 1.f : -1.f;
    for (std::uint32_t k = 0; k < count; ++k) {
      ContactPoint p = gathered_[from + k];
      p.normal *= sign;
      points_.push_back(p);
    }
    first->pointCount += count;
  }
  order_.resize(kept);
}

namespace {
// Deepest first; equal depths keep their gathered order.
void SortByDepth(std::vector<ContactPoint>& points) {
  // An insertion sort works in place without extra storage: separations 0.001, -0.02, -0.01 become
  // -0.02, -0.01, 0.001.
  for (std::size_t i = 1; i < points.size(); ++i)
    for (std::size_t j = i; j > 0 && points[j].separation < points[j - 1].separation; --j)
      std::swap(points[j], points[j - 1]);
}

// Fills in what one side hears about the other. Points are appended, so c must come with no
// contacts, as Add hands it out. Points farther apart than kEnterSeparation are left out.
void Describe(Collision& c, const Collider& other, std::span<const ContactPoint> points, float normalSign,
              const Vec3& relativeVelocity, Rigidbody* otherBody) {
  c.collider = const_cast<Collider*>(&other);
  c.gameObject = &other.gameObject();
  c.rigidbody = otherBody;
  c.relativeVelocity = relativeVelocity;
  for (const ContactPoint& p : points)
    if (p.separation <= ContactTracker::kEnterSeparation)
      c.contacts.push_back(ContactPoint{p.point, p.normal * normalSign, p.separation});
  SortByDepth(c.contacts);
}
}  // namespace

void ContactTracker::Enter(const Touch& t, const Vec3& va, const Vec3& vb, ContactEventList& events) const {
  if (t.trigger) {
    events.Add(ContactEvent::Type::TriggerEnter, t.a, t.b);
    events.Add(ContactEvent::Type::TriggerEnter, t.b, t.a);
    return;
  }
  // The first event is filled in before the second is added, because Add may grow the list and
  // move its slots. Stored normals point toward a, so b gets them reversed; each side's velocity
  // is its own minus the other's.
  Describe(events.Add(ContactEvent::Type::CollisionEnter, t.a, t.b).collision, *t.b, PointsOf(t), 1.f, va - vb,
           t.bodyB->attached);
  Describe(events.Add(ContactEvent::Type::CollisionEnter, t.b, t.a).collision, *t.a, PointsOf(t), -1.f, vb - va,
           t.bodyA->attached);
}

const ContactTracker::Approach* ContactTracker::FindApproach(const Key& key) const {
  auto it = std::lower_bound(approaching_.begin(), approaching_.end(), key,
                             [](const Approach& a, const Key& k) { return a.key < k; });
  return it != approaching_.end() && it->key == key ? &*it : nullptr;
}

ContactTracker::Tracked* ContactTracker::FindTracked(const Key& key) {
  auto it =
      std::lower_bound(tracked_.begin(), tracked_.end(), key, [](const Tracked& t, const Key& k) { return t.key < k; });
  return it != tracked_.end() && it->key == key ? &*it : nullptr;
}

void ContactTracker::Collect(btDispatcher& dispatcher, ContactEventList& events) {
  Gather(dispatcher);
  ++stamp_;
  nextTracked_.clear();
  nextApproaching_.clear();
  for (std::uint32_t index : order_) {
    const Touch& touch = touches_[index];
    // A known pair is carried over without an event, even if its separation has grown past
    // kEnterSeparation. The stamp on the old entry keeps the exit loop below from taking it for
    // ended.
    if (Tracked* known = FindTracked(touch.key)) {
      known->seen = stamp_;
      nextTracked_.push_back(*known);
      continue;
    }
    // The speeds the pair met with: those of its first step in a manifold, taken by sides.
    Vec3 va = touch.bodyA->velocityBeforeStep, vb = touch.bodyB->velocityBeforeStep;
    if (const Approach* seen = FindApproach(touch.key)) {
      // Approach stores speeds in key order, while a and b follow the manifold's bodies. With key
      // {3, 7} and collider 7 as a, velocityB is the speed of a.
      const bool sameSides = touch.a->GetInstanceID() == touch.key.first;
      va = sameSides ? seen->velocityA : seen->velocityB;
      vb = sameSides ? seen->velocityB : seen->velocityA;
    }
    // Not close enough to enter: the speeds go on to the next step, so a pair that needs three
    // steps to close in still reports those of the first. A step without any contact point drops
    // them.
    if (touch.minSeparation > kEnterSeparation) {
      const bool sameSides = touch.a->GetInstanceID() == touch.key.first;
      nextApproaching_.push_back(Approach{touch.key, sameSides ? va : vb, sameSides ? vb : va});
      continue;
    }
    nextTracked_.push_back(Tracked{touch.key, touch.a, touch.b, touch.trigger, stamp_});
    Enter(touch, va, vb, events);
  }
  // tracked_ is still the last step's list here, so this must come before the swap. Entries
  // without the current stamp have lost their contact points; only trigger pairs report that.
  for (const Tracked& t : tracked_) {
    if (t.seen == stamp_ || !t.trigger) continue;
    events.Add(ContactEvent::Type::TriggerExit, t.a.get(), t.b.get());
    events.Add(ContactEvent::Type::TriggerExit, t.b.get(), t.a.get());
  }
  std::swap(tracked_, nextTracked_);
  std::swap(approaching_, nextApproaching_);
}

// A pair left in tracked_ would count as known if the collider came back before the next Collect,
// and would get no enter event. Erasing keeps the remaining entries in key order.
void ContactTracker::Forget(const Collider& collider) {
  const std::uint64_t id = collider.GetInstanceID();
  std::erase_if(tracked_, [id](const Tracked& t) { return t.key.first == id || t.key.second == id; });
  std::erase_if(approaching_, [id](const Approach& a) { return a.key.first == id || a.key.second == id; });
}

}  // namespace engine
