#pragma once
// Registers a type declared with RUMBLE_TYPE whose ancestry may still hold a type registered in
// the older chained form: declared bases are registered first, older ones are found by their C++
// type (they must be registered already).
#include <string>

#include "engine/core/TypeRegistry.h"

namespace Vesk::Module {

template <class T>
void RegisterBound(engine::TypeRegistry& registry) {
  using B = typename T::Base;
  if (registry.Find<T>()) return;
  if constexpr (!std::is_same_v<B, engine::Component> && engine::detail::Bindable<B>) RegisterBound<B>(registry);
  engine::Binder<T> binder(registry.Component<T, B>(std::string(T::kTypeName)).info());
  T::Bind(binder);
}

}  // namespace Vesk::Module
