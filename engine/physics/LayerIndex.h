#pragma once
// LayerIndex: the bodies in the world, listed by physics layer, solid bodies and triggers apart.
// A query whose layer mask selects only a few bodies walks these lists instead of the broadphase
// trees, which would also visit every body of the other layers in the region (a sensor looking
// for the player over a stream of bullets, a walker's ground check among trigger volumes).
// Adding, removing and moving a body between layers take constant time and allocate nothing
// once a list has grown.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "PhysicsBody.h"

namespace engine {

class LayerIndex {
 public:
  LayerIndex();
  void Add(PhysicsBody& body);
  void Remove(PhysicsBody& body);
  // Moves the body to the list of its current `layer`.
  void Relayer(PhysicsBody& body);
  // Grows the list `body` will join so that it fits one more beside all that are expected.
  void Expect(const PhysicsBody& body);
  // How many bodies the layers of `mask` hold, triggers only when asked for.
  std::size_t CountIn(std::uint32_t mask, bool triggers) const;
  // Visits the bodies of `mask`'s layers: solid ones, then triggers when asked for; within each,
  // by layer, lowest first, then in the order they joined (a removal moves the last of its list
  // into its place).
  template <class F>
  void ForEachIn(std::uint32_t mask, bool triggers, const F& visit) const;

 private:
  using Lists = std::array<std::vector<PhysicsBody*>, 32>;
  Lists& ListsOf(const PhysicsBody& body) { return body.trigger() ? triggers_ : solids_; }
  Lists solids_;
  Lists triggers_;
  std::array<std::size_t, 64> expected_{};  // solids' layers, then triggers'
};

template <class F>
void LayerIndex::ForEachIn(std::uint32_t mask, bool triggers, const F& visit) const {
  for (const Lists* lists : {&solids_, triggers ? &triggers_ : nullptr}) {
    if (!lists) continue;
    for (std::uint32_t rest = mask; rest != 0; rest &= rest - 1)
      for (PhysicsBody* body : (*lists)[static_cast<std::size_t>(std::countr_zero(rest))]) visit(*body);
  }
}

}  // namespace engine
