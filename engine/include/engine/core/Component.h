#pragma once
// Component: one job placed on a game object. The engine calls its hooks at fixed moments:
//
// - Prepare: once, when the scene or the copy that holds it has been built, before anything in it
//   wakes, on active and inactive objects alike: what a component builds here a later first
//   activation in the middle of play need not take from the heap.
// - Awake: once, the first time the object is active in the hierarchy (at creation for an active
//   object, later for one that starts inactive). Runs before OnEnable of the same component.
// - OnEnable / OnDisable: each time the component becomes (or stops being) enabled on an object
//   active in the hierarchy. Deactivating an object calls OnDisable on its whole subtree.
// - Start: once, at the start of the first frame in which the component is enabled and active,
//   before its first FixedUpdate or Update. A component that never becomes active never starts.
// - FixedUpdate: every fixed step of 0.02 s of game time, before the physics step.
// - Update, LateUpdate: once per frame, Update before routines and animation, LateUpdate after.
// - OnTriggerEnter/Exit, OnCollisionEnter: from the physics step, on the main thread.
// - OnApplicationPause(true/false): the app lost or regained focus.
// - OnDestroy: once, at the end of the frame in which the object or component was destroyed, only
//   for components that woke.
// Routines started with StartCoroutine stop when the object is deactivated or destroyed, or by
// StopAllCoroutines; disabling only the component leaves them running. Delayed calls (Invoke)
// stop only when the component is destroyed or cancelled. Within one phase components run in
// creation order, but no code may rely on that order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct TypeInfo;
class Runtime;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }

  // The registered type of this component (null for a type nobody registered).
  const TypeInfo* typeInfo() const { return type_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Routines run on the main thread; they resume as described in Routine.h.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Calls the registered method `method` on this component after `seconds` of game time.
  void Invoke(const std::string& method, float seconds);
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  bool IsInvoking(const std::string& method) const;

  // Hooks. The per-step and per-frame ones do nothing here but note that the component's class
  // leaves them alone, so that the runtime stops calling them: an override never calls these
  // directly (`Component::Update()`).
  virtual void Prepare() {}
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { idleHooks_ |= kIdleFixedUpdate; }
  virtual void Update() { idleHooks_ |= kIdleUpdate; }
  virtual void LateUpdate() { idleHooks_ |= kIdleLateUpdate; }
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Runtime;
  friend class RoutineScheduler;
  friend class TypeRegistry;
  friend class ObjectCopier;
  friend class SceneLoader;
  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  std::size_t index_ = 0;  // slot in the runtime's component list
  bool enabled_ = true;
  bool live_ = false;  // enabled and the object active in the hierarchy
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyQueued_ = false;
  bool destroyed_ = false;
  // The per-frame hooks the class was seen to leave alone, a bit each.
  static constexpr std::uint8_t kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4;
  std::uint8_t idleHooks_ = 0;
  std::uint8_t listedHooks_ = 0;  // the runtime's hook lists that hold the component, same bits
  std::vector<RoutineTask*> routines_;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner_->GetComponentsInChildren<T>(includeInactive);
}
}  // namespace engine
