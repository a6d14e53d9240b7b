/*
 * Keeps the per-layer lists in step with each body's own note of its place (`indexedLayer`,
 * `layerSlot`), so that a body is taken out without a search. Add writes that note, Remove relies
 * on it and resets it, and Relayer chains the two. Expect grows a list before its bodies arrive.
 */
#include "LayerIndex.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace engine {

namespace {
constexpr std::size_t kLayerRoom = 64;  // bodies: a body switching layers mid-fight finds room
}  // namespace

LayerIndex::LayerIndex() {
  for (Lists* lists : {&solids_, &triggers_})
    for (auto& list : *lists) list.reserve(kLayerRoom);
}

void LayerIndex::Add(PhysicsBody& body) {
  assert(body.indexedLayer < 0 && "a body is listed once");
  auto& list = ListsOf(body)[static_cast<std::size_t>(body.layer & 31)];
  body.indexedLayer = body.layer & 31;
  body.layerSlot = list.size();
  list.push_back(&body);
}

void LayerIndex::Remove(PhysicsBody& body) {
  if (body.indexedLayer < 0) return;
  // `indexedLayer` picks the list, since `layer` may already hold the new value when Relayer
  // calls.
  auto& list = ListsOf(body)[static_cast<std::size_t>(body.indexedLayer)];
  assert(body.layerSlot < list.size() && list[body.layerSlot] == &body);
  PhysicsBody* last = list.back();
  list[body.layerSlot] = last;
  last->layerSlot = body.layerSlot;
  list.pop_back();
  body.indexedLayer = -1;
}

void LayerIndex::Relayer(PhysicsBody& body) {
  if (body.indexedLayer == (body.layer & 31)) return;
  Remove(body);
  Add(body);
}

void LayerIndex::Expect(const PhysicsBody& body) {
  const auto layer = static_cast<std::size_t>(body.layer & 31);
  auto& list = ListsOf(body)[layer];
  std::size_t& expected = expected_[layer + (body.trigger() ? 32 : 0)];
  // Counts on from the larger of bodies listed and bodies expected: with 64 listed and none
  // expected this gives 65, so a capacity of 64 grows to 130.
  expected = std::max(expected, list.size()) + 1;
  if (list.capacity() < expected) list.reserve(2 * expected);
}

std::size_t LayerIndex::CountIn(std::uint32_t mask, bool triggers) const {
  std::size_t n = 0;
  // Only the mask's layers are visited, lowest first: a sensor's mask names one or two.
  for (std::uint32_t rest = mask; rest != 0; rest &= rest - 1) {
    const auto layer = static_cast<std::size_t>(std::countr_zero(rest));
    n += solids_[layer].size() + (triggers ? triggers_[layer].size() : 0);
  }
  return n;
}

}  // namespace engine
