#pragma once
// Contacts between a round shape (a capsule or a ball) and a box without Bullet's general convex
// test, which costs a crowded room more than anything else: every fighter stands on a floor box
// and leans on wall boxes each step, every bullet passes boxes. Bullet treats the shapes as a core
// (the capsule's segment or the ball's centre, the box shrunk by its margin) rounded by a radius,
// so the contact is the closest pair of points between the core segment and the core box. When
// the segment enters the core box, a trigger pair only needs to know that they overlap; a solid
// pair (a deep push into a wall) goes to the general test to find the way out.
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <btBulletCollisionCommon.h>

#include "engine/core/Math.h"

namespace engine {

// The points of a segment and of an axis-aligned box centred at the origin that lie closest
// together, and the squared distance between them (0 when the segment meets the box).
struct SegmentBoxClosest {
  Vec3 onSegment{0.f};
  Vec3 onBox{0.f};
  float distance2 = 0.f;
};
SegmentBoxClosest ClosestSegmentBox(const Vec3& from, const Vec3& to, const Vec3& halfExtents);

class RoundBoxAlgorithm final : public btActivatingCollisionAlgorithm {
 public:
  RoundBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* round,
                    const btCollisionObjectWrapper* box, bool swapped, btConvexPenetrationDepthSolver& deep);
  ~RoundBoxAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1.f;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

  // Registered for both orders of the two shapes; the swapped one sees the box first.
  struct CreateFunc final : btCollisionAlgorithmCreateFunc {
    explicit CreateFunc(bool swap) { m_swapped = swap; }
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
    btGjkEpaPenetrationDepthSolver deep;
  };

 private:
  void AddContact(const SegmentBoxClosest& closest, float radius, const btBoxShape& box, const btTransform& boxPose,
                  const btCollisionObject* roundObject, btManifoldResult& result);
  void Deep(const btCollisionObjectWrapper* round, const btCollisionObjectWrapper* box, const btDispatcherInfo& info,
            btManifoldResult* result);

  btPersistentManifold* manifold_ = nullptr;
  bool ownManifold_ = false;
  bool swapped_ = false;
  btConvexPenetrationDepthSolver* deepSolver_ = nullptr;
  btCollisionAlgorithm* deep_ = nullptr;  // the general test, made when first needed
};

// Hands capsule-box and ball-box pairs of `dispatcher` to RoundBoxAlgorithm; the functions must
// outlive every pair the dispatcher makes.
struct RoundBoxContacts {
  RoundBoxAlgorithm::CreateFunc roundFirst{false};
  RoundBoxAlgorithm::CreateFunc boxFirst{true};
  void Register(btCollisionDispatcher& dispatcher);
};

}  // namespace engine
