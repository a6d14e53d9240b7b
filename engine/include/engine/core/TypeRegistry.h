#pragma once
// TypeRegistry: every component type and nested record registers its name, base, factory, fields
// (under their designer names) and the methods that can be called by name. Scene loading, copying
// objects, designer events, animation events and the content validator all go through it.
//
//   registry.Component<Health, engine::Component>("Health")
//       .Field("fltHealth", &Health::fltHealth)
//       .Method("Heal", &Health::Heal);
//   registry.Record<Rank>("Rank").Field("strName", &Rank::strName);
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Value.h"

namespace engine {

// Field operations take the object as `void*`: a Component* for component types, the record
// itself for records.
struct FieldInfo {
  std::string name;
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
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const FieldInfo* FindField(std::string_view field) const;  // own fields, then the base's
  const MethodInfo* FindMethod(std::string_view method) const;
  bool IsA(std::string_view typeName) const;
  // Every field of this type and its bases, base fields first.
  void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
};

class TypeRegistry {
 public:
  template <class T> class ComponentBuilder;
  template <class T> class RecordBuilder;

  static TypeRegistry& Get();

  template <class T, class Base = engine::Component>
  ComponentBuilder<T> Component(const std::string& name);
  template <class T> RecordBuilder<T> Record(const std::string& name);

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T> const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }
  std::vector<const TypeInfo*> All() const;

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
template <class Arg> struct ArgTraits;
template <> struct ArgTraits<void> { static constexpr ArgKind kind = ArgKind::None; };
template <> struct ArgTraits<int> { static constexpr ArgKind kind = ArgKind::Int; };
template <> struct ArgTraits<float> { static constexpr ArgKind kind = ArgKind::Float; };
template <> struct ArgTraits<bool> { static constexpr ArgKind kind = ArgKind::Bool; };
template <> struct ArgTraits<std::string> { static constexpr ArgKind kind = ArgKind::String; };
template <> struct ArgTraits<const std::string&> { static constexpr ArgKind kind = ArgKind::String; };
int ValueToInt(const Value& v);
float ValueToFloat(const Value& v);
bool ValueToBool(const Value& v);
std::string ValueToString(const Value& v);
template <class A> auto ConvertArg(const Value& v) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, int>) return ValueToInt(v);
  else if constexpr (std::is_same_v<D, float>) return ValueToFloat(v);
  else if constexpr (std::is_same_v<D, bool>) return ValueToBool(v);
  else return ValueToString(v);
}
}  // namespace detail

template <class T> class TypeRegistry::ComponentBuilder {
 public:
  explicit ComponentBuilder(TypeInfo& info) : info_(info) {}

  template <class Owner, class F> ComponentBuilder& Field(const std::string& name, F Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    info_.fields.push_back(FieldInfo{
        name,
        [member](void* o, const nlohmann::json& j, LoadContext& ctx) {
          FieldCodec<F>::Read(j, Self(o).*member, ctx);
        },
        [member](const void* from, void* to) {
          Self(to).*member = Self(const_cast<void*>(from)).*member;
        },
        [member](void* o, RefVisitor& v) { FieldCodec<F>::Visit(Self(o).*member, v); }});
    return *this;
  }

  template <class Owner> ComponentBuilder& Method(const std::string& name, void (Owner::*fn)()) {
    info_.methods.push_back(MethodInfo{name, ArgKind::None, [fn](engine::Component& c, const Value&) {
                                         (static_cast<T&>(c).*fn)();
                                       }});
    return *this;
  }
  template <class Owner, class A> ComponentBuilder& Method(const std::string& name, void (Owner::*fn)(A)) {
    info_.methods.push_back(MethodInfo{name, detail::ArgTraits<A>::kind,
                                       [fn](engine::Component& c, const Value& v) {
                                         (static_cast<T&>(c).*fn)(detail::ConvertArg<A>(v));
                                       }});
    return *this;
  }

  TypeInfo& info() { return info_; }

 private:
  static T& Self(void* o) { return static_cast<T&>(*static_cast<engine::Component*>(o)); }
  TypeInfo& info_;
};

template <class T> class TypeRegistry::RecordBuilder {
 public:
  explicit RecordBuilder(TypeInfo& info) : info_(info) {}

  template <class Owner, class F> RecordBuilder& Field(const std::string& name, F Owner::*member) {
    info_.fields.push_back(FieldInfo{
        name,
        [member](void* o, const nlohmann::json& j, LoadContext& ctx) {
          FieldCodec<F>::Read(j, static_cast<T*>(o)->*member, ctx);
        },
        [member](const void* from, void* to) {
          static_cast<T*>(to)->*member = static_cast<const T*>(from)->*member;
        },
        [member](void* o, RefVisitor& v) { FieldCodec<F>::Visit(static_cast<T*>(o)->*member, v); }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T, class Base>
TypeRegistry::ComponentBuilder<T> TypeRegistry::Component(const std::string& name) {
  static_assert(std::is_base_of_v<engine::Component, T>);
  const TypeInfo* base = std::is_same_v<Base, engine::Component> ? nullptr : Find<Base>();
  TypeInfo& info = Add(name, std::type_index(typeid(T)), base);
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    info.create = [] { return std::unique_ptr<engine::Component>(std::make_unique<T>()); };
  return ComponentBuilder<T>(info);
}

template <class T> TypeRegistry::RecordBuilder<T> TypeRegistry::Record(const std::string& name) {
  TypeInfo& info = Add(name, std::type_index(typeid(T)), nullptr);
  info.isRecord = true;
  return RecordBuilder<T>(info);
}

// Registers the core's own types (none draw or simulate; modules register theirs).
void RegisterCoreTypes(TypeRegistry& registry);

}  // namespace engine
