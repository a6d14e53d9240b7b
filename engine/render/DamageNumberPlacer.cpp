/*
 * Places boxes one at a time against a list of taken ones: Begin resets it to the bars and Place
 * appends each result, so earlier numbers keep their spot and call order matters.
 */
#include "DamageNumberPlacer.h"

namespace engine {

namespace {
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}
}  // namespace

void DamageNumberPlacer::Begin(std::span<const Rect> bars) { taken_.assign(bars.begin(), bars.end()); }

Rect DamageNumberPlacer::Place(Rect box) {
  for (int lift = 0; lift < kMostLifts; ++lift) {
    const Rect* hit = nullptr;
    // Clearing the lowest top first gives the smallest lift; the next round checks the new
    // position.
    for (const Rect& r : taken_)
      if (Overlap(box, r) && (!hit || r.yMax() < hit->yMax())) hit = &r;
    if (!hit) break;
    box.y = hit->yMax() + kGap;  // screen y grows upward
  }
  taken_.push_back(box);
  return box;
}

}  // namespace engine
