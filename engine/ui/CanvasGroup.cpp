/*
 * Lets a group set opacity, interactability and raycast blocking for everything beneath it. Each
 * query climbs from the object through its ancestors and combines the enabled groups it meets;
 * with none, the answers are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Visits the enabled groups from `object` upwards until one ignores the groups above it.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>();
    // A disabled group is passed over whole, so its ignoreParentGroups has no effect either.
    if (!g || !g->enabled()) continue;
    if (!visit(*g) || g->ignoreParentGroups) return;
  }
}
}  // namespace

void CanvasGroup::Bind(Binder<CanvasGroup>& b) {
  b.Field(BIND(alpha)).Range(0, 1);
  b.Field(BIND(interactable));
  b.Field(BIND(blocksRaycasts));
  b.Field(BIND(ignoreParentGroups));
}

void CanvasGroup::OnEnable() {
  if (RectTransform* r = RectTransform::Of(gameObject())) r->group_ = this;
}

void CanvasGroup::OnDisable() {
  // Clears the link only if it still points here, so another group's registration survives.
  if (RectTransform* r = RectTransform::Of(gameObject()); r && r->group_ == this) r->group_ = nullptr;
}

float CanvasGroup::AlphaAt(const GameObject& object) {
  float a = 1.f;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    a *= g.alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
  bool ok = true;
  // The assignment's value is also the visitor's answer, so the climb ends at the first group that
  // says false.
  ForEachGroup(object, [&](const CanvasGroup& g) { return ok = g.interactable; });
  return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
  return ok;
}

}  // namespace engine
