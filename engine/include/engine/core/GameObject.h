#pragma once
// GameObject: a named node of a scene with a tag, a layer, an active flag, a transform and the
// components that do its work. Objects are created, copied and destroyed through the functions
// below; the runtime owns them.
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

namespace engine {

class Component;
class Scene;
struct TypeInfo;

class GameObject final : public Object {
 public:
  // Creates an active object in the active scene (or under `parent`, in the parent's scene).
  static GameObject& Create(std::string name, Transform* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  bool destroyQueued() const { return destroyQueued_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  // Adds a component by its registered type name; null when no such type is registered.
  Component* AddComponent(std::string_view typeName);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // The same, appended to `out`: a kept buffer makes the walk allocate nothing.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  // The first component whose registered type is `typeName` or derives from it.
  Component* GetComponentByTypeName(std::string_view typeName) const;

  // Calls the registered method on every component that has it; false when none had it.
  bool SendMessage(std::string_view method, const Value& arg = {});

  // Engine use: brings activeInHierarchy in line with the flags and the parent, waking or
  // disabling the subtree.
  void RefreshActive();
  // Engine use: calls Prepare on every component of the subtree, active or not, once it is built,
  // then tells the runtime (PrepareTree); a scene's loader prepares all its roots, then tells it.
  void PrepareTree();
  void PrepareComponents();
  void MoveToScene(Scene& scene);

 private:
  friend class Runtime;
  friend class Transform;
  friend class Component;
  friend class SceneLoader;
  friend class ObjectCopier;
  GameObject(std::string name, Scene& scene);
  // What the registry knows of T, looked up again only after more types were registered.
  struct KindCache {
    std::size_t registered = static_cast<std::size_t>(-1);
    const TypeInfo* info = nullptr;
  };
  // Whether `c` is a T through the registered bases: 1 yes, 0 no, -1 when either type is not
  // registered (the caller then asks dynamic_cast).
  static int KindOf(const Component& c, KindCache& cache, const std::type_info& type);
  template <class T>
  static T* As(Component& c);
  Component& Attach(std::unique_ptr<Component> component);
  void Activate();
  void Deactivate();
  void RefreshChildren();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyQueued_ = false;
  std::size_t index_ = 0;  // slot in the runtime's object list
  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

// A deep copy of `original` and its subtree, components and their fields; references that point
// inside the copied tree are remapped to the copies. The copy's name carries "(Clone)".
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);
// Copies the object that holds `component` and returns the matching component of the copy.
template <class T>
T& Instantiate(const T& component, Transform* parent = nullptr);
// Destruction takes effect at the end of the frame (or after `delay` seconds of game time).
void Destroy(GameObject& object, float delay = 0.f);
void Destroy(Component& component);
// Keeps the object's root across scene loads.
void DontDestroyOnLoad(GameObject& object);
// The first active object with that name or tag in the loaded scenes, or null.
GameObject* FindObjectByName(std::string_view name);
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  return static_cast<T&>(Attach(std::move(component)));
}

template <class T>
T* GameObject::As(Component& c) {
  if constexpr (std::is_base_of_v<Component, T> && requires { T::kTypeName; }) {
    // The registered kinds answer by pointer: a miss of dynamic_cast ends in comparing names.
    static KindCache cache;
    const int kind = KindOf(c, cache, typeid(T));
    assert(kind < 0 || (kind == 1) == (dynamic_cast<T*>(&c) != nullptr));
    if (kind >= 0) return kind ? static_cast<T*>(&c) : nullptr;
  }
  return dynamic_cast<T*>(&c);
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = As<T>(*c); t && !c->destroyed_) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = As<T>(*c); t && !c->destroyed_) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (!includeInactive && !go.activeInHierarchy() && t != &transform_) continue;
    if (auto* c = go.GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (auto* c = GetComponent<T>()) return c;
  for (Transform* child : transform_.children()) {
    const GameObject& go = child->gameObject();
    if (!includeInactive && !go.activeInHierarchy()) continue;
    if (auto* c = go.GetComponentInChildren<T>(includeInactive)) return c;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  GetComponentsInChildren(out, includeInactive);
  return out;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  for (const auto& c : components_)
    if (auto* t = As<T>(*c); t && !c->destroyed_) out.push_back(t);
  for (Transform* child : transform_.children()) {
    const GameObject& go = child->gameObject();
    if (!includeInactive && !go.activeInHierarchy()) continue;
    go.GetComponentsInChildren(out, includeInactive);
  }
}

template <class T>
T& Instantiate(const T& component, Transform* parent) {
  const GameObject& source = component.gameObject();
  GameObject& copy = Instantiate(source, parent);
  // The same slot on the copy holds the copied component.
  const auto& from = source.components();
  for (std::size_t i = 0; i < from.size(); ++i)
    if (from[i].get() == &component) return static_cast<T&>(*copy.components()[i]);
  return *copy.GetComponent<T>();
}

}  // namespace engine
