/*
 * Derives a UI node's rectangle and 2D matrix from its anchors, pivot, size delta and anchored
 * position, recursing up through the parent rects. Results are worked out afresh on each call, so
 * a changed field shows at once, at the price of another walk up the tree. Local rectangles have
 * their origin at the pivot; canvasMatrix maps them to canvas units, and the screen methods
 * multiply by the canvas scale factor to reach pixels.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
int AxisIndex(RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? 0 : 1; }
}  // namespace

void RectTransform::Bind(Binder<RectTransform>& b) {
  using enum FieldUnit;
  b.Field(BIND(anchorMin));
  b.Field(BIND(anchorMax));
  b.Field(BIND(pivot));
  b.Field(BIND(anchoredPosition)).Unit(CanvasUnits);
  b.Field(BIND(sizeDelta)).Unit(CanvasUnits);
}

// Moves the min edges while the max edges stay put: a change of 10 at pivot 0.5 shrinks the size
// by 10 and shifts the position by 5.
void RectTransform::SetOffsetMin(const Vec2& offset) {
  const Vec2 change = offset - offsetMin();
  sizeDelta -= change;
  anchoredPosition += change * (Vec2(1.f) - pivot);
}

void RectTransform::SetOffsetMax(const Vec2& offset) {
  const Vec2 change = offset - offsetMax();
  sizeDelta += change;
  anchoredPosition += change * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = AxisIndex(axis);
  const Vec2 parentSize = parentLocalRect().size();
  // Inverts the size formula in RectIn: in a parent 800 wide with anchors at 0.25 and 0.75, a size
  // of 500 needs a delta of 100.
  sizeDelta[i] = size - parentSize[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  // With both anchors on the edge the anchor span is zero, so the size no longer depends on the
  // parent.
  anchorMin[i] = anchorMax[i] = end ? 1.f : 0.f;
  sizeDelta[i] = size;
  // The position is that of the pivot, not of the near edge: inset 10, size 100 and pivot 0.5 give
  // 60 from the left or bottom, and -60 from the right or top.
  anchoredPosition[i] = end ? -inset - size * (1.f - pivot[i]) : inset + size * pivot[i];
}

void RectTransform::Awake() {
  // Components enabled before this one was added announce themselves only now.
  for (const auto& c : gameObject().components()) {
    if (!c->isActiveAndEnabled()) continue;
    // The first enabled Graphic is kept, while a later CanvasGroup or Canvas replaces an earlier
    // one.
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !graphic_) graphic_ = g;
    if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) group_ = g;
    if (auto* k = dynamic_cast<Canvas*>(c.get())) canvas_ = k;
  }
}

RectTransform* RectTransform::Of(const GameObject& object) {
  for (const auto& c : object.components()) {
    // The engine links into one executable, so its type's identity is one address: comparing it
    // spares the name comparison of type_info equality on every UI node of every frame.
    const Component& component = *c;  // clang warns of typeid(*c): the dereference is a call
    if (&typeid(component) == &typeid(RectTransform) && c->IsAlive()) return static_cast<RectTransform*>(c.get());
  }
  return nullptr;
}

RectTransform* RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  return parent ? Of(parent->gameObject()) : nullptr;
}

// A canvas below another RectTransform is not a root and is laid out by its anchors like other
// nodes.
bool RectTransform::isCanvasRoot() const { return canvas_ && !parentRect(); }

Canvas* RectTransform::canvas() const {
  // The climb ends at the first node whose direct parent has no RectTransform; canvases passed on
  // the way are ignored, and the result is null if that top node has none.
  const RectTransform* root = this;
  while (RectTransform* up = root->parentRect()) root = up;
  return root->canvas_;
}

float RectTransform::scaleFactor() const {
  const Canvas* c = canvas();
  return c ? c->scaleFactor() : 1.f;
}

Rect RectTransform::parentLocalRect() const {
  if (const RectTransform* parent = parentRect()) return parent->rect();
  if (const Canvas* c = canvas_) return {0.f, 0.f, c->size().x, c->size().y};
  return {0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect RectTransform::RectIn(const Rect& parentRectangle) const {
  const Vec2 size =
      isCanvasRoot() ? parentRectangle.size() : (anchorMax - anchorMin) * parentRectangle.size() + sizeDelta;
  // The pivot becomes the origin: size 100 by 40 with pivot (0.5, 0.5) starts at (-50, -20).
  return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::rect() const { return RectIn(parentLocalRect()); }

UiMatrix RectTransform::LocalMatrix(const Rect& parentRectangle) const {
  // A root canvas ignores its own anchors, position, rotation and scale, so that it covers the
  // parent rectangle exactly.
  if (isCanvasRoot()) return UiTranslate(parentRectangle.min() + parentRectangle.size() * pivot);
  // The pivot picks the point between the anchors: with anchors 0 and 1 and pivot 0.5 it is the
  // middle of the parent.
  const Vec2 anchorPoint = parentRectangle.min() + glm::mix(anchorMin, anchorMax, pivot) * parentRectangle.size();
  // The image of the x axis under the local rotation gives cos and sin without trigonometry.
  const Quat& q = transform().localRotation();
  Vec2 x{1.f - 2.f * (q.y * q.y + q.z * q.z), 2.f * (q.x * q.y + q.w * q.z)};
  const float len = glm::length(x);
  // Normalizing keeps a tilt out of the plane from narrowing the node. When the x axis points
  // almost straight out of the plane there is no direction left to normalize, so it counts as
  // unrotated.
  x = len > 1e-6f ? x / len : Vec2(1.f, 0.f);
  const Vec2 s = scale2D();
  UiMatrix m(1.f);
  m[0] = glm::vec3(x * s.x, 0.f);
  // The y axis is the x axis turned by 90 degrees, which leaves mirroring to a negative scale.
  m[1] = glm::vec3(Vec2(-x.y, x.x) * s.y, 0.f);
  m[2] = glm::vec3(anchorPoint + anchoredPosition, 1.f);
  return m;
}

UiMatrix RectTransform::canvasMatrix() const {
  // The parent's matrix stands on the left because a point passes through the local matrix first.
  if (const RectTransform* parent = parentRect()) return parent->canvasMatrix() * LocalMatrix(parent->rect());
  return LocalMatrix(parentLocalRect());
}

void RectTransform::GetWorldCorners(Vec2 corners[4]) const {
  const Rect r = rect();
  const UiMatrix m = canvasMatrix();
  corners[0] = UiApply(m, {r.xMin(), r.yMin()});
  corners[1] = UiApply(m, {r.xMin(), r.yMax()});
  corners[2] = UiApply(m, {r.xMax(), r.yMax()});
  corners[3] = UiApply(m, {r.xMax(), r.yMin()});
}

void RectTransform::GetScreenCorners(Vec2 corners[4]) const {
  GetWorldCorners(corners);
  const float s = scaleFactor();
  for (int i = 0; i < 4; ++i) corners[i] *= s;
}

namespace {
// The box is axis-aligned, so around a rotated node it is larger than the node itself.
Rect Bounds(const Vec2 c[4]) {
  Vec2 lo = c[0], hi = c[0];
  for (int i = 1; i < 4; ++i) lo = glm::min(lo, c[i]), hi = glm::max(hi, c[i]);
  return Rect::FromMinMax(lo, hi);
}
}  // namespace

Rect RectTransform::canvasRect() const {
  Vec2 c[4];
  GetWorldCorners(c);
  return Bounds(c);
}

Rect RectTransform::screenRect() const {
  Vec2 c[4];
  GetScreenCorners(c);
  return Bounds(c);
}

Vec2 RectTransform::screenPosition() const { return UiApply(canvasMatrix(), Vec2(0.f)) * scaleFactor(); }

void RectTransform::SetScreenPosition(const Vec2& pixels) {
  if (isCanvasRoot()) return;  // a canvas always covers the screen
  const Vec2 canvasPoint = pixels / scaleFactor();
  const RectTransform* parent = parentRect();
  const Rect p = parentLocalRect();
  const Vec2 inParent = parent ? UiApply(glm::inverse(parent->canvasMatrix()), canvasPoint) : canvasPoint;
  // Undoes the translation set in LocalMatrix, so the pivot lands on the requested point.
  anchoredPosition = inParent - (p.min() + glm::mix(anchorMin, anchorMax, pivot) * p.size());
}

bool RectTransform::ScreenToLocal(const Vec2& pixels, Vec2& local) const {
  const UiMatrix m = canvasMatrix();
  // A zero scale on the node or an ancestor flattens the matrix, which then has no inverse; local
  // is left untouched.
  if (std::abs(glm::determinant(m)) < 1e-12f) return false;
  local = UiApply(glm::inverse(m), pixels / scaleFactor());
  return true;
}

bool RectTransform::ContainsScreenPoint(const Vec2& pixels) const {
  Vec2 local;
  // Testing in local space respects rotation, which the bounding box of screenRect would not.
  return ScreenToLocal(pixels, local) && rect().Contains(local);
}

float RectTransform::rotationZ() const {
  const Vec3 x = transform().localRotation() * Vec3(1.f, 0.f, 0.f);
  return glm::degrees(std::atan2(x.y, x.x));
}

Vec2 RectTransform::scale2D() const {
  const Vec3& s = transform().localScale();
  return {s.x, s.y};
}

}  // namespace engine
