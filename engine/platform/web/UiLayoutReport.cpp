/*
 * Walks the UI once and returns JSON with the screen size, the enabled controls and the labels
 * that have text. Boxes are in screen pixels. A stack of open controls credits each ray-catching
 * graphic to the innermost control around it, which relies on the walk visiting a parent before
 * its children and finishing one subtree before the next.
 */
#include "UiLayoutReport.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiWalker.h"

namespace engine {

namespace {

// The node may be rotated, so all four corners are transformed and the upright box around them is
// returned: a 100 x 20 node turned a quarter gives 20 x 100 at scale factor 1.
Rect ScreenBox(const UiNode& node) {
  const Rect& r = node.localRect;
  const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vec2& corner : corners) {
    const Vec2 p = UiApply(node.toCanvas, corner) * node.scaleFactor;
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// An `a` with no width and no height counts as empty. Otherwise joining {0, 0, 0, 0} with {300,
// 200, 50, 40} would stretch to the origin and give {0, 0, 350, 240}.
Rect Union(const Rect& a, const Rect& b) {
  if (a.width <= 0.f && a.height <= 0.f) return b;
  const Vec2 low = glm::min(a.min(), b.min()), high = glm::max(a.max(), b.max());
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

nlohmann::json Array(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

const char* KindOf(const Selectable& control) {
  if (dynamic_cast<const Button*>(&control)) return "button";
  if (dynamic_cast<const Slider*>(&control)) return "slider";
  return "control";
}

// How tall one line of text is on screen: the label's height in canvas units through every scale
// above it.
float LinePixels(const UiNode& node, const Label& label) {
  // The zero third component makes this a direction, so the node's position drops out and only
  // scale and rotation count. Font size 20 at a vertical scale of 1.5 and a scale factor of 2
  // gives 60.
  const glm::vec3 up = node.toCanvas * glm::vec3(0.f, 1.f, 0.f);
  return label.fontSize * std::hypot(up.x, up.y) * node.scaleFactor;
}

}  // namespace

std::string UiLayoutReport::Json() {
  nlohmann::json controls = nlohmann::json::array(), labels = nlohmann::json::array();
  struct Open {
    int depth;
    std::size_t index;
    Rect hit;
  };
  std::vector<Open> open;  // the controls whose subtree the walk is in, outermost first
  // Closes the controls the walk has left and writes their final hit boxes. With controls open at
  // depths 2 and 4, a node at depth 4 closes the second, and one at depth 2 closes both.
  auto close = [&](int depth) {
    while (!open.empty() && open.back().depth >= depth) {
      controls[open.back().index]["hit"] = Array(open.back().hit);
      open.pop_back();
    }
  };
  UiWalker::Walk([&](const UiNode& node) {
    close(node.depth);
    GameObject& object = node.rect->gameObject();
    const Rect box = ScreenBox(node);
    const Graphic* graphic = node.rect->graphic();
    const bool catches = graphic && graphic->raycastTarget && node.blocksRaycasts;
    const Selectable* control = object.GetComponent<Selectable>();
    if (control && control->isActiveAndEnabled()) {
      controls.push_back({{"path", PathOf(object)},
                          {"kind", KindOf(*control)},
                          {"rect", Array(box)},
                          {"alpha", node.alpha},
                          {"interactable", control->interactable && node.interactable}});
      // A control whose own graphic catches no rays starts with an empty hit box, which graphics
      // below it can fill.
      open.push_back({node.depth, controls.size() - 1, catches ? box : Rect{}});
    } else if (!open.empty() && catches) {
      open.back().hit = Union(open.back().hit, box);
    }
    const Label* label = object.GetComponent<Label>();
    if (label && label->isActiveAndEnabled() && !label->text.empty())
      labels.push_back({{"path", PathOf(object)},
                        {"text", label->text},
                        {"rect", Array(box)},
                        {"linePx", LinePixels(node, *label)},
                        {"alpha", node.alpha * label->color.a}});
  });
  // No later node closes the last open controls, so without this they would have no "hit" entry.
  close(0);
  const nlohmann::json report = {
      {"screen", {Screen::width(), Screen::height()}}, {"controls", controls}, {"labels", labels}};
  return report.dump();
}

}  // namespace engine
