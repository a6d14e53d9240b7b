#include "RoundBoxContact.h"

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

#include <algorithm>
#include <array>
#include <new>

#include "BulletConvert.h"

namespace engine {

using bullet::ToBt;
using bullet::ToVec;

namespace {
// Below this squared distance the segment is taken to touch the core box.
constexpr float kTouching2 = 1e-12f;

float Distance2ToBox(const Vec3& p, const Vec3& half, Vec3& onBox) {
  onBox = glm::clamp(p, -half, half);
  const Vec3 d = p - onBox;
  return glm::dot(d, d);
}
// Where along the segment (0..1, both ends included, in order) it crosses a face plane of the
// box; returns how many of `cuts` it filled.
int FaceCrossings(const Vec3& from, const Vec3& d, const Vec3& half, std::array<float, 8>& cuts) {
  int n = 0;
  cuts[n++] = 0.f;
  cuts[n++] = 1.f;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.f) continue;
    for (const float plane : {half[i], -half[i]}) {
      const float t = (plane - from[i]) / d[i];
      if (t > 0.f && t < 1.f) cuts[n++] = t;
    }
  }
  for (int i = 1; i < n; ++i)  // at most eight: an insertion sort
    for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
  return n;
}
}  // namespace

// The squared distance from the segment to the box is convex along the segment and, between the
// places where the segment crosses a face plane, a quadratic in t: its least value is at the
// vertex of one of those pieces or at a piece's end.
SegmentBoxClosest ClosestSegmentBox(const Vec3& from, const Vec3& to, const Vec3& half) {
  const Vec3 d = to - from;
  std::array<float, 8> cuts{};
  const int n = FaceCrossings(from, d, half, cuts);
  SegmentBoxClosest best;
  best.distance2 = Distance2ToBox(from, half, best.onBox);
  best.onSegment = from;
  const auto consider = [&](float t) {
    const Vec3 p = from + d * t;
    Vec3 q;
    const float d2 = Distance2ToBox(p, half, q);
    if (d2 < best.distance2) best = {p, q, d2};
  };
  for (int k = 0; k + 1 < n; ++k) {
    const float t0 = cuts[k], t1 = cuts[k + 1];
    if (t1 <= t0) continue;
    const Vec3 mid = from + d * (0.5f * (t0 + t1));
    float a = 0.f, b = 0.f;  // the piece is a t^2 + b t + c
    for (int i = 0; i < 3; ++i) {
      if (mid[i] >= -half[i] && mid[i] <= half[i]) continue;  // within the slab: adds nothing
      const float face = mid[i] > half[i] ? half[i] : -half[i];
      a += d[i] * d[i];
      b += 2.f * d[i] * (from[i] - face);
    }
    consider(t1);
    if (a > 0.f) consider(std::clamp(-b / (2.f * a), t0, t1));
  }
  return best;
}

RoundBoxAlgorithm::RoundBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                     const btCollisionObjectWrapper* round, const btCollisionObjectWrapper* box,
                                     bool swapped, btConvexPenetrationDepthSolver& deep)
    : btActivatingCollisionAlgorithm(ci, round, box), manifold_(ci.m_manifold), swapped_(swapped), deepSolver_(&deep) {
  if (!manifold_ && m_dispatcher->needsCollision(round->getCollisionObject(), box->getCollisionObject())) {
    manifold_ = m_dispatcher->getNewManifold(round->getCollisionObject(), box->getCollisionObject());
    ownManifold_ = true;
  }
}

RoundBoxAlgorithm::~RoundBoxAlgorithm() {
  if (deep_) {
    deep_->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(deep_);
  }
  if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
}

void RoundBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
  if (manifold_ && ownManifold_) manifolds.push_back(manifold_);
}

namespace {
// The core of a round shape in world space: a segment (a point for a ball) and its radius.
struct RoundCore {
  btVector3 from, to;
  float radius = 0.f;
};
RoundCore CoreOf(const btCollisionObjectWrapper& wrap) {
  const btTransform& pose = wrap.getWorldTransform();
  if (wrap.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    const auto* ball = static_cast<const btSphereShape*>(wrap.getCollisionShape());
    return {pose.getOrigin(), pose.getOrigin(), ball->getRadius()};
  }
  const auto* capsule = static_cast<const btCapsuleShape*>(wrap.getCollisionShape());
  const btVector3 axis = pose.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
  return {pose.getOrigin() - axis, pose.getOrigin() + axis, capsule->getRadius()};
}

bool IsTriggerPair(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
  return !a.getCollisionObject()->hasContactResponse() || !b.getCollisionObject()->hasContactResponse();
}
}  // namespace

void RoundBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                         const btDispatcherInfo& info, btManifoldResult* result) {
  if (!manifold_) return;
  const btCollisionObjectWrapper* roundWrap = swapped_ ? body1 : body0;
  const btCollisionObjectWrapper* boxWrap = swapped_ ? body0 : body1;
  const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
  const btTransform& boxPose = boxWrap->getWorldTransform();
  const RoundCore core = CoreOf(*roundWrap);
  const SegmentBoxClosest closest = ClosestSegmentBox(
      ToVec(boxPose.invXform(core.from)), ToVec(boxPose.invXform(core.to)), ToVec(box->getHalfExtentsWithoutMargin()));
  if (closest.distance2 > kTouching2) {
    result->setPersistentManifold(manifold_);
    AddContact(closest, core.radius, *box, boxPose, roundWrap->getCollisionObject(), *result);
  } else if (IsTriggerPair(*roundWrap, *boxWrap)) {
    // Overlapping is all a trigger hears of; how deep does not matter.
    result->setPersistentManifold(manifold_);
    const btVector3 at = boxPose(ToBt(closest.onBox));
    result->addContactPoint(boxPose.getBasis().getColumn(1), at, -core.radius);
  } else {
    Deep(roundWrap, boxWrap, info, result);
  }
  if (ownManifold_) result->refreshContactPoints();
}

void RoundBoxAlgorithm::AddContact(const SegmentBoxClosest& closest, float radius, const btBoxShape& box,
                                   const btTransform& boxPose, const btCollisionObject* roundObject,
                                   btManifoldResult& result) {
  const float distance = std::sqrt(closest.distance2);
  const Vec3 normal = (closest.onSegment - closest.onBox) / distance;  // box-local, toward the round shape
  const float margin = box.getMargin();
  const float separation = distance - radius - margin;
  if (separation >= manifold_->getContactBreakingThreshold() + result.m_closestPointDistanceThreshold) return;
  // A contact point lies on the manifold's second body, its normal pointing toward the first.
  const btVector3 toRound = boxPose.getBasis() * ToBt(normal);
  if (manifold_->getBody0() == roundObject)
    result.addContactPoint(toRound, boxPose(ToBt(closest.onBox + normal * margin)), separation);
  else
    result.addContactPoint(-toRound, boxPose(ToBt(closest.onSegment - normal * radius)), separation);
}

// The segment reaches into the core box: Bullet's general test finds how deep and which way out.
// It reports in the order it is given, which must be the manifold's: round shape first.
void RoundBoxAlgorithm::Deep(const btCollisionObjectWrapper* round, const btCollisionObjectWrapper* box,
                             const btDispatcherInfo& info, btManifoldResult* result) {
  if (!deep_) {
    btCollisionAlgorithmConstructionInfo ci(m_dispatcher, 1);
    ci.m_manifold = manifold_;
    void* memory = m_dispatcher->allocateCollisionAlgorithm(sizeof(btConvexConvexAlgorithm));
    deep_ = new (memory) btConvexConvexAlgorithm(manifold_, ci, round, box, deepSolver_, 0, 3);
  }
  deep_->processCollision(round, box, info, result);
}

btCollisionAlgorithm* RoundBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                                              const btCollisionObjectWrapper* body0,
                                                                              const btCollisionObjectWrapper* body1) {
  // The dispatcher's pool hands out blocks the size of its largest own algorithm.
  static_assert(sizeof(RoundBoxAlgorithm) <= sizeof(btConvexConvexAlgorithm));
  void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundBoxAlgorithm));
  return m_swapped ? new (memory) RoundBoxAlgorithm(ci, body1, body0, true, deep)
                   : new (memory) RoundBoxAlgorithm(ci, body0, body1, false, deep);
}

void RoundBoxContacts::Register(btCollisionDispatcher& dispatcher) {
  for (const int round : {CAPSULE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE}) {
    dispatcher.registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &roundFirst);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &boxFirst);
  }
}

}  // namespace engine
