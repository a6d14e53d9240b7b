#pragma once
// LayerIndex: the bodies in the world, listed by physics layer. A query whose layer mask selects
// only a few bodies walks these lists instead of the broadphase trees, which would also visit
// every body of the other layers in the region (a sensor looking for the player over a stream of
// bullets). Adding, removing and moving a body between layers take constant time and allocate
// nothing once a layer's list has grown.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct PhysicsBody;

class LayerIndex {
 public:
  LayerIndex();
  void Add(PhysicsBody& body);
  void Remove(PhysicsBody& body);
  // Moves the body to the list of its current `layer`.
  void Relayer(PhysicsBody& body);
  // How many bodies the layers of `mask` hold.
  std::size_t CountIn(std::uint32_t mask) const;
  // Visits the bodies of `mask`'s layers: by layer, lowest first, then in the order they joined
  // (a removal moves the last of its layer into its place).
  template <class F> void ForEachIn(std::uint32_t mask, const F& visit) const;

 private:
  std::array<std::vector<PhysicsBody*>, 32> layers_;
};

}  // namespace engine

#include "PhysicsBody.h"

namespace engine {

template <class F> void LayerIndex::ForEachIn(std::uint32_t mask, const F& visit) const {
  for (std::size_t layer = 0; layer < layers_.size(); ++layer)
    if ((mask >> layer) & 1u)
      for (PhysicsBody* body : layers_[layer]) visit(*body);
}

}  // namespace engine
