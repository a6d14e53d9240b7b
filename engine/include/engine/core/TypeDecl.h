#pragma once
// The declaration a registered type carries in its class; see TypeRegistry.h for the whole story.
// Headers include this light file; the source that binds the fields includes TypeRegistry.h.
#include <string_view>

namespace engine {
template <class T>
class Binder;
}  // namespace engine

// Declares a registered component type inside its class: its designer name (the class name), its
// base, and the Bind function that lists its fields and methods. It leaves the access private, as
// a class starts; a struct puts `public:` after it.
#define RUMBLE_TYPE(Type, BaseType)                    \
 public:                                               \
  using Self = Type;                                   \
  using Base = BaseType;                               \
  static constexpr std::string_view kTypeName = #Type; \
  static void Bind(::engine::Binder<Type>& b);         \
                                                       \
 private:

// The same for a type that adds no fields or methods to its base (a power-up that only names which
// upgrade it raises): it writes no Bind at all.
#define RUMBLE_BARE_TYPE(Type, BaseType)               \
 public:                                               \
  using Self = Type;                                   \
  using Base = BaseType;                               \
  static constexpr std::string_view kTypeName = #Type; \
                                                       \
 private:

// The same for a nested record (a plain struct that scene files write as an object).
#define RUMBLE_RECORD(Type)                            \
  using Self = Type;                                   \
  static constexpr std::string_view kTypeName = #Type; \
  static void Bind(::engine::Binder<Type>& b);

// The designer name and the member in one: b.Field(BIND(fltHealth)) or b.Method(BIND(Heal)).
#define BIND(member) #member, &Self::member
