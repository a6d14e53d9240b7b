/*
 * Walks the UI depth first and hands the visitor each node before its children. Walk takes the
 * root canvases in sorting order, WalkCanvas builds the root node from the canvas size, and Visit
 * derives each child's node from its parent's.
 */
#include "engine/ui/UiWalker.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// The node is taken by value, so a group's changes reach its descendants but not its siblings.
void Visit(UiNode node, const std::function<void(const UiNode&)>& visit) {
  const GameObject& go = node.rect->gameObject();
  if (const CanvasGroup* g = node.rect->group()) {
    // The reset must precede the group's own values below. Without it, alphas of 0.5 and 0.5 give
    // 0.25, and a flag turned off stays off further down.
    if (g->ignoreParentGroups) node.alpha = 1.f, node.interactable = true, node.blocksRaycasts = true;
    node.alpha *= g->alpha;
    node.interactable = node.interactable && g->interactable;
    node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts;
  }
  visit(node);
  for (Transform* child : go.transform().children()) {
    GameObject& c = child->gameObject();
    if (!c.activeInHierarchy()) continue;
    RectTransform* r = RectTransform::Of(c);
    if (!r) continue;  // a non-UI object cuts its subtree out of the UI
    UiNode next = node;
    next.rect = r;
    next.localRect = r->RectIn(node.localRect);
    // The parent's matrix stands on the left, so a point goes through the child's transform first.
    next.toCanvas = node.toCanvas * r->LocalMatrix(node.localRect);
    next.depth = node.depth + 1;
    Visit(next, visit);
  }
}

}  // namespace

void UiWalker::WalkCanvas(Canvas& canvas, const std::function<void(const UiNode&)>& visit) {
  RectTransform* root = RectTransform::Of(canvas.gameObject());
  if (!root || !canvas.isActiveAndEnabled()) return;
  UiNode node;
  node.rect = root;
  node.canvas = &canvas;
  node.scaleFactor = canvas.scaleFactor();
  const Rect screen{0.f, 0.f, canvas.size().x, canvas.size().y};
  node.localRect = root->RectIn(screen);
  node.toCanvas = root->LocalMatrix(screen);
  Visit(node, visit);
}

void UiWalker::Walk(const std::function<void(const UiNode&)>& visit) {
  UiSystem* ui = UiSystem::Find();
  if (!ui) return;
  for (Canvas* c : ui->canvasesInOrder())
    if (const RectTransform* r = RectTransform::Of(c->gameObject()); r && !r->parentRect()) WalkCanvas(*c, visit);
}

}  // namespace engine
