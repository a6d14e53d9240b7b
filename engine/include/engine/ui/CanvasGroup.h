#pragma once
// CanvasGroup: fades or locks a whole subtree. The alphas of nested groups multiply; a group
// that is not interactable makes every Selectable below it non-interactable; a group that does
// not block raycasts lets pointer hits pass through every graphic below it.
#include "engine/core/Component.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
  RUMBLE_TYPE(CanvasGroup, Component)

 public:
  float alpha = 1.f;  // 0..1
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;  // the groups above stop counting from here

  // The combined effect of the enabled groups on `object` and its ancestors.
  static float AlphaAt(const GameObject& object);
  static bool InteractableAt(const GameObject& object);
  static bool BlocksRaycastsAt(const GameObject& object);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
