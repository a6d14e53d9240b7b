/*
 * Forwards point tests to RectTransform and converts world points through the current projector.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenProjector.h"

namespace engine {

Vec2 RectTransformUtility::WorldToScreenPoint(const Vec3& world) {
  // The third component of the projected point is dropped.
  if (const ScreenProjector* p = ScreenProjector::current()) {
    const Vec3 s = p->WorldToScreen(world);
    return {s.x, s.y};
  }
  // Without a projector the world x and y pass through unchanged as the screen point.
  return {world.x, world.y};
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vec2& pixels,
                                                              Vec2& local) {
  return rect.ScreenToLocal(pixels, local);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vec2& pixels) {
  return rect.ContainsScreenPoint(pixels);
}

}  // namespace engine
