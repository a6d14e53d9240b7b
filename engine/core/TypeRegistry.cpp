/*
 * Describes component types at run time: it finds their fields and methods by name, tests what a
 * type derives from, creates components by name and calls methods on them. Add fills two indexes:
 * byName_ owns the TypeInfo and byType_ points at the same object. A lookup on a TypeInfo walks
 * from the type up its base chain, so a type lists its own members and inherits the rest. Create
 * stamps the new component with its TypeInfo, and Call starts from the component's TypeInfo to
 * find the method. The helpers at the end turn units, numbers, type names and Values into other
 * forms.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/core/Log.h"

namespace engine {

// The search goes from the derived type upwards, so a field declared again in a derived type hides
// the base's field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const FieldInfo& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const MethodInfo& m : t->methods)
      if (m.name == method) return &m;
  return nullptr;
}

// The type itself counts, as does every base above it. SceneLoader relies on this when it asks for
// "Collider" and means any type derived from it too.
bool TypeInfo::IsA(std::string_view typeName) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t->name == typeName) return true;
  return false;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
  // Bases come first, so fields arrive from the root type down to this one. Nothing is hidden
  // here: a name declared in both base and derived type is visited twice, unlike in FindField.
  if (base) base->ForEachField(fn);
  for (const FieldInfo& f : fields) fn(f);
}

TypeRegistry& TypeRegistry::Get() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Add(const std::string& name, std::type_index type, const TypeInfo* base) {
  // Register finds a known type before it gets here and refuses a second type under a taken name,
  // so each name is described once and stays put while scenes hold its address.
  auto& slot = byName_[name];
  // The heap object keeps its address when the map grows, which the raw pointers in byType_ and in
  // derived types' base depend on.
  slot = std::make_unique<TypeInfo>();
  TypeInfo& info = *slot;
  info.name = name;
  info.base = base;
  info.type = type;
  byType_[type] = &info;
  return info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> out;
  for (const auto& [name, info] : byName_) out.push_back(info.get());
  // Sorting makes the result independent of the order in which the map is walked.
  std::sort(out.begin(), out.end(), [](const TypeInfo* a, const TypeInfo* b) { return a->name < b->name; });
  return out;
}

std::unique_ptr<engine::Component> TypeRegistry::Create(std::string_view name) const {
  const TypeInfo* info = Find(name);
  // Null means either an unknown name or a type without a factory, such as an abstract one.
  if (!info || !info->create) return nullptr;
  auto c = info->create();
  // The stamp comes after the factory has returned, so a component's constructor runs before this
  // assignment.
  c->type_ = info;
  return c;
}

bool TypeRegistry::Call(engine::Component& target, std::string_view method, const Value& arg) const {
  const TypeInfo* info = target.typeInfo();
  const MethodInfo* m = info ? info->FindMethod(method) : nullptr;
  if (!m) {
    Log::Error("no method '" + std::string(method) + "' on " +
               (info ? info->name : std::string("an unregistered component")) + " of '" + target.gameObject().name() +
               "'");
    return false;
  }
  // The result true says that the method was found and called. Nothing here checks that the
  // argument suits it.
  m->call(target, arg);
  return true;
}

std::string_view FieldUnitName(FieldUnit unit) {
  switch (unit) {
    case FieldUnit::None:
      return "";
    case FieldUnit::Seconds:
      return "seconds";
    case FieldUnit::WorldUnits:
      return "world units";
    case FieldUnit::WorldUnitsPerSecond:
      return "world units per second";
    case FieldUnit::Degrees:
      return "degrees";
    case FieldUnit::DegreesPerSecond:
      return "degrees per second";
    case FieldUnit::Percent:
      return "percent";
    case FieldUnit::HealthPoints:
      return "health points";
    case FieldUnit::Count:
      return "count";
    case FieldUnit::Gems:
      return "gems";
    case FieldUnit::Multiplier:
      return "multiplier";
    case FieldUnit::Pixels:
      return "pixels";
    case FieldUnit::CanvasUnits:
      return "canvas units";
  }
  // Reached for a number cast to FieldUnit that matches no enumerator. With no default label
  // above, a compiler can still warn when a new unit lacks its case.
  return "";
}

namespace detail {
std::string NumberText(double v) {
  char buf[32];
  // %g keeps six significant digits and drops trailing zeros: 3.0 gives "3" and 1234567 gives
  // "1.23457e+06". The longest such text is well under 32 characters.
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string TypeDisplayName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates the result with malloc, hence the free below, which accepts null.
  // When demangling fails, the raw name is returned instead.
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : type.name();
  std::free(name);
  return out;
}

int ValueToInt(const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return *i;
  // The cast cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
  if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return 0;
}
float ValueToFloat(const Value& v) {
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
  return 0.f;
}
bool ValueToBool(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int>(&v)) return *i != 0;
  return false;
}
std::string ValueToString(const Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  // std::to_string writes six decimals, so 0.5 becomes "0.500000", where NumberText would give
  // "0.5".
  if (auto* f = std::get_if<float>(&v)) return std::to_string(*f);
  return {};
}
}  // namespace detail

void RegisterCoreTypes(TypeRegistry&) {}

}  // namespace engine
