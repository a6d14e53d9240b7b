#pragma once
// RectTransform: where a UI element sits, as a rectangle placed inside its parent's rectangle.
// It lives beside the object's Transform, which supplies the element's rotation (about Z) and
// scale; the Transform's position is not read for UI objects.
//
// Layout, in the parent's rectangle P (canvas units):
//   size         = (anchorMax - anchorMin) * P.size + sizeDelta
//   pivot point  = P.min + lerp(anchorMin, anchorMax, pivot) * P.size + anchoredPosition
//   own rect     = [-size * pivot, size * (1 - pivot)] around the pivot point
// so with equal anchors the element has the size sizeDelta and its pivot stands anchoredPosition
// away from the anchor point, and with anchors apart it stretches with the parent, its edges
// offsetMin / offsetMax away from the anchored edges. Rotation and scale turn the element (and its
// children) about its pivot.
//
// Spaces: "local" is the element's own space (origin at its pivot, canvas units); "canvas" space
// has its origin at the screen's lower-left corner in canvas units; screen pixels are canvas
// units times the canvas's scale factor. The root of the tree is a Canvas, whose rectangle is the
// whole screen whatever its own fields say; an element with no Canvas above it lays out against
// the screen at one pixel per unit.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"
#include "engine/input/Rect.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;

class RectTransform final : public Component {
  RUMBLE_TYPE(RectTransform, Component)

 public:
  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Top, Bottom };

  Vec2 anchorMin{0.5f, 0.5f};    // fraction of the parent rectangle
  Vec2 anchorMax{0.5f, 0.5f};    // fraction of the parent rectangle
  Vec2 pivot{0.5f, 0.5f};        // fraction of the own rectangle
  Vec2 anchoredPosition{0.f};    // canvas units
  Vec2 sizeDelta{100.f, 100.f};  // canvas units

  // Edge offsets from the anchors (canvas units); setting one keeps the other edge in place.
  Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1.f) - pivot); }
  void SetOffsetMin(const Vec2& offset);
  void SetOffsetMax(const Vec2& offset);
  // Sets the size along one axis (canvas units) for the current anchors, pivot kept.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the element to one parent edge, `inset` from it with `size` along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The parent element, or null at the root of a UI tree.
  RectTransform* parentRect() const;
  // The Canvas at the root of this element's tree (this object's own, or the nearest above).
  Canvas* canvas() const;
  // Pixels per canvas unit (1 without a canvas).
  float scaleFactor() const;

  // The rectangle of the parent (its own local space), or the screen's in canvas units at a root.
  Rect parentLocalRect() const;
  // The own rectangle in local space, relative to the pivot (canvas units).
  Rect rect() const;
  // The own rectangle for a given parent rectangle (what rect() computes from the live parent).
  Rect RectIn(const Rect& parentRectangle) const;
  // True for the Canvas at the root of a tree, whose rectangle is always the whole screen.
  bool isCanvasRoot() const;
  Vec2 size() const { return rect().size(); }
  // Local space of this element to its parent's local space, given the parent's rectangle.
  UiMatrix LocalMatrix(const Rect& parentRectangle) const;
  // Local space of this element to canvas space.
  UiMatrix canvasMatrix() const;

  // Corners in canvas units / pixels, with every rotation and scale applied: lower-left,
  // upper-left, upper-right, lower-right.
  void GetWorldCorners(Vec2 corners[4]) const;
  void GetScreenCorners(Vec2 corners[4]) const;
  Rect canvasRect() const;  // bounding box of the world corners (canvas units)
  Rect screenRect() const;  // bounding box of the screen corners (pixels)

  // The pivot on screen (pixels); moving it changes anchoredPosition only.
  Vec2 screenPosition() const;
  void SetScreenPosition(const Vec2& pixels);
  // Screen point (pixels) to local space; false when the element is scaled flat.
  bool ScreenToLocal(const Vec2& pixels, Vec2& local) const;
  bool ContainsScreenPoint(const Vec2& pixels) const;

  // Rotation about Z (degrees, counter-clockwise) and scale from the Transform.
  float rotationZ() const;
  Vec2 scale2D() const;

  void Awake() override;

  // The RectTransform of an object, or null (cheaper than GetComponent on hot paths).
  static RectTransform* Of(const GameObject& object);
  // The enabled Graphic, CanvasGroup and Canvas on this object, kept up to date by those
  // components as they are enabled and disabled (null when there is none).
  Graphic* graphic() const { return graphic_; }
  CanvasGroup* group() const { return group_; }
  Canvas* ownCanvas() const { return canvas_; }

 private:
  friend class Graphic;
  friend class CanvasGroup;
  friend class Canvas;
  Graphic* graphic_ = nullptr;
  CanvasGroup* group_ = nullptr;
  Canvas* canvas_ = nullptr;
};

}  // namespace engine
