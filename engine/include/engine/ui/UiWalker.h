#pragma once
// UiWalker: visits the UI in drawing order: canvases by ascending sorting order, and inside each
// canvas its active objects depth-first, a parent before its children and siblings in order. What
// is visited later is drawn on top (and is hit first). The renderer draws from it; the event
// system hit-tests from it.
#include <functional>

#include "engine/input/Rect.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

class Canvas;
class RectTransform;

struct UiNode {
  RectTransform* rect = nullptr;
  Rect localRect;  // the element's own rectangle in local space (canvas units)
  Canvas* canvas = nullptr;
  UiMatrix toCanvas{1.f};      // the element's local space to canvas units
  float scaleFactor = 1.f;     // pixels per canvas unit
  float alpha = 1.f;           // product of the CanvasGroup alphas down to here
  bool interactable = true;    // every CanvasGroup down to here is interactable
  bool blocksRaycasts = true;  // every CanvasGroup down to here blocks raycasts
  int depth = 0;               // 0 for the canvas's own object
};

class UiWalker {
 public:
  // Every enabled canvas of the running UI system.
  static void Walk(const std::function<void(const UiNode&)>& visit);
  static void WalkCanvas(Canvas& canvas, const std::function<void(const UiNode&)>& visit);
};

}  // namespace engine
