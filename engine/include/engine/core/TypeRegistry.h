#pragma once
// TypeRegistry: every component type and nested record registers its name, base, factory, fields
// (under their designer names, with unit and valid range) and the methods that can be called by
// name. Scene loading, copying objects, designer events, animation events and the content
// validator all go through it.
//
// A type declares itself once, beside its class, and binds its fields in its own source file:
//
//   class Health : public engine::Component {
//     RUMBLE_TYPE(Health, engine::Component)
//    public:
//     float fltHealth = 100.f;
//     void Heal();
//   };
//
//   void Health::Bind(engine::Binder<Health>& b) {
//     b.Field(BIND(fltHealth)).Unit(engine::FieldUnit::HealthPoints).Min(0);
//     b.Method(BIND(Heal));
//   }
//
//   registry.Register<Health>();   // registers engine::Component's registered bases first
//
// The binding is where a field's unit and range are written, once: `rumble --fields Health` prints
// them with the default for designers (engine/core/FieldListing.h), so the header need not repeat
// them. A type that adds nothing to its base declares RUMBLE_BARE_TYPE and writes no Bind.
//
// Records (nested structs in scene files) use RUMBLE_RECORD(Rank) and bind the same way. A field
// whose designer name differs from its member is bound as b.Field("designerName", &Self::member).
// The registry is process-wide: it is filled once at start-up and registering a type again
// changes nothing.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeDecl.h"
#include "engine/core/Value.h"

namespace engine {

// What a field's number means. The validator shows it beside a value that is out of range.
enum class FieldUnit {
  None,
  Seconds,
  WorldUnits,
  WorldUnitsPerSecond,
  Degrees,
  DegreesPerSecond,
  Percent,  // 0..100 where the game rolls it as a chance
  HealthPoints,
  Count,
  Gems,
  Multiplier,
  Pixels,       // screen pixels
  CanvasUnits,  // units of the canvas's reference resolution
};
std::string_view FieldUnitName(FieldUnit unit);

// Thrown at start-up when a type cannot be registered as declared (its base is not a registered
// type, or two types claim one name). Nothing can run with a half-described type.
class RegistryError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Field operations take the object as `void*`: a Component* for component types, the record
// itself for records.
struct FieldInfo {
  std::string name;
  FieldUnit unit = FieldUnit::None;
  std::optional<double> min;  // inclusive bounds of every number the field holds
  std::optional<double> max;
  // Calls `fn` with every number the field holds (itself, or each element of an array of
  // numbers); empty for fields that hold no numbers.
  std::function<void(const void*, const std::function<void(double)>& fn)> numbers;
  // The value of a bool field (empty for other fields), for rules that read a flag by name.
  std::function<bool(const void*)> flag;
  // The value as a designer writes it (100, true, "Attacked", [1, 2], (0, 1, 0)); empty for
  // fields that hold references, events or records.
  std::function<std::string(const void*)> text;
  std::function<void(void*, const nlohmann::json&, LoadContext&)> read;
  std::function<void(const void* from, void* to)> copy;
  std::function<void(void*, RefVisitor&)> visit;
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const Value&)> call;
};

struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::type_index type{typeid(void)};
  bool isRecord = false;
  std::function<std::unique_ptr<Component>()> create;  // components only
  // A default-made object of the type, as the field operations take it (empty for abstract types).
  std::function<std::shared_ptr<void>()> makeDefault;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  // The type's own rules beyond field ranges (the validator calls it on every loaded object);
  // each problem is one line that starts with the field it is about.
  std::function<void(const void*, std::vector<std::string>& problems)> check;

  const FieldInfo* FindField(std::string_view field) const;  // own fields, then the base's
  const MethodInfo* FindMethod(std::string_view method) const;
  bool IsA(std::string_view typeName) const;
  // Every field of this type and its bases, base fields first.
  void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& Get();

  // Registers a type declared with RUMBLE_TYPE or RUMBLE_RECORD, its bases first. A base that is
  // not a registered type throws RegistryError naming both.
  template <class T>
  const TypeInfo& Register();

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T>
  const TypeInfo* Find() const {
    return Find(std::type_index(typeid(T)));
  }
  std::vector<const TypeInfo*> All() const;
  std::size_t count() const { return byType_.size(); }

  // Creates a registered component type by name (null when unknown).
  std::unique_ptr<engine::Component> Create(std::string_view name) const;
  // Calls a method by name; false (and one log line) when the component has no such method.
  bool Call(engine::Component& target, std::string_view method, const Value& arg = {}) const;

 private:
  TypeInfo& Add(const std::string& name, std::type_index type, const TypeInfo* base);
  std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

namespace detail {
template <class Arg>
struct ArgTraits;
template <>
struct ArgTraits<void> {
  static constexpr ArgKind kind = ArgKind::None;
};
template <>
struct ArgTraits<int> {
  static constexpr ArgKind kind = ArgKind::Int;
};
template <>
struct ArgTraits<float> {
  static constexpr ArgKind kind = ArgKind::Float;
};
template <>
struct ArgTraits<bool> {
  static constexpr ArgKind kind = ArgKind::Bool;
};
template <>
struct ArgTraits<std::string> {
  static constexpr ArgKind kind = ArgKind::String;
};
template <>
struct ArgTraits<const std::string&> {
  static constexpr ArgKind kind = ArgKind::String;
};
int ValueToInt(const Value& v);
std::string TypeDisplayName(const std::type_info& type);
float ValueToFloat(const Value& v);
bool ValueToBool(const Value& v);
std::string ValueToString(const Value& v);
template <class A>
auto ConvertArg(const Value& v) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, int>)
    return ValueToInt(v);
  else if constexpr (std::is_same_v<D, float>)
    return ValueToFloat(v);
  else if constexpr (std::is_same_v<D, bool>)
    return ValueToBool(v);
  else
    return ValueToString(v);
}
}  // namespace detail

namespace detail {
template <class F>
struct FieldNumbers {
  static constexpr bool any = false;
};
template <class F>
requires(std::is_arithmetic_v<F> && !std::is_same_v<F, bool>) struct FieldNumbers<F> {
  static constexpr bool any = true;
  static void Each(const F& v, const std::function<void(double)>& fn) { fn(static_cast<double>(v)); }
};
template <class F>
requires(std::is_arithmetic_v<F> && !std::is_same_v<F, bool>) struct FieldNumbers<std::vector<F>> {
  static constexpr bool any = true;
  static void Each(const std::vector<F>& v, const std::function<void(double)>& fn) {
    for (const F& e : v) fn(static_cast<double>(e));
  }
};

// A vector holds its parts, so that a range bounds each of them (a size "at least 0").
template <glm::length_t L, class T, glm::qualifier Q>
struct FieldNumbers<glm::vec<L, T, Q>> {
  static constexpr bool any = true;
  static void Each(const glm::vec<L, T, Q>& v, const std::function<void(double)>& fn) {
    for (glm::length_t i = 0; i < L; ++i) fn(static_cast<double>(v[i]));
  }
};

// A value type of its own holds numbers when it lists them: void ForEachNumber(fn) const.
template <class F>
requires requires(const F& v, const std::function<void(double)>& fn) { v.ForEachNumber(fn); }
struct FieldNumbers<F> {
  static constexpr bool any = true;
  static void Each(const F& v, const std::function<void(double)>& fn) { v.ForEachNumber(fn); }
};

// How a field's value reads in a listing of fields; `any` is false for values with no short text.
std::string NumberText(double v);
template <class F>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};
template <class F>
struct FieldText {
  static constexpr bool any = FieldNumbers<F>::any;
  static std::string Of(const F& v) {
    std::string out;
    FieldNumbers<F>::Each(v, [&out](double n) { out += (out.empty() ? "" : ", ") + NumberText(n); });
    if constexpr (std::is_arithmetic_v<F>)
      return out;
    else if constexpr (IsVector<F>::value)
      return "[" + out + "]";
    else
      return "(" + out + ")";  // a vector or colour of the maths types
  }
};
template <>
struct FieldText<bool> {
  static constexpr bool any = true;
  static std::string Of(bool v) { return v ? "true" : "false"; }
};
template <>
struct FieldText<std::string> {
  static constexpr bool any = true;
  static std::string Of(const std::string& v) { return "\"" + v + "\""; }
};

template <class T>
concept Bindable = requires {
  typename T::Self;
  requires std::is_same_v<typename T::Self, T>;
};
}  // namespace detail

// The unit and range of one bound field: b.Field(BIND(fltDelay)).Unit(FieldUnit::Seconds).Min(0).
class FieldBinder {
 public:
  explicit FieldBinder(FieldInfo& field) : field_(field) {}
  FieldBinder& Unit(FieldUnit unit) {
    field_.unit = unit;
    return *this;
  }
  FieldBinder& Min(double min) {
    field_.min = min;
    return *this;
  }
  FieldBinder& Max(double max) {
    field_.max = max;
    return *this;
  }
  FieldBinder& Range(double min, double max) { return Min(min).Max(max); }

 private:
  FieldInfo& field_;
};

// What a type's Bind function fills in: its fields in declaration order, its methods, its checks.
template <class T>
class Binder {
 public:
  explicit Binder(TypeInfo& info) : info_(info) {}

  template <class Owner, class F>
  FieldBinder Field(const std::string& name, F Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    FieldInfo f;
    f.name = name;
    f.read = [member](void* o, const nlohmann::json& j, LoadContext& ctx) {
      FieldCodec<F>::Read(j, Self(o).*member, ctx);
    };
    f.copy = [member](const void* from, void* to) { Self(to).*member = Self(const_cast<void*>(from)).*member; };
    f.visit = [member](void* o, RefVisitor& v) { FieldCodec<F>::Visit(Self(o).*member, v); };
    if constexpr (detail::FieldNumbers<F>::any)
      f.numbers = [member](const void* o, const std::function<void(double)>& fn) {
        detail::FieldNumbers<F>::Each(Self(const_cast<void*>(o)).*member, fn);
      };
    if constexpr (std::is_same_v<F, bool>)
      f.flag = [member](const void* o) { return static_cast<bool>(Self(const_cast<void*>(o)).*member); };
    if constexpr (detail::FieldText<F>::any)
      f.text = [member](const void* o) { return detail::FieldText<F>::Of(Self(const_cast<void*>(o)).*member); };
    info_.fields.push_back(std::move(f));
    return FieldBinder(info_.fields.back());
  }

  template <class Owner>
  void Method(const std::string& name, void (Owner::*fn)()) {
    static_assert(std::is_base_of_v<engine::Component, T>, "records have no methods");
    info_.methods.push_back(
        MethodInfo{name, ArgKind::None, [fn](engine::Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }});
  }
  template <class Owner, class A>
  void Method(const std::string& name, void (Owner::*fn)(A)) {
    static_assert(std::is_base_of_v<engine::Component, T>, "records have no methods");
    info_.methods.push_back(MethodInfo{name, detail::ArgTraits<A>::kind, [fn](engine::Component& c, const Value& v) {
                                         (static_cast<T&>(c).*fn)(detail::ConvertArg<A>(v));
                                       }});
  }

  // The type's own rules: fn(const T&, std::vector<std::string>& problems).
  template <class Fn>
  void Check(Fn fn) {
    info_.check = [fn](const void* o, std::vector<std::string>& problems) { fn(Self(const_cast<void*>(o)), problems); };
  }

  TypeInfo& info() { return info_; }

 private:
  static T& Self(void* o) {
    if constexpr (std::is_base_of_v<engine::Component, T>)
      return static_cast<T&>(*static_cast<engine::Component*>(o));
    else
      return *static_cast<T*>(o);
  }
  TypeInfo& info_;
};

template <class T>
const TypeInfo& TypeRegistry::Register() {
  static_assert(detail::Bindable<T>, "declare the type with RUMBLE_TYPE or RUMBLE_RECORD in its own class");
  if (const TypeInfo* known = Find<T>()) return *known;
  const TypeInfo* base = nullptr;
  if constexpr (std::is_base_of_v<engine::Component, T>) {
    using B = typename T::Base;
    static_assert(std::is_base_of_v<B, T>, "RUMBLE_TYPE names a base the class does not derive from");
    if constexpr (!std::is_same_v<B, engine::Component>) {
      if constexpr (detail::Bindable<B>)
        base = &Register<B>();
      else
        throw RegistryError(std::string(T::kTypeName) + ": its base " + detail::TypeDisplayName(typeid(B)) +
                            " is not a registered type");
    }
  }
  if (Find(T::kTypeName))
    throw RegistryError(std::string(T::kTypeName) + ": another type is registered under this name");
  TypeInfo& info = Add(std::string(T::kTypeName), std::type_index(typeid(T)), base);
  if constexpr (std::is_base_of_v<engine::Component, T>) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      info.create = [] { return std::unique_ptr<engine::Component>(std::make_unique<T>()); };
      info.makeDefault = [] {
        auto made = std::make_shared<T>();
        return std::shared_ptr<void>(made, static_cast<engine::Component*>(made.get()));
      };
    }
  } else {
    info.isRecord = true;
    if constexpr (std::is_default_constructible_v<T>)
      info.makeDefault = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
  }
  // A type that adds no fields or methods of its own (RUMBLE_BARE_TYPE) has no Bind: the one it
  // inherits takes its base's binder, not this one.
  if constexpr (requires(Binder<T> & b) { T::Bind(b); }) {
    Binder<T> binder(info);
    T::Bind(binder);
  }
  return info;
}

// Registers the core's own types (none draw or simulate; modules register theirs).
void RegisterCoreTypes(TypeRegistry& registry);

}  // namespace engine
