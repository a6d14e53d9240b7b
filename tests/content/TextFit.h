#pragma once
// Whether a label's text, laid out as the renderer lays it out with nothing cut, stays inside the
// label's rectangle. Empty when it fits, else a line that says what does not fit.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "render/FontAtlas.h"
#include "render/TextLayout.h"

namespace contenttest {

inline std::string TextFitProblem(const engine::FontAtlas& font, const engine::Label& label) {
  const std::string shown = label.shownText();
  if (shown.empty()) return {};
  const engine::Rect rect = label.rectTransform().rect();
  engine::TextStyle style{label.alignment, label.enableWordWrapping, engine::TextOverflow::Overflow};
  std::vector<engine::GlyphQuad> quads;
  engine::TextLayout(font).Layout(label.runs(), rect, style, quads);
  const float slack = label.fontSize * 0.12f;  // accents may rise a little above the line box
  for (const auto& q : quads)
    if (q.min.x < rect.xMin() - 1.f || q.max.x > rect.xMax() + 1.f || q.min.y < rect.yMin() - slack ||
        q.max.y > rect.yMax() + slack)
      return "'" + shown + "' does not fit " + std::to_string(int(rect.width)) + "x" + std::to_string(int(rect.height));
  return {};
}

inline std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

// "Hud/Canvas/PanelPause": a root object by name, then a path below it.
inline engine::GameObject* FindPath(const std::string& path) {
  std::size_t slash = path.find('/');
  engine::GameObject* root = engine::FindObjectByName(path.substr(0, slash));
  if (!root || slash == std::string::npos) return root;
  engine::Transform* t = root->transform().Find(path.substr(slash + 1));
  return t ? &t->gameObject() : nullptr;
}

}  // namespace contenttest
