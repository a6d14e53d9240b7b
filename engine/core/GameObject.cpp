/*
 * Keeps game objects, their components and the active state of the object tree in step. Changes of
 * state go through RefreshActive, which works out whether the object should be active and calls
 * Activate or Deactivate; those run the components' hooks and then pass the change on to the
 * children. Hooks may change the very objects being switched, so state flags are set before a hook
 * runs and read again after it. Attach follows the same steps for a component added to an object
 * that is already active.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "RoutineScheduler.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() { transform_.KillLifetime(); }

GameObject& GameObject::Create(std::string name, Transform* parent) {
  Runtime& rt = Runtime::Current();
  Scene& scene = parent ? parent->gameObject().scene() : rt.activeScene();
  GameObject& go = rt.NewObject(std::move(name), scene);
  if (parent) {
    go.transform_.SetParent(parent, false);
  }
  go.RefreshActive();
  return go;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("layer " + std::to_string(layer) + " is outside 0..31 on '" + name_ + "'");
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::PrepareTree() {
  PrepareComponents();
  Runtime::Current().Prepared();
}

void GameObject::PrepareComponents() {
  for (const auto& c : components_) c->Prepare();
  for (Transform* child : transform_.children()) child->gameObject().PrepareComponents();
}

// Active means switched on itself, not queued for destruction, in a running scene and under an
// active parent; a root needs no parent. When the result is unchanged it stops, so the subtree is
// not walked again.
void GameObject::RefreshActive() {
  const Transform* p = transform_.parent();
  const bool should =
      activeSelf_ && !destroyQueued_ && scene_->running() && (p ? p->gameObject().activeInHierarchy_ : true);
  if (should == activeInHierarchy_) return;
  if (should)
    Activate();
  else
    Deactivate();
}

void GameObject::Activate() {
  activeInHierarchy_ = true;
  // Index loop: a hook may add components to this object.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    // Awake runs once in a component's life, even if the component is disabled, while OnEnable
    // runs each time it goes live.
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    // Awake may have disabled or destroyed the component, switched the object off, or made it live
    // through a nested call, so all of it is tested again.
    if (c.enabled_ && activeInHierarchy_ && !c.live_ && !c.destroyed_) {
      c.live_ = true;
      Runtime::Current().WentLive(c);
      Runtime::Current().QueueStart(c);
      c.OnEnable();
    }
  }
  // A hook switched the object off, and Deactivate has already dealt with the children.
  if (!activeInHierarchy_) return;
  RefreshChildren();
}

void GameObject::Deactivate() {
  activeInHierarchy_ = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    Runtime::Current().routines().StopAll(c);
    if (c.live_) {
      c.live_ = false;
      Runtime::Current().WentIdle(c);
      c.OnDisable();
    }
  }
  RefreshChildren();
}

namespace {
// The children of every object being switched, deepest last: a hook may re-parent children
// while they are visited, so each level walks its own copy, and the copies share one stack so
// that switching objects on and off allocates nothing once it has grown.
thread_local std::vector<Transform*> t_childStack;
}  // namespace

void GameObject::RefreshChildren() {
  // Each level uses the stack from base up: with 3 children at 0 to 2, a nested call starts at 3
  // and cuts back to 3. Access is by index, as growth may move the elements.
  const std::size_t base = t_childStack.size();
  const auto& children = transform_.children();
  t_childStack.insert(t_childStack.end(), children.begin(), children.end());
  const std::size_t end = t_childStack.size();
  for (std::size_t i = base; i < end; ++i) {
    Transform* child = t_childStack[i];
    if (child->parent() == &transform_) child->gameObject().RefreshActive();
  }
  t_childStack.resize(base);
}

void GameObject::MoveToScene(Scene& scene) {
  scene_ = &scene;
  for (Transform* child : transform_.children()) child->gameObject().MoveToScene(scene);
}

// Takes ownership. On an inactive object the component is only registered, and Activate wakes it
// later. A type_ that is already set, as ObjectCopier does, is kept.
Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  if (!c.type_) c.type_ = TypeRegistry::Get().Find(std::type_index(typeid(c)));
  components_.push_back(std::move(component));
  Runtime::Current().RegisterComponent(c);
  if (activeInHierarchy_) {
    c.awoken_ = true;
    c.Awake();
    if (c.enabled_ && activeInHierarchy_ && !c.destroyed_) {
      c.live_ = true;
      Runtime::Current().WentLive(c);
      Runtime::Current().QueueStart(c);
      c.OnEnable();
    }
  }
  return c;
}

// Returns 1 when the component is of the type or derives from it, 0 when not, and -1 when either
// type is unknown to the registry. The cached lookup is repeated when the number of registered
// types has changed.
int GameObject::KindOf(const Component& c, KindCache& cache, const std::type_info& type) {
  const TypeRegistry& registry = TypeRegistry::Get();
  if (cache.registered != registry.count()) {
    cache.info = registry.Find(std::type_index(type));
    cache.registered = registry.count();
  }
  if (!cache.info || !c.type_) return -1;
  for (const TypeInfo* t = c.type_; t; t = t->base)
    if (t == cache.info) return 1;
  return 0;
}

Component* GameObject::AddComponent(std::string_view typeName) {
  RUMBLE_CHECK_RETURN(TypeRegistry::Get().Find(typeName) != nullptr, nullptr);
  auto c = TypeRegistry::Get().Create(typeName);
  if (!c) return nullptr;  // an abstract type: nothing to make
  return &Attach(std::move(c));
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
  for (const auto& c : components_)
    if (!c->destroyed_ && c->type_ && c->type_->IsA(typeName)) return c.get();
  return nullptr;
}

// Calls the method on each component that has it, not just the first, and tells whether there was
// one. The index loop allows the method to add components.
bool GameObject::SendMessage(std::string_view method, const Value& arg) {
  bool any = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed_ || !c.type_) continue;
    if (const MethodInfo* m = c.type_->FindMethod(method)) {
      m->call(c, arg);
      any = true;
    }
  }
  return any;
}

void Destroy(GameObject& object, float delay) { Runtime::Current().QueueDestroy(object, delay); }
void Destroy(Component& component) { Runtime::Current().QueueDestroy(component); }

void DontDestroyOnLoad(GameObject& object) {
  Runtime& rt = Runtime::Current();
  GameObject& root = object.transform().root().gameObject();
  root.MoveToScene(rt.persistentScene());
}

namespace {
template <class Pred>
GameObject* FindFirst(Pred pred) {
  for (GameObject* go : Runtime::Current().objects())
    if (go && go->activeInHierarchy() && !go->destroyQueued() && pred(*go)) return go;
  return nullptr;
}
}  // namespace

GameObject* FindObjectByName(std::string_view name) {
  return FindFirst([&](const GameObject& go) { return go.name() == name; });
}

GameObject* FindWithTag(std::string_view tag) {
  return FindFirst([&](const GameObject& go) { return go.tag() == tag; });
}

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* go : Runtime::Current().objects())
    if (go && go->activeInHierarchy() && !go->destroyQueued() && go->tag() == tag) out.push_back(go);
  return out;
}

// Unlike the searches above, this also returns inactive objects and those queued for destruction.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (GameObject* go : Runtime::Current().objects())
    if (go && &go->scene() == this && !go->transform().parent()) out.push_back(go);
  return out;
}

}  // namespace engine
