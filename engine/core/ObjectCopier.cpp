/*
 * Copies object trees in two passes: CopyTree makes the objects and components and records
 * original-to-copy pairs in map_, then Remap points references at the copies. Nothing wakes during
 * this, because the new objects are not active until RefreshActive is called. The Instantiate
 * functions finish the copy in a fixed order: name, parent, prepare, then wake.
 */
#include "ObjectCopier.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
// Swaps references to copied originals for their copies; a target outside the copied tree is not
// in the map and stays shared.
class RemapVisitor final : public RefVisitor {
 public:
  explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}
  void Visit(RefBase& ref) override {
    Object* target = ref.object();
    if (!target) return;
    if (auto it = map_.find(target); it != map_.end()) ref.Reset(it->second);
  }

 private:
  const std::unordered_map<const Object*, Object*>& map_;
};
}  // namespace

GameObject& ObjectCopier::Copy(const GameObject& original, Scene& scene) {
  map_.clear();
  components_.clear();
  GameObject& root = CopyTree(original, scene, nullptr);
  Remap();
  return root;
}

GameObject& ObjectCopier::CopyTree(const GameObject& original, Scene& scene, Transform* parent) {
  Runtime& rt = Runtime::Current();
  GameObject& copy = rt.NewObject(original.name(), scene);
  copy.activeSelf_ = original.activeSelf_;
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.transform_.SetLocalPosition(original.transform_.localPosition());
  copy.transform_.SetLocalRotation(original.transform_.localRotation());
  copy.transform_.SetLocalScale(original.transform_.localScale());
  if (parent) copy.transform_.SetParent(parent, false);
  map_[&original] = &copy;
  map_[&original.transform_] = &copy.transform_;

  for (const auto& source : original.components_) {
    if (source->destroyed_) continue;
    const TypeInfo* info = source->typeInfo();
    if (!info || !info->create) {
      Log::Error("cannot copy a component of '" + original.name() + "': its type is not registered");
      continue;
    }
    auto fresh = info->create();
    fresh->type_ = info;
    fresh->enabled_ = source->enabled_;
    // The field functions take a plain address, so both sides are cast to Component first to give
    // the same base address that Remap uses.
    const void* from = static_cast<const Component*>(source.get());
    void* to = static_cast<Component*>(fresh.get());
    info->ForEachField([&](const FieldInfo& f) { f.copy(from, to); });
    Component& attached = copy.Attach(std::move(fresh));
    map_[source.get()] = &attached;
    components_.emplace_back(source.get(), &attached);
  }
  for (Transform* child : original.transform_.children()) CopyTree(child->gameObject(), scene, &copy.transform_);
  return copy;
}

// Runs after the whole tree is copied, since a field may refer to an object that is copied later
// than its own.
void ObjectCopier::Remap() {
  RemapVisitor visitor(map_);
  for (auto& [source, copy] : components_) {
    void* obj = static_cast<Component*>(copy);
    copy->typeInfo()->ForEachField([&](const FieldInfo& f) { f.visit(obj, visitor); });
  }
}

namespace {
// The copy, named and placed under `parent`, not yet woken.
GameObject& CopyUnder(const GameObject& original, Transform* parent) {
  Runtime& rt = Runtime::Current();
  Scene& scene = parent ? parent->gameObject().scene() : rt.activeScene();
  ObjectCopier copier;
  GameObject& copy = copier.Copy(original, scene);
  copy.SetName(original.name() + "(Clone)");
  if (parent) copy.transform().SetParent(parent, false);
  // Prepare runs on the whole copy before any of its components wakes.
  copy.PrepareTree();
  return copy;
}
}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  GameObject& copy = CopyUnder(original, parent);
  copy.RefreshActive();
  return copy;
}

GameObject& Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation, Transform* parent) {
  GameObject& copy = CopyUnder(original, parent);
  // The pose is set before RefreshActive, so Awake and OnEnable see the object where it was asked
  // for.
  copy.transform().SetPositionAndRotation(position, rotation);
  copy.RefreshActive();
  return copy;
}

}  // namespace engine
