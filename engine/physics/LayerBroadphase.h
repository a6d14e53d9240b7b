#pragma once
// LayerBroadphase: Bullet's broadphase kept as one box tree per physics layer. Each step looks for
// pairs only between the trees of layers that collide, so a layer that ignores itself (a room full
// of bullets) never walks its own bodies against each other. A body that moves steadily gets a
// box stretched ahead of it, so that it goes back into its tree every few steps instead of every
// step (going back reuses its tree nodes; only a new body allocates).
#include <btBulletCollisionCommon.h>

#include <array>
#include <cstdint>

#include "LayerMatrix.h"

namespace engine {

class LayerBroadphase final : public btBroadphaseInterface {
 public:
  explicit LayerBroadphase(const LayerMatrix& matrix);
  ~LayerBroadphase() override;
  LayerBroadphase(const LayerBroadphase&) = delete;
  LayerBroadphase& operator=(const LayerBroadphase&) = delete;

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int group, int mask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
               const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void resetPool(btDispatcher*) override {}
  void printStats() override {}

  // The proxy may now pair where it did not (a parked body taken back into play): the next walk
  // looks at its tree again.
  void Touch(btBroadphaseProxy* proxy);
  // Readies the memory of `count` proxies and their tree leaves (BulletBlocks), before the
  // bodies that will take them free theirs.
  static void Prewarm(int count);
  // Visits the leaves of the layers in `layers` (a bit per layer) whose boxes meet `box`.
  void Visit(const btDbvtVolume& box, std::uint32_t layers, btDbvt::ICollide& visit);

 private:
  struct Proxy;
  static constexpr int kLayers = 32;
  btDbvt& TreeOf(const Proxy& p);
  void DropStalePairs(btDispatcher* dispatcher);

  const LayerMatrix& matrix_;
  btHashedOverlappingPairCache pairs_;
  std::array<btDbvt, kLayers> trees_;
  std::array<bool, kLayers> changed_{};  // a leaf joined, left or moved since the last pair walk
  btNodeStack stack_;                    // kept between walks, so that they allocate nothing once grown
  int nextId_ = 0;
};

}  // namespace engine
