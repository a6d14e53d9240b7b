#include "LayerBroadphase.h"

#include <new>

#include "BulletBlocks.h"
#include "PhysicsBody.h"

namespace engine {

namespace {
constexpr float kMargin = 0.05f;  // world units a box grows by when it goes back into its tree
// How many of its last moves a moving box reaches ahead: a bullet then stays inside its box for
// several steps.
constexpr float kAhead = 3.f;
constexpr int kStackRoom = 1024;  // tree nodes

// The layer tree a new proxy joins: its body's layer.
int TreeFor(void* userPtr, int layers) {
  const auto* object = static_cast<const btCollisionObject*>(userPtr);
  const auto* body = object ? static_cast<const PhysicsBody*>(object->getUserPointer()) : nullptr;
  // With 32 layers, layer 31 gets its own tree, while -1, 32 or a missing body falls back to tree
  // 0.
  return body && body->layer >= 0 && body->layer < layers ? body->layer : 0;
}

struct PairFinder final : btDbvt::ICollide {
  btOverlappingPairCache* cache = nullptr;
  void Process(const btDbvtNode* a, const btDbvtNode* b) override {
    // A tree walked against itself also meets each leaf with itself. Pairs found again in later
    // steps are no trouble, as the cache returns the entry it already has.
    if (a == b) return;
    cache->addOverlappingPair(static_cast<btBroadphaseProxy*>(a->data), static_cast<btBroadphaseProxy*>(b->data));
  }
};

struct RayVisitor final : btDbvt::ICollide {
  btBroadphaseRayCallback* callback = nullptr;
  void Process(const btDbvtNode* leaf) override { callback->process(static_cast<btBroadphaseProxy*>(leaf->data)); }
};

struct BoxVisitor final : btDbvt::ICollide {
  btBroadphaseAabbCallback* callback = nullptr;
  void Process(const btDbvtNode* leaf) override { callback->process(static_cast<btBroadphaseProxy*>(leaf->data)); }
};
}  // namespace

struct LayerBroadphase::Proxy : btBroadphaseProxy {
  Proxy(const btVector3& lo, const btVector3& hi, void* userPtr, int group, int mask)
      : btBroadphaseProxy(lo, hi, userPtr, group, mask) {}
  btDbvtNode* leaf = nullptr;
  // Must name the tree that holds leaf, because updates and removal go through TreeOf.
  int tree = 0;
};

LayerBroadphase::LayerBroadphase(const LayerMatrix& matrix) : matrix_(matrix) {
  // Room for the walks of trees far deeper than a level's: a query never grows it mid-fight.
  stack_.reserve(kStackRoom);
}

btDbvt& LayerBroadphase::TreeOf(const Proxy& p) { return trees_[static_cast<std::size_t>(p.tree)]; }

LayerBroadphase::~LayerBroadphase() = default;

btBroadphaseProxy* LayerBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int, void* userPtr,
                                                int group, int mask, btDispatcher*) {
  const BulletBlocks::BodyScope scope;
  // Bullet's own allocator, as its broadphase uses.
  void* memory = btAlignedAlloc(sizeof(Proxy), 16);
  auto* proxy = new (memory) Proxy(aabbMin, aabbMax, userPtr, group, mask);
  proxy->m_uniqueId = ++nextId_;
  proxy->tree = TreeFor(userPtr, kLayers);
  btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
  box.Expand(btVector3(kMargin, kMargin, kMargin));
  proxy->leaf = TreeOf(*proxy).insert(box, proxy);
  changed_[static_cast<std::size_t>(proxy->tree)] = true;
  return proxy;
}

void LayerBroadphase::destroyProxy(btBroadphaseProxy* absProxy, btDispatcher* dispatcher) {
  auto* proxy = static_cast<Proxy*>(absProxy);
  TreeOf(*proxy).remove(proxy->leaf);
  changed_[static_cast<std::size_t>(proxy->tree)] = true;
  pairs_.removeOverlappingPairsContainingProxy(proxy, dispatcher);
  proxy->~Proxy();
  btAlignedFree(proxy);
}

void LayerBroadphase::setAabb(btBroadphaseProxy* absProxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher*) {
  auto* proxy = static_cast<Proxy*>(absProxy);
  btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
  btDbvt& tree = TreeOf(*proxy);
  if (Intersect(proxy->leaf->volume, box)) {
    // Moving: a box that left its leaf is put back stretched ahead along the move.
    const btVector3 ahead = (aabbMin - proxy->m_aabbMin) * kAhead;
    if (tree.update(proxy->leaf, box, ahead, kMargin)) changed_[static_cast<std::size_t>(proxy->tree)] = true;
  } else {
    // Jumped (a pooled object placed anew): no move to stretch along.
    box.Expand(btVector3(kMargin, kMargin, kMargin));
    tree.update(proxy->leaf, box);
    changed_[static_cast<std::size_t>(proxy->tree)] = true;
  }
  proxy->m_aabbMin = aabbMin;
  proxy->m_aabbMax = aabbMax;
}

void LayerBroadphase::Prewarm(int count) {
  // A leaf for each, and the branch that holds it.
  BulletBlocks::Keep({{sizeof(Proxy), count}, {sizeof(btDbvtNode), 2 * count}});
}

void LayerBroadphase::Touch(btBroadphaseProxy* proxy) {
  changed_[static_cast<std::size_t>(static_cast<Proxy*>(proxy)->tree)] = true;
}

void LayerBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

void LayerBroadphase::Visit(const btDbvtVolume& box, std::uint32_t layers, btDbvt::ICollide& visit) {
  for (int layer = 0; layer < kLayers; ++layer) {
    btDbvt& tree = trees_[static_cast<std::size_t>(layer)];
    // Bit n selects tree n, so a mask of 5 walks layers 0 and 2. The walk uses stack_, so a
    // visitor must not start another walk from inside Process.
    if (tree.m_root && ((layers >> layer) & 1u)) tree.collideTVNoStackAlloc(tree.m_root, box, stack_, visit);
  }
}

void LayerBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                              const btVector3& aabbMin, const btVector3& aabbMax) {
  RayVisitor visitor;
  visitor.callback = &callback;
  for (int layer = 0; layer < kLayers; ++layer) {
    const btDbvt& tree = trees_[static_cast<std::size_t>(layer)];
    if (!tree.m_root) continue;
    // The caller must have filled the callback's inverse direction, signs and length. The length
    // is read again for each tree, so a callback that shortens it spares work in the later layers.
    tree.rayTestInternal(tree.m_root, rayFrom, rayTo, callback.m_rayDirectionInverse, callback.m_signs,
                         callback.m_lambda_max, aabbMin, aabbMax, stack_, visitor);
  }
}

void LayerBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
  BoxVisitor visitor;
  visitor.callback = &callback;
  Visit(btDbvtVolume::FromMM(aabbMin, aabbMax), 0xFFFFFFFFu, visitor);
}

void LayerBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  PairFinder finder;
  finder.cache = &pairs_;
  for (int a = 0; a < kLayers; ++a) {
    btDbvt& first = trees_[static_cast<std::size_t>(a)];
    if (!first.m_root) continue;
    first.optimizeIncremental(1);
    for (int b = a; b < kLayers; ++b) {
      btDbvt& second = trees_[static_cast<std::size_t>(b)];
      // Two trees whose leaves all stand where they stood at the last walk hold no pair the cache
      // lacks: the rooms' walls, floors and trap volumes are walked against each other once, not
      // every step. The walks that do run, run in the same order, so pairs join the cache as before.
      const bool moved = changed_[static_cast<std::size_t>(a)] || changed_[static_cast<std::size_t>(b)];
      if (moved && second.m_root && matrix_.Collides(a, b))
        first.collideTTpersistentStack(first.m_root, second.m_root, finder);
    }
  }
  changed_.fill(false);
  DropStalePairs(dispatcher);
}

void LayerBroadphase::DropStalePairs(btDispatcher* dispatcher) {
  // From the back: a removal moves the last pair into the freed place, one already looked at.
  btBroadphasePairArray& pairs = pairs_.getOverlappingPairArray();
  for (int i = pairs.size() - 1; i >= 0; --i) {
    if (i >= pairs.size()) continue;
    auto* a = static_cast<Proxy*>(pairs[i].m_pProxy0);
    auto* b = static_cast<Proxy*>(pairs[i].m_pProxy1);
    // Tests the enlarged leaf boxes, as the search does. With the exact boxes, a pair near the
    // edge would be dropped and found again every step, losing its cached contacts.
    if (!Intersect(a->leaf->volume, b->leaf->volume)) pairs_.removeOverlappingPair(a, b, dispatcher);
  }
}

void LayerBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  bool any = false;
  btDbvtVolume bounds;
  for (const btDbvt& tree : trees_) {
    if (!tree.m_root) continue;
    if (any)
      Merge(bounds, tree.m_root->volume, bounds);
    else
      bounds = tree.m_root->volume;
    any = true;
  }
  // With no proxies there is nothing to merge, so the result is a box of no size at the origin.
  if (!any) bounds = btDbvtVolume::FromCR(btVector3(0, 0, 0), 0);
  aabbMin = bounds.Mins();
  aabbMax = bounds.Maxs();
}

}  // namespace engine
