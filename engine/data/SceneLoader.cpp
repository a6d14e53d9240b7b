/*
 * Turns JSON scene and prefab files into objects with components. Each file passes through the
 * same steps: the object tree is built, component fields are read, deferred checks run, the types'
 * own rules are applied, and collected problems then fail the file. Builder does this work, while
 * FileContext remembers which object and field is being read, so that messages and relative
 * references fit the place. A prefab is built once per runtime in the template scene and copied
 * for each instance, and building one may load others. A scene stays stopped until LoadScene has
 * prepared its components.
 */
#include "engine/data/SceneLoader.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unordered_map>

#include "core/ObjectCopier.h"
#include "engine/core/FieldRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/ContentFiles.h"
#include "engine/data/JsonText.h"
#include "engine/data/Layers.h"

namespace engine {

namespace {

// Bounds the recursion of BuildObject. A root has depth 0, so depth 64 is the deepest that passes.
constexpr int kMaxDepth = 64;
using json = nlohmann::json;

// Walks from the object up to its root and puts each name in front, giving for example
// "/Player/Arm/Hand". Names need not be unique, so two siblings can share a path.
std::string PathOf(const GameObject& go) {
  std::string path;
  for (const Transform* t = &go.transform(); t; t = t->parent()) path = "/" + t->gameObject().name() + path;
  return path;
}

// One context serves one file and offers three degrees of complaint: Fail throws at once, Problem
// is collected and fails the file at the end, and Doubt is only logged.
class FileContext final : public LoadContext {
 public:
  FileContext(Runtime& rt, std::string file, GameObject* prefabRoot)
      : rt_(rt), file_(std::move(file)), prefabRoot_(prefabRoot) {}

  [[noreturn]] void Fail(const std::string& message) override { throw LoadError(Where() + ": " + message); }
  void Problem(const std::string& message) override { problems_.push_back(Where() + ": " + message); }
  void Doubt(const std::string& message) override { Log::Error(Where() + ": " + message); }
  // A value that changed nothing: counted, and the first one remembered to show where.
  void NoteUnchanged() {
    if (unchanged_++ > 0) return;
    const std::string where = Where();
    // ReportUnchanged puts the file name in front itself, so it is cut off here together with the
    // two characters ": " that follow it.
    firstUnchanged_ = where.size() > file_.size() + 2 ? where.substr(file_.size() + 2) : where;
  }
  void ReportUnchanged() const;
  // Only the validator asks, so a game's load does not compare values it never reports.
  bool notingUnchanged() const;
  // The file fails with every problem it holds, one per line.
  void FailOnProblems() const {
    // Called after all fields and checks, so the author of the file sees every collected problem
    // in one go.
    if (problems_.empty()) return;
    std::string all;
    for (const std::string& p : problems_) all += (all.empty() ? "" : "\n") + p;
    throw LoadError(all);
  }

  // A path with a leading "/" starts at the top of the file, and any other starts at the object
  // being read. The result is a reference, so a path that leads nowhere throws.
  GameObject& ResolvePath(const std::string& path) override {
    if (path.empty()) Fail("empty reference path");
    Transform* found = nullptr;
    if (path[0] == '/') {
      const std::string rest = path.substr(1);
      // Inside a prefab the root's name is not part of the path: "/Arm" is the root's child Arm.
      // In a scene the first part names a root, as in "/Player/Arm".
      if (prefabRoot_) {
        found = prefabRoot_->transform().Find(rest);
      } else {
        const std::size_t slash = rest.find('/');
        const std::string first = rest.substr(0, slash);
        // Roots may share a name, so the search goes on until one of them also has the rest of the
        // path.
        for (GameObject* root : roots_)
          if (root->name() == first) {
            found = slash == std::string::npos ? &root->transform() : root->transform().Find(rest.substr(slash + 1));
            if (found) break;
          }
      }
    } else if (current_) {
      found = current_->transform().Find(path);
    }
    if (!found) Fail("no object at path '" + path + "'");
    return found->gameObject();
  }

  GameObject& ResolvePrefab(const std::string& name) override { return SceneLoader::Prefab(rt_, name); }
  const std::string& contentDir() const override { return rt_.contentDir(); }
  void Defer(std::function<void()> check) override {
    // The place is stored with the check, because the context has moved on to other objects by the
    // time it runs. Messages and relative paths would otherwise refer to the wrong one.
    deferred_.push_back({std::move(check), current_, objectPath_, field_});
  }

  // The path is worked out here and kept as text. After a rename, At must be called again or
  // messages show the old name. Leaving out the field clears it.
  void At(GameObject* go, std::string field = {}) {
    current_ = go;
    objectPath_ = go ? RelativePath(*go) : std::string();
    field_ = std::move(field);
  }
  void AtPath(std::string objectPath, std::string field = {}) {
    objectPath_ = std::move(objectPath);
    field_ = std::move(field);
  }
  void SetField(std::string field) { field_ = std::move(field); }
  void AddRoot(GameObject& go) { roots_.push_back(&go); }
  const std::vector<GameObject*>& roots() const { return roots_; }
  GameObject* prefabRoot() const { return prefabRoot_; }
  void SetPrefabRoot(GameObject* root) { prefabRoot_ = root; }
  Runtime& runtime() { return rt_; }
  const std::string& file() const { return file_; }

  void RunDeferred() {
    // A check must not call Defer itself, since adding to the list would invalidate this loop.
    for (auto& d : deferred_) {
      current_ = d.object;
      objectPath_ = d.objectPath;
      field_ = d.field;
      d.check();
    }
  }

 private:
  // Gives paths in the form ResolvePath accepts. With the prefab root at "/Hero", the object
  // "/Hero/Arm" is shown as "/Arm" and the root itself as "/".
  std::string RelativePath(const GameObject& go) const {
    std::string full = PathOf(go);
    if (prefabRoot_) {
      const std::string rootPath = PathOf(*prefabRoot_);
      if (full.compare(0, rootPath.size(), rootPath) == 0) {
        std::string rel = full.substr(rootPath.size());
        return rel.empty() ? "/" : rel;
      }
    }
    return full;
  }

  // Produces for example "file: object '/Player', field 'speed'", leaving out the parts that are
  // empty.
  std::string Where() const {
    std::string where = file_;
    if (!objectPath_.empty()) where += ": object '" + objectPath_ + "'";
    if (!field_.empty()) where += ", field '" + field_ + "'";
    return where;
  }

  struct Deferred {
    std::function<void()> check;
    GameObject* object;
    std::string objectPath;
    std::string field;
  };
  Runtime& rt_;
  std::string file_;
  GameObject* prefabRoot_;
  GameObject* current_ = nullptr;
  std::string objectPath_;
  std::string field_;
  std::vector<GameObject*> roots_;
  std::vector<Deferred> deferred_;
  std::vector<std::string> problems_;
  std::size_t unchanged_ = 0;
  std::string firstUnchanged_;
};

// Where the validator collects the notes on values that equal what their field already held.
struct UnchangedValueNotes {
  // Borrowed from the caller of CollectUnchangedValueNotes. Null means that nobody collects.
  std::vector<std::string>* sink = nullptr;
};

// Defined outside the class because UnchangedValueNotes is declared after it.
bool FileContext::notingUnchanged() const { return RuntimeState<UnchangedValueNotes>(rt_).sink != nullptr; }

void FileContext::ReportUnchanged() const {
  std::vector<std::string>* sink = RuntimeState<UnchangedValueNotes>(rt_).sink;
  if (!sink || unchanged_ == 0) return;
  // One note per file, with the count and the first place, however many values were unchanged.
  sink->push_back(file_ + ": " + std::to_string(unchanged_) + (unchanged_ == 1 ? " value equals" : " values equal") +
                  " what the field holds without it (first: " + firstUnchanged_ + ")");
}

// The numbers and the flag a field holds, to tell whether reading a value changed it.
std::pair<std::vector<double>, int> Holding(const FieldInfo& f, const void* object) {
  std::vector<double> numbers;
  if (f.numbers) f.numbers(object, [&numbers](double v) { numbers.push_back(v); });
  // A field without a flag gives -1, which neither true nor false can equal.
  return {std::move(numbers), f.flag ? int(f.flag(object)) : -1};
}

// Builds objects first, then reads component fields, so references may point anywhere in the file.
class Builder {
 public:
  Builder(FileContext& ctx, Scene& scene) : ctx_(ctx), scene_(scene), noting_(ctx.notingUnchanged()) {}

  // Creates one object with its settings, components and children, but leaves the component fields
  // for ReadAllFields. The JSON is kept by pointer until then, so the document must outlive the
  // reading.
  GameObject& BuildObject(const json& j, Transform* parent, int depth) {
    if (depth > kMaxDepth) ctx_.Fail("objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
    if (!j.is_object()) detail::FailType(ctx_, "an object description", j);
    if (j.contains("prefab")) return BuildPrefabInstance(j, parent, depth);

    std::string name = "GameObject";
    if (auto it = j.find("name"); it != j.end()) {
      ctx_.SetField("name");
      FieldCodec<std::string>::Read(*it, name, ctx_);
    }
    // Counted before the object is made, so the limit stops the file before it is passed.
    CountObjects(1);
    GameObject& go = ctx_.runtime().NewObject(name, scene_);
    if (parent)
      go.transform().SetParent(parent, false);
    else if (!firstRoot_)
      firstRoot_ = &go;
    // Set once the parent is known, so the path in messages includes the parents.
    ctx_.At(&go);
    ApplyObjectSettings(j, go,
                        {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
    if (auto it = j.find("components"); it != j.end()) {
      ctx_.At(&go, "components");
      if (!it->is_array()) detail::FailType(ctx_, "a list of components", *it);
      for (const json& cj : *it) AddComponent(go, cj);
    }
    BuildChildren(j, go, depth);
    return go;
  }

  // Reads the fields in the order they were queued. If two entries set the same field, the later
  // one wins, which is how an instance's overrides beat the prefab defaults. All of the file's
  // objects exist by now, so references can be resolved.
  void ReadAllFields() {
    for (auto& p : pendingFields_) {
      ctx_.At(p.object);
      for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
        ctx_.SetField(it.key());
        const TypeInfo* info = p.component->typeInfo();
        // Finds inherited fields too, as FindField climbs the base chain.
        const FieldInfo* f = info->FindField(it.key());
        if (!f) ctx_.Fail("unknown field of " + info->name);
        ReadField(*f, p.component, it.value());
        // The range is judged on the component after the value was stored. Depending on the field,
        // a value outside it fails the whole file at the end or is only logged.
        if (std::string range = FieldRange::Problem(*f, p.component); !range.empty()) {
          if (FieldRange::FailsTheLoad(*f))
            ctx_.Problem(range);
          else
            ctx_.Doubt(range);
        }
      }
    }
  }

  // A negative part turns an object inside out; a part of 0 flattens its colliders (a UI element
  // may start at 0 wide and grow).
  void CheckScales() {
    // Waits until the tree is complete, because an object's scale is read before the components
    // and children that may bring colliders.
    for (const auto& [go, s] : flatScales_) {
      ctx_.At(go, "scale");
      if (s.x < 0.f || s.y < 0.f || s.z < 0.f)
        ctx_.Doubt("a part of the scale is below 0");
      else if (HoldsCollider(go->transform()))
        ctx_.Doubt("a part of the scale is 0, which flattens its colliders");
    }
  }
  // Searches the children as well, since a parent's scale applies to everything below it.
  static bool HoldsCollider(const Transform& t) {
    for (const auto& c : t.gameObject().components())
      if (c->typeInfo() && c->typeInfo()->IsA("Collider")) return true;
    for (int i = 0; i < t.childCount(); ++i)
      if (HoldsCollider(*t.GetChild(i))) return true;
    return false;
  }

  // A value equal to what the field held (the type's default, or the prefab's value for an
  // override) changes nothing; a saved scene would leave it out.
  void ReadField(const FieldInfo& f, Component* component, const json& value) {
    // Fields that offer neither numbers nor a flag cannot be compared, so they are left out of the
    // notes.
    const bool comparable = (f.numbers || f.flag) && noting_;
    // Must be taken before the read below, which overwrites the old value.
    const auto before = comparable ? Holding(f, component) : std::pair<std::vector<double>, int>{};
    f.read(component, value, ctx_);
    if (comparable && Holding(f, component) == before) ctx_.NoteUnchanged();
  }
  // "prefabDefaults": {"Brawler": {OVERRIDES}}: every instance of the prefab that this file
  // places takes these overrides before its own.
  void SetPrefabDefaults(const json& defaults) {
    ctx_.At(nullptr, "prefabDefaults");
    if (!defaults.is_object()) detail::FailType(ctx_, "{\"Prefab\": {overrides}}", defaults);
    // Only remembered here and applied as each instance is built, so this has to be called before
    // the first object.
    prefabDefaults_ = &defaults;
  }

  // A default for a prefab the file never places is a misspelt or stale name.
  void CheckPrefabDefaultsUsed() {
    if (!prefabDefaults_) return;
    for (auto it = prefabDefaults_->begin(); it != prefabDefaults_->end(); ++it) {
      // Names are marked as used while instances are built, so this check comes after all objects.
      // An instance inside another prefab does not count, because that prefab's file has its own
      // Builder.
      if (defaultsUsed_.count(it.key())) continue;
      ctx_.At(nullptr, "prefabDefaults");
      ctx_.Fail("'" + it.key() + "' names a prefab that no instance of this file places");
    }
  }

  // The first object built without a parent (a prefab's root), even when building failed later.
  GameObject* firstRoot() const { return firstRoot_; }

  // Each type's own rules, on every component this file placed or overrode (an instance's other
  // components were checked with their prefab).
  void CheckComponents() {
    CheckScales();
    for (const auto& [go, component] : touched_) {
      ctx_.At(go);
      // The whole base chain is walked, so rules of a base type also hold for the types derived
      // from it. What they find is logged and does not fail the load.
      for (const TypeInfo* t = component->typeInfo(); t; t = t->base) {
        if (!t->check) continue;
        std::vector<std::string> problems;
        t->check(component, problems);
        for (const std::string& p : problems) ctx_.Doubt(t->name + ": " + p);
      }
    }
  }

 private:
  // The count includes the objects copied from prefabs, so a few lines of instances cannot
  // multiply into more than a phone can hold.
  void CountObjects(std::size_t n) {
    objects_ += n;
    if (objects_ > SceneLoader::kMaxObjectsPerFile)
      ctx_.Fail("the file builds more than " + std::to_string(SceneLoader::kMaxObjectsPerFile) + " objects");
  }

  // The object itself counts: a root with two childless children gives 3.
  static std::size_t TreeSize(const Transform& t) {
    std::size_t n = 1;
    for (int i = 0; i < t.childCount(); ++i) n += TreeSize(*t.GetChild(i));
    return n;
  }

  // Keys are checked against the caller's list before any setting is applied, so a misspelt one
  // fails instead of being ignored. "name", "components", "children", "prefab" and "overrides" may
  // be in the list, but the callers handle those.
  void ApplyObjectSettings(const json& j, GameObject& go, std::initializer_list<const char*> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool ok = false;
      for (const char* a : allowed) ok = ok || it.key() == a;
      if (!ok) {
        ctx_.SetField(it.key());
        ctx_.Fail("unknown object setting");
      }
    }
    if (auto it = j.find("tag"); it != j.end()) {
      ctx_.SetField("tag");
      std::string tag;
      FieldCodec<std::string>::Read(*it, tag, ctx_);
      go.SetTag(tag);
    }
    if (auto it = j.find("layer"); it != j.end()) {
      ctx_.SetField("layer");
      int layer = -1;
      // A layer may be given by name or by number. Names depend on the layer table, which is why
      // the loaders call Layers::Load before building.
      if (it->is_string()) {
        layer = Layers::NameToLayer(it->get<std::string>());
        if (layer < 0) ctx_.Fail("unknown layer name '" + it->get<std::string>() + "'");
      } else {
        FieldCodec<int>::Read(*it, layer, ctx_);
        if (layer < 0 || layer > 31) ctx_.Fail("a layer is 0 to 31");
      }
      go.SetLayer(layer);
    }
    if (auto it = j.find("active"); it != j.end()) {
      ctx_.SetField("active");
      bool active = true;
      FieldCodec<bool>::Read(*it, active, ctx_);
      go.SetActive(active);
    }
    if (auto it = j.find("position"); it != j.end()) {
      ctx_.SetField("position");
      Vec3 p;
      FieldCodec<Vec3>::Read(*it, p, ctx_);
      go.transform().SetLocalPosition(p);
    }
    if (auto it = j.find("rotation"); it != j.end()) {
      ctx_.SetField("rotation");
      Quat q;
      FieldCodec<Quat>::Read(*it, q, ctx_);
      go.transform().SetLocalRotation(q);
    }
    if (auto it = j.find("scale"); it != j.end()) {
      ctx_.SetField("scale");
      Vec3 s;
      FieldCodec<Vec3>::Read(*it, s, ctx_);
      // Only noted at this point, because whether a zero matters depends on colliders that may not
      // exist yet. CheckScales decides.
      if (s.x <= 0.f || s.y <= 0.f || s.z <= 0.f) flatScales_.push_back({&go, s});
      go.transform().SetLocalScale(s);
    }
    // Clears the field, so a later message does not blame the last setting read here.
    ctx_.SetField({});
  }

  void AddComponent(GameObject& go, const json& cj) {
    if (!cj.is_object()) detail::FailType(ctx_, "a component {\"type\", \"fields\"}", cj);
    auto type = cj.find("type");
    if (type == cj.end() || !type->is_string()) ctx_.Fail("a component needs a \"type\"");
    const std::string typeName = type->get<std::string>();
    const TypeInfo* info = TypeRegistry::Get().Find(typeName);
    // Records are registered in the same registry as components but cannot be attached to an
    // object.
    if (!info || info->isRecord) ctx_.Fail("unknown component type '" + typeName + "'");
    if (!info->create) ctx_.Fail("component type '" + typeName + "' cannot be placed (abstract)");
    for (auto it = cj.begin(); it != cj.end(); ++it)
      if (it.key() != "type" && it.key() != "fields" && it.key() != "enabled")
        ctx_.Fail("unknown component setting '" + it.key() + "' on " + typeName);
    bool enabled = true;
    if (auto it = cj.find("enabled"); it != cj.end()) FieldCodec<bool>::Read(*it, enabled, ctx_);
    Component& attached = *go.AddComponent(typeName);
    attached.SetEnabled(enabled);
    // Marks the component for CheckComponents, even if it has no fields in the file.
    touched_.emplace_back(&go, &attached);
    if (auto it = cj.find("fields"); it != cj.end()) {
      if (!it->is_object()) detail::FailType(ctx_, "an object of fields", *it);
      // Queued and not read, since a field may refer to an object further down the file.
      pendingFields_.push_back({&go, &attached, &*it});
    }
  }

  void BuildChildren(const json& j, GameObject& go, int depth) {
    if (auto it = j.find("children"); it != j.end()) {
      ctx_.At(&go, "children");
      if (!it->is_array()) detail::FailType(ctx_, "a list of objects", *it);
      for (const json& child : *it) {
        BuildObject(child, &go.transform(), depth + 1);
        // Building the child moved the context to it, so the place is set back to the parent.
        ctx_.At(&go);
      }
    }
  }

  const json* PrefabDefaultsOf(const std::string& prefab) {
    if (!prefabDefaults_) return nullptr;
    auto it = prefabDefaults_->find(prefab);
    if (it == prefabDefaults_->end()) return nullptr;
    // Records the use for CheckPrefabDefaultsUsed.
    defaultsUsed_.insert(prefab);
    return &*it;
  }

  // Copies the prefab's template and changes the copy in a fixed order: object settings, name,
  // prefab defaults, own overrides, added components, added children. The instance's own
  // components and children come last, so its overrides address what the prefab brought along.
  GameObject& BuildPrefabInstance(const json& j, Transform* parent, int depth) {
    ctx_.SetField("prefab");
    if (!j["prefab"].is_string()) detail::FailType(ctx_, "a prefab name", j["prefab"]);
    const std::string prefabName = j["prefab"].get<std::string>();
    GameObject& tmpl = PrefabOf(j);
    // The whole template is counted before it is copied, so a prefab of 50 objects placed ten
    // times adds 500.
    CountObjects(TreeSize(tmpl.transform()));
    ObjectCopier copier;
    GameObject& go = copier.Copy(tmpl, scene_);
    if (parent)
      go.transform().SetParent(parent, false);
    else if (!firstRoot_)
      firstRoot_ = &go;
    ctx_.At(&go);
    ApplyObjectSettings(j, go,
                        {"prefab", "name", "tag", "layer", "active", "position", "rotation", "scale", "overrides",
                         "components", "children"});
    if (auto it = j.find("name"); it != j.end()) {
      ctx_.SetField("name");
      std::string name;
      FieldCodec<std::string>::Read(*it, name, ctx_);
      go.SetName(name);
      // The name has changed, so the path used in messages is worked out again.
      ctx_.At(&go);
    }
    // Defaults go first so that the instance's own overrides win: with speed 3 in the defaults and
    // 5 in the overrides, the field is set to 3 and then to 5.
    if (const json* defaults = PrefabDefaultsOf(prefabName)) ApplyOverrides(go, *defaults, "prefabDefaults", depth);
    if (auto it = j.find("overrides"); it != j.end()) ApplyOverrides(go, *it, "overrides", depth);
    if (auto it = j.find("components"); it != j.end()) {
      ctx_.At(&go, "components");
      if (!it->is_array()) detail::FailType(ctx_, "a list of components", *it);
      for (const json& cj : *it) AddComponent(go, cj);
      ctx_.At(&go);
    }
    BuildChildren(j, go, depth);
    return go;
  }

  // A prefab whose file is missing is named with the instance that asks for it.
  GameObject& PrefabOf(const json& instance) {
    const std::string name = instance["prefab"].get<std::string>();
    try {
      return SceneLoader::Prefab(ctx_.runtime(), name);
    } catch (const LoadError&) {
      const std::string file = ctx_.runtime().contentDir() + "/prefabs/" + name + ".json";
      std::error_code ec;
      // Only a missing file gets the new message. If the file exists, the fault lies inside it or
      // in a prefab it uses, and the original error names that place better. The error_code
      // overload keeps the test itself from throwing.
      if (std::filesystem::exists(file, ec)) throw;
      const auto named = instance.find("name");
      const std::string shown = named != instance.end() && named->is_string() ? named->get<std::string>() : name;
      ctx_.Fail("instance '" + shown + "' uses prefab '" + name + "', which has no file " + file);
    }
  }

  void ApplyOverrides(GameObject& instance, const json& overrides, const char* field, int depth) {
    ctx_.At(&instance, field);
    if (!overrides.is_object()) detail::FailType(ctx_, "overrides {\"Path:Type\": {fields}}", overrides);
    for (auto o = overrides.begin(); o != overrides.end(); ++o)
      AddKeyedOverride(instance, o.key(), o.value(), field, depth);
    ctx_.At(&instance);
  }

  Transform& OverrideTarget(GameObject& instance, std::string path) {
    // The leading "/" is optional, so "/Arm" and "Arm" mean the same child. An empty path is the
    // instance's root.
    if (!path.empty() && path[0] == '/') path.erase(0, 1);
    Transform* target = path.empty() ? &instance.transform() : instance.transform().Find(path);
    if (!target) ctx_.Fail("the prefab has no object at '" + path + "'");
    return *target;
  }

  // "Type" is the object's first component of that type, "Type[1]" the second, and so on.
  Component& NthComponent(GameObject& target, const std::string& path, const std::string& spec) {
    std::string typeName = spec;
    std::size_t index = 0;
    if (const std::size_t open = spec.find('['); open != std::string::npos) {
      // The length leaves out both brackets: "Type[12]" has 8 characters with the bracket at 4, so
      // 8 - 4 - 2 = 2 digits remain. For "Type[" the subtraction wraps round, but the text after
      // the bracket is empty and is refused below.
      const std::string digits = spec.substr(open + 1, spec.size() - open - 2);
      // At most three digits are accepted, so std::stoul cannot overflow.
      if (spec.back() != ']' || digits.empty() || digits.size() > 3 ||
          digits.find_first_not_of("0123456789") != std::string::npos)
        ctx_.Fail("'" + spec + "' is not a component type, or a type and an index such as Type[1]");
      typeName = spec.substr(0, open);
      index = std::stoul(digits);
    }
    std::size_t seen = 0;
    // seen goes up only for components of the type, and derived types count. For "Collider[1]" the
    // first match compares 0 with 1 and is passed over, and the second compares 1 with 1 and is
    // returned. After a failed search, seen is the total for the message.
    for (const auto& c : target.components())
      if (c->typeInfo() && c->typeInfo()->IsA(typeName) && seen++ == index) return *c;
    if (seen == 0) ctx_.Fail("object '" + path + "' of the prefab has no " + typeName);
    ctx_.Fail("object '" + path + "' of the prefab has " + std::to_string(seen) + " " + typeName + ", not " +
              std::to_string(index + 1));
  }

  void OverrideFields(GameObject& target, const std::string& path, const std::string& typeName, const json& fields) {
    Component* c = &NthComponent(target, path, typeName);
    if (!fields.is_object()) detail::FailType(ctx_, "an object of fields", fields);
    touched_.emplace_back(&target, c);
    // Queued behind what is already pending, so it overrides any earlier value for the same field.
    pendingFields_.push_back({&target, c, &fields});
  }

  // "Path/To/Child:Type": {fields} overrides that component's fields; "Path/To/Child": {settings}
  // overrides the child's object settings and may add children after its own; "" or ":Type" is
  // the instance's root.
  void AddKeyedOverride(GameObject& instance, const std::string& key, const json& value, const char* field, int depth) {
    ctx_.At(&instance, field);
    // The last colon separates the type, so "Body/Hand:Collider" is the object "Body/Hand" and the
    // type "Collider". A name that itself contains a colon therefore needs a ":Type" after it.
    const std::size_t colon = key.rfind(':');
    const std::string path = colon == std::string::npos ? key : key.substr(0, colon);
    Transform& target = OverrideTarget(instance, path);
    if (colon == std::string::npos) {
      if (!value.is_object()) detail::FailType(ctx_, "an object of settings", value);
      ctx_.At(&target.gameObject());
      ApplyObjectSettings(value, target.gameObject(),
                          {"tag", "layer", "active", "position", "rotation", "scale", "children"});
      // These children follow the ones the prefab has. The extra depth keeps objects added through
      // overrides under the same nesting limit.
      BuildChildren(value, target.gameObject(), depth + 1);
      return;
    }
    const std::string typeName = key.substr(colon + 1);
    if (typeName.empty()) ctx_.Fail("override '" + key + "' names no component type after ':'");
    OverrideFields(target.gameObject(), path, typeName, value);
  }

  struct PendingFields {
    GameObject* object;
    Component* component;
    // Points into the parsed document of the file and is not owned.
    const json* fields;
  };
  FileContext& ctx_;
  Scene& scene_;
  std::vector<PendingFields> pendingFields_;
  // Components that this file added or overrode, in that order, with the object to name in
  // messages.
  std::vector<std::pair<GameObject*, Component*>> touched_;
  std::vector<std::pair<GameObject*, Vec3>> flatScales_;
  bool noting_;
  std::size_t objects_ = 0;
  GameObject* firstRoot_ = nullptr;
  const json* prefabDefaults_ = nullptr;
  std::set<std::string> defaultsUsed_;
};

void DestroyStaged(Runtime& rt, Scene& scene) { rt.UnloadScene(scene); }

json Parse(const std::string& text, const std::string& label) { return JsonText::Parse(text, label); }

// Runs the steps for a scene file. The order matters: fields need all objects for their
// references, deferred checks need the fields, and component rules judge the finished values.
void BuildScene(Runtime& rt, const json& doc, const std::string& label, Scene& scene) {
  FileContext ctx(rt, label, nullptr);
  if (!doc.is_object()) ctx.Fail("a scene file is {\"objects\": [...]}");
  // A misspelt key fails here. Otherwise its contents would be skipped without a word.
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects" && it.key() != "prefabDefaults") ctx.Fail("unknown scene setting '" + it.key() + "'");
  auto objects = doc.find("objects");
  if (objects == doc.end() || !objects->is_array()) ctx.Fail("a scene file is {\"objects\": [...]}");
  Builder builder(ctx, scene);
  if (auto defaults = doc.find("prefabDefaults"); defaults != doc.end()) builder.SetPrefabDefaults(*defaults);
  for (const json& o : *objects) {
    ctx.At(nullptr);
    // The root joins the list after its tree is built. That is early enough, because paths are
    // resolved when the fields are read.
    ctx.AddRoot(builder.BuildObject(o, nullptr, 0));
  }
  builder.CheckPrefabDefaultsUsed();
  builder.ReadAllFields();
  ctx.RunDeferred();
  builder.CheckComponents();
  ctx.FailOnProblems();
  ctx.ReportUnchanged();
}

// Templates live in their runtime's template scene, so the cache of them is the runtime's too.
struct PrefabCache {
  // The Ref can turn empty when the template is destroyed, so finding an entry is not enough.
  // Prefab tests the Ref too and builds the template again.
  std::unordered_map<std::string, Ref<GameObject>> loaded;
  // The prefabs being built at the moment, outermost first. Prefab uses it to find cycles and to
  // limit nesting.
  std::vector<std::string> loading;
};
PrefabCache& Cache(Runtime& rt) { return RuntimeState<PrefabCache>(rt); }

}  // namespace

json SceneLoader::ReadContentFile(const std::string& path) { return ReadJsonFile(path); }

// The size is checked before a byte is read, and again on what was read (a file may grow).
json SceneLoader::ReadJsonFile(const std::string& path) {
  const auto tooLarge = [&path](std::uintmax_t bytes) {
    return LoadError(path + ": the file is " + std::to_string(bytes) + " bytes, more than the " +
                     std::to_string(kMaxFileBytes) + " a content file may take");
  };
  std::error_code ec;
  // If the size cannot be told, ec is set and the early test and the reserve are skipped. Opening
  // the file then reports a missing one, and the test inside the loop still applies the limit.
  const auto bytes = std::filesystem::file_size(path, ec);
  if (!ec && bytes > kMaxFileBytes) throw tooLarge(bytes);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LoadError(path + ": cannot open the file");
  std::string text;
  if (!ec) text.reserve(static_cast<std::size_t>(bytes));
  std::array<char, 1 << 16> chunk;
  // The last block is usually short, which makes read fail while gcount is above 0. A file of
  // 70000 bytes gives 65536, then 4464, then 0, which ends the loop.
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    // Tested after each block, so a file that grows is dropped at most one block past the limit.
    if (text.size() > kMaxFileBytes) throw tooLarge(text.size());
  }
  return Parse(text, path);
}

namespace {
// Builds into a scene that does not run yet; on any error, whatever was built goes again.
void BuildStaged(Runtime& rt, const json& doc, const std::string& label, Scene& scene) {
  // Catches everything, not just LoadError, so errors thrown by a component or a library also
  // clear the half-built scene. The same error is then passed on.
  try {
    BuildScene(rt, doc, label, scene);
  } catch (...) {
    DestroyStaged(rt, scene);
    throw;
  }
}
}  // namespace

void SceneLoader::LoadSceneText(Runtime& rt, const std::string& text, const std::string& label, Scene& scene) {
  // The same limit as for files, for a text that did not come through ReadJsonFile.
  if (text.size() > kMaxFileBytes)
    throw LoadError(label + ": the text is " + std::to_string(text.size()) + " bytes, more than the " +
                    std::to_string(kMaxFileBytes) + " a scene may take");
  scene.running_ = false;
  BuildStaged(rt, Parse(text, label), label, scene);
}

void SceneLoader::BuildSceneFile(Runtime& rt, const std::string& file, Scene& scene) {
  // Layer names in the file are resolved during the build, so the table has to be there first. It
  // is not read again for the same folder.
  Layers::Load(rt.contentDir());
  scene.running_ = false;
  BuildStaged(rt, ReadContentFile(file), file, scene);
}

void SceneLoader::LoadScene(Runtime& rt, const std::string& file, Scene& scene) {
  // Comes first, so broken physics settings stop the load before any object is made.
  ContentFiles::Check(rt.contentDir());
  BuildSceneFile(rt, file, scene);
  // Every root is prepared while the scene is still stopped. Only then does running_ become true
  // and RefreshActive go through the roots, so no object is refreshed while a component elsewhere
  // in the scene is unprepared.
  for (GameObject* root : scene.GetRootGameObjects()) root->PrepareComponents();
  rt.Prepared();
  scene.running_ = true;
  for (GameObject* root : scene.GetRootGameObjects()) root->RefreshActive();
}

// The list is kept by pointer and must live as long as loads may write to it. Passing null ends
// the collecting.
void SceneLoader::CollectUnchangedValueNotes(Runtime& rt, std::vector<std::string>* notes) {
  RuntimeState<UnchangedValueNotes>(rt).sink = notes;
}

// Returns the runtime's template for a name and builds it on first use. Instances are copies, so a
// change to the returned object shows in later instances.
GameObject& SceneLoader::Prefab(Runtime& rt, const std::string& name) {
  PrefabCache& cache = Cache(rt);
  if (auto it = cache.loaded.find(name); it != cache.loaded.end() && it->second) return *it->second;
  // A name may contain folders, as in "enemies/Brawler", but ".." is refused wherever it stands,
  // as are an empty name and a leading "/".
  if (name.empty() || name.find("..") != std::string::npos || name[0] == '/')
    throw LoadError("prefab name '" + name + "' is not a name inside content/prefabs");
  const auto fileOf = [&rt](const std::string& n) { return rt.contentDir() + "/prefabs/" + n + ".json"; };
  const auto chain = [&] {
    std::string text;
    for (const auto& n : cache.loading) text += fileOf(n) + " -> ";
    return text + fileOf(name);
  };
  // If A places B and B places A, the list holds A and B when A is asked for again. This test
  // comes before the one on depth, so a cycle gets its own message.
  for (const auto& n : cache.loading)
    if (n == name) throw LoadError("prefab '" + name + "' contains itself: " + chain());
  if (cache.loading.size() >= kMaxPrefabNesting)
    throw LoadError("prefabs nested more than " + std::to_string(kMaxPrefabNesting) + " deep: " + chain());
  Layers::Load(rt.contentDir());
  const std::string file = fileOf(name);
  // Read before the name is put on the loading list, so a file that cannot be read leaves the list
  // as it was.
  const json doc = ReadContentFile(file);
  cache.loading.push_back(name);
  Scene& scene = rt.templateScene();
  FileContext ctx(rt, file, nullptr);
  Builder builder(ctx, scene);
  GameObject* root = nullptr;
  try {
    // The root exists before its fields are read, so "/" paths resolve against it.
    root = &builder.BuildObject(doc, nullptr, 0);
    ctx.SetPrefabRoot(root);
    builder.ReadAllFields();
    ctx.RunDeferred();
    builder.CheckComponents();
    ctx.FailOnProblems();
    ctx.ReportUnchanged();
  } catch (...) {
    // The name must come off on failure too, or the next attempt would be taken for a prefab that
    // contains itself.
    cache.loading.pop_back();
    // root is still null when BuildObject itself threw, so the Builder is asked for what it had
    // started.
    if (GameObject* built = builder.firstRoot()) rt.DestroyImmediate(*built);
    throw;
  }
  cache.loading.pop_back();
  // Stored only after every check has passed. A prefab that failed is read again the next time it
  // is asked for.
  cache.loaded[name] = root;
  return *root;
}

}  // namespace engine
