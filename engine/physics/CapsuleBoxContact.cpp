#include "CapsuleBoxContact.h"

#include <algorithm>
#include <array>
#include <new>

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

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
}  // namespace

// The squared distance from the segment to the box is convex along the segment and, between the
// places where the segment crosses a face plane, a quadratic in t: its least value is at the
// vertex of one of those pieces or at a piece's end.
SegmentBoxClosest ClosestSegmentBox(const Vec3& from, const Vec3& to, const Vec3& half) {
  const Vec3 d = to - from;
  std::array<float, 8> cuts{};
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
  std::sort(cuts.begin(), cuts.begin() + n);
  SegmentBoxClosest best;
  best.distance2 = Distance2ToBox(from, half, best.onBox);
  best.onSegment = from;
  const auto consider = [&](float t) {
    const Vec3 p = from + d * t;
    Vec3 q;
    const float d2 = Distance2ToBox(p, half, q);
    if (d2 < best.distance2) best = {t, p, q, d2};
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

CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                         const btCollisionObjectWrapper* capsule, const btCollisionObjectWrapper* box,
                                         bool swapped, btConvexPenetrationDepthSolver& deep)
    : btActivatingCollisionAlgorithm(ci, capsule, box),
      manifold_(ci.m_manifold),
      swapped_(swapped),
      deepSolver_(&deep) {
  if (!manifold_ && m_dispatcher->needsCollision(capsule->getCollisionObject(), box->getCollisionObject())) {
    manifold_ = m_dispatcher->getNewManifold(capsule->getCollisionObject(), box->getCollisionObject());
    ownManifold_ = true;
  }
}

CapsuleBoxAlgorithm::~CapsuleBoxAlgorithm() {
  if (deep_) {
    deep_->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(deep_);
  }
  if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
}

void CapsuleBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
  if (manifold_ && ownManifold_) manifolds.push_back(manifold_);
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                                           btManifoldResult* result) {
  if (!manifold_) return;
  const btCollisionObjectWrapper* capsuleWrap = swapped_ ? body1 : body0;
  const btCollisionObjectWrapper* boxWrap = swapped_ ? body0 : body1;
  const auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());
  const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
  const btTransform& capsulePose = capsuleWrap->getWorldTransform();
  const btTransform& boxPose = boxWrap->getWorldTransform();

  const btVector3 axis = capsulePose.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
  const Vec3 from = ToVec(boxPose.invXform(capsulePose.getOrigin() - axis));
  const Vec3 to = ToVec(boxPose.invXform(capsulePose.getOrigin() + axis));
  const SegmentBoxClosest closest = ClosestSegmentBox(from, to, ToVec(box->getHalfExtentsWithoutMargin()));
  if (closest.distance2 <= kTouching2) {
    Deep(capsuleWrap, boxWrap, info, result);
  } else {
    result->setPersistentManifold(manifold_);
    AddContact(closest, *capsule, *box, boxPose, capsuleWrap->getCollisionObject(), *result);
  }
  if (ownManifold_) result->refreshContactPoints();
}

void CapsuleBoxAlgorithm::AddContact(const SegmentBoxClosest& closest, const btCapsuleShape& capsule,
                                     const btBoxShape& box, const btTransform& boxPose,
                                     const btCollisionObject* capsuleObject, btManifoldResult& result) {
  const float distance = std::sqrt(closest.distance2);
  const Vec3 normal = (closest.onSegment - closest.onBox) / distance;  // box-local, toward the capsule
  const float margin = box.getMargin();
  const float separation = distance - capsule.getRadius() - margin;
  if (separation >= manifold_->getContactBreakingThreshold() + result.m_closestPointDistanceThreshold) return;
  // A contact point lies on the manifold's second body, its normal pointing toward the first.
  const btVector3 toCapsule = boxPose.getBasis() * ToBt(normal);
  if (manifold_->getBody0() == capsuleObject)
    result.addContactPoint(toCapsule, boxPose(ToBt(closest.onBox + normal * margin)), separation);
  else
    result.addContactPoint(-toCapsule, boxPose(ToBt(closest.onSegment - normal * capsule.getRadius())), separation);
}

// The segment reaches into the core box: Bullet's general test finds how deep and which way out.
// It reports in the order it is given, which must be the manifold's: capsule first.
void CapsuleBoxAlgorithm::Deep(const btCollisionObjectWrapper* capsule, const btCollisionObjectWrapper* box,
                               const btDispatcherInfo& info, btManifoldResult* result) {
  if (!deep_) {
    btCollisionAlgorithmConstructionInfo ci(m_dispatcher, 1);
    ci.m_manifold = manifold_;
    void* memory = m_dispatcher->allocateCollisionAlgorithm(sizeof(btConvexConvexAlgorithm));
    deep_ = new (memory) btConvexConvexAlgorithm(manifold_, ci, capsule, box, deepSolver_, 0, 3);
  }
  deep_->processCollision(capsule, box, info, result);
}

btCollisionAlgorithm* CapsuleBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
  // The dispatcher's pool hands out blocks the size of its largest own algorithm.
  static_assert(sizeof(CapsuleBoxAlgorithm) <= sizeof(btConvexConvexAlgorithm));
  void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
  return m_swapped ? new (memory) CapsuleBoxAlgorithm(ci, body1, body0, true, deep)
                   : new (memory) CapsuleBoxAlgorithm(ci, body0, body1, false, deep);
}

void CapsuleBoxContacts::Register(btCollisionDispatcher& dispatcher) {
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &capsuleFirst);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &boxFirst);
}

}  // namespace engine
