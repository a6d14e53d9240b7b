#pragma once
// A thumb playing the Run scene: where a player would head next, as a drag on the screen.
#include <string>
#include <vector>

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Room/SlotUpgradeReshuffleController.h"
#include "Script/Room/UpgradeTrigger/AbstractUpgradeTriggerModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneManager.h"

namespace runbot {

// The components of the active scene on objects that are switched on (or all of them).
template <class T>
std::vector<T*> All(bool inactiveToo = false) {
  std::vector<T*> out;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    for (T* c : root->GetComponentsInChildren<T>(inactiveToo))
      if (inactiveToo || c->gameObject().activeInHierarchy()) out.push_back(c);
  return out;
}

// "Room 2/Reshuffle": a root object of the active scene by name, then a path below it, switched
// on or not.
inline engine::GameObject* Find(const std::string& path) {
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (root->name() == path) return root;
    const std::string prefix = root->name() + "/";
    if (path.rfind(prefix, 0) == 0)
      if (engine::Transform* t = root->transform().Find(path.substr(prefix.size()))) return &t->gameObject();
  }
  return nullptr;
}
template <class T>
T* Find(const std::string& path) {
  engine::GameObject* go = Find(path);
  return go ? go->GetComponent<T>() : nullptr;
}

// The nearest standing enemy of a room in play; else the ring in front of a reshuffle slot not
// punched yet (standing in it lets the fighter punch the slot, once its start delay is over);
// else the nearest power-up on offer. `reach` is how close is close enough.
inline bool Goal(engine::Vec3& goal, float& reach) {
  using namespace Vesk::Gameplay;
  const engine::Vec3 me = CharacterController::instance->transform().position();
  float best = 1e9f;
  auto consider = [&](const engine::Vec3& at, float within) {
    const float d = glm::length(at - me);
    if (d < best) best = d, goal = at, reach = within;
  };
  for (EnemyController* e : All<EnemyController>())
    if (!e->status->isDead && e->isInit) consider(e->transform().position(), 1.4f);  // a risen room's enemies wait
  if (best < 1e9f) return true;
  for (SlotUpgradeReshuffleController* slot : All<SlotUpgradeReshuffleController>())
    if (!slot->isBroken && (slot->intGemStartingPrice < 0 || slot->intGemPriceNow == slot->intGemStartingPrice))
      if (engine::Transform* ring = slot->transform().Find("Info/Guide")) consider(ring->position(), 0.3f);
  if (best < 1e9f) return true;
  for (AbstractUpgradeTriggerModule* p : All<AbstractUpgradeTriggerModule>()) consider(p->transform().position(), 0.f);
  return best < 1e9f;
}

// The drag from where the finger landed, in screen pixels, that walks the fighter to its goal.
inline engine::Vec2 Stick() {
  engine::Vec3 goal{0.f};
  float reach = 0.f;
  if (!Goal(goal, reach)) return engine::Vec2{0.f};
  engine::Vec3 d = goal - Vesk::Gameplay::CharacterController::instance->transform().position();
  d.y = 0.f;
  if (glm::length(d) <= reach) return engine::Vec2{0.f};
  return glm::normalize(engine::Vec2(d.x, d.z)) * 80.f;
}

}  // namespace runbot
