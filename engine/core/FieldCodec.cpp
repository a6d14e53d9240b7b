/*
 * Turns JSON values into references, event calls, colours and records, reporting through the
 * LoadContext. ReadRecord looks a record's type up in TypeRegistry and lets each field's own read
 * function do the work. References are found by path or prefab first, and PickTarget then chooses
 * the object, its transform or one of its components. Event calls are stored at once, but their
 * methods are checked in a deferred step, as the target may not have its components yet.
 */
#include "engine/core/FieldCodec.h"

#include <cstdlib>

#include "engine/core/FieldRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/JsonText.h"

namespace engine {

void LoadContext::Doubt(const std::string& message) { Log::Error(message); }

}  // namespace engine

namespace engine::detail {

// Callers rely on this not returning: several end with it where a value is due. The abort keeps
// that true even if ctx.Fail came back.
void FailType(LoadContext& ctx, const char* expected, const nlohmann::json& j) {
  ctx.Fail(std::string("expected ") + expected + ", found " + JsonText::Excerpt(j));
  std::abort();
}

namespace {
// A component name given in the data wins over the field's declared type. Without one, the type
// decides: the object itself, its transform, or the first component that passes as that type.
Object* PickTarget(GameObject& go, const std::type_info& target, const std::string& componentName, LoadContext& ctx) {
  if (!componentName.empty()) {
    Component* c = go.GetComponentByTypeName(componentName);
    if (!c) ctx.Fail("object '" + go.name() + "' has no " + componentName);
    return c;
  }
  if (target == typeid(GameObject) || target == typeid(Object)) return &go;
  if (target == typeid(Transform)) return &go.transform();
  const TypeInfo* info = TypeRegistry::Get().Find(std::type_index(target));
  if (!info) ctx.Fail("the field's component type is not registered");
  Component* c = go.GetComponentByTypeName(info->name);
  if (!c) ctx.Fail("object '" + go.name() + "' has no " + info->name);
  return c;
}
}  // namespace

// A plain string is short for a path with no component name. In an object, "prefab" is looked for
// before "path", so it wins when both are given. JSON null gives a null reference.
Object* ResolveRef(const nlohmann::json& j, const std::type_info& target, LoadContext& ctx) {
  if (j.is_null()) return nullptr;
  if (j.is_string()) return PickTarget(ctx.ResolvePath(j.get<std::string>()), target, "", ctx);
  if (!j.is_object()) FailType(ctx, "a path, {\"path\": ...}, {\"prefab\": ...} or null", j);
  std::string component;
  if (auto it = j.find("component"); it != j.end()) {
    if (!it->is_string()) FailType(ctx, "a component type name", *it);
    component = it->get<std::string>();
  }
  if (auto it = j.find("prefab"); it != j.end()) {
    if (!it->is_string()) FailType(ctx, "a prefab name", *it);
    return PickTarget(ctx.ResolvePrefab(it->get<std::string>()), target, component, ctx);
  }
  if (auto it = j.find("path"); it != j.end()) {
    if (!it->is_string()) FailType(ctx, "a path", *it);
    return PickTarget(ctx.ResolvePath(it->get<std::string>()), target, component, ctx);
  }
  FailType(ctx, "{\"path\": ...} or {\"prefab\": ...}", j);
}

namespace {
// Integers are tested before numbers in general, because is_number is true for both: 3 becomes an
// int and 3.0 a float.
Value ReadArg(const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_null()) return {};
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number_integer()) {
    int v = 0;
    FieldCodec<int>::Read(j, v, ctx);
    return v;
  }
  if (j.is_number()) {
    float v = 0;
    FieldCodec<float>::Read(j, v, ctx);
    return v;
  }
  if (j.is_string()) return j.get<std::string>();
  FailType(ctx, "an event argument (number, boolean, string or null)", j);
}

// An int may stand for a wanted float, not the other way round: 2 fits a float method, 2.5 does
// not fit an int one. A missing argument fits only a method that takes none.
bool ArgFits(ArgKind wanted, const Value& v) {
  const ArgKind have = KindOf(v);
  if (wanted == have) return true;
  if (wanted == ArgKind::None) return true;  // an extra argument is ignored
  if (wanted == ArgKind::Float && have == ArgKind::Int) return true;
  return false;
}
}  // namespace

void ReadEvent(const nlohmann::json& j, Event& event, LoadContext& ctx) {
  if (!j.is_array()) FailType(ctx, "a list of calls", j);
  event.calls().clear();
  for (const auto& item : j) {
    if (!item.is_object()) FailType(ctx, "a call {\"target\", \"method\"}", item);
    EventCall call;
    auto target = item.find("target");
    auto method = item.find("method");
    if (target == item.end() || !target->is_string()) ctx.Fail("an event call needs a \"target\" path");
    if (method == item.end() || !method->is_string()) ctx.Fail("an event call needs a \"method\" name");
    GameObject& go = ctx.ResolvePath(target->get<std::string>());
    call.target = &go;
    call.method = method->get<std::string>();
    if (auto c = item.find("component"); c != item.end()) {
      if (!c->is_string()) FailType(ctx, "a component type name", *c);
      call.component = c->get<std::string>();
    }
    if (auto a = item.find("arg"); a != item.end()) call.arg = ReadArg(*a, ctx);
    // The target's components may be read after this field: check once the file is built.
    ctx.Defer([&ctx, &go, call] {
      // The first component that has the method settles the check; with a component name given,
      // others are passed over. This step runs later and holds go and ctx by reference, so both
      // must still exist then.
      const MethodInfo* found = nullptr;
      for (const auto& comp : go.components()) {
        const TypeInfo* info = comp->typeInfo();
        if (!info || (!call.component.empty() && !info->IsA(call.component))) continue;
        if ((found = info->FindMethod(call.method))) break;
      }
      if (!found && IsObjectMethod(call)) return;
      if (!found) ctx.Fail("no component of '" + go.name() + "' has the method '" + call.method + "'");
      if (!ArgFits(found->arg, call.arg))
        ctx.Fail("method '" + call.method + "' takes " + ArgKindName(found->arg) + ", the call gives " +
                 ArgKindName(KindOf(call.arg)));
    });
    event.AddCall(std::move(call));
  }
}

void ReadColor(const nlohmann::json& j, Color& c, LoadContext& ctx) {
  if (j.is_string()) {
    if (!ParseHexColor(j.get<std::string>().c_str(), c)) FailType(ctx, "a colour \"#rrggbb\" or \"#rrggbbaa\"", j);
    return;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // Alpha starts at 1 and stays so when only three numbers are given.
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<float>::Read(j[i], v[i], ctx);
    c = {v[0], v[1], v[2], v[3]};
    return;
  }
  FailType(ctx, "a colour \"#rrggbb\" or [r, g, b, a]", j);
}

void ReadRecord(const nlohmann::json& j, void* record, const std::type_info& type, LoadContext& ctx) {
  const TypeInfo* info = TypeRegistry::Get().Find(std::type_index(type));
  if (!info) ctx.Fail("the field's record type is not registered");
  if (!j.is_object()) FailType(ctx, (info->name + " as an object of fields").c_str(), j);
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldInfo* f = info->FindField(it.key());
    if (!f) ctx.Fail("unknown field '" + it.key() + "' of " + info->name);
    f->read(record, it.value(), ctx);
    // The range is checked on the stored value, so the field must be read first. FailsTheLoad
    // picks between a problem and a mere doubt.
    if (std::string range = FieldRange::Problem(*f, record); !range.empty()) {
      const std::string line = info->name + " '" + f->name + "': " + range;
      if (FieldRange::FailsTheLoad(*f))
        ctx.Problem(line);
      else
        ctx.Doubt(line);
    }
  }
  if (info->check) {
    std::vector<std::string> problems;
    info->check(record, problems);
    for (const std::string& p : problems) ctx.Doubt(info->name + ": " + p);
  }
}

// An unregistered type is passed over here, while ReadRecord fails the load for it.
void VisitRecord(void* record, const std::type_info& type, RefVisitor& v) {
  const TypeInfo* info = TypeRegistry::Get().Find(std::type_index(type));
  if (!info) return;
  info->ForEachField([&](const FieldInfo& f) { f.visit(record, v); });
}

}  // namespace engine::detail
