#pragma once
// Ref<T>: a weak handle to a scene object. It reads as null once the target is destroyed, so game
// code can keep references to other objects without owning or dangling.
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
// Stops a debug build at a handle read after its object is gone (or never set), naming the type.
[[noreturn]] void EmptyRefDereferenced(const std::type_info& type);
}  // namespace detail

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* obj) { Reset(obj); }

  Object* object() const { return (obj_ && token_->alive) ? obj_ : nullptr; }
  // Points the handle at another object (used when a copied tree remaps its references).
  void Reset(Object* obj) {
    obj_ = obj;
    token_ = obj ? obj->lifetime() : nullptr;
  }
  explicit operator bool() const { return object() != nullptr; }

 protected:
  Object* obj_ = nullptr;
  std::shared_ptr<detail::Lifetime> token_;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* obj) : RefBase(static_cast<Object*>(const_cast<std::remove_const_t<T>*>(obj))) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return static_cast<T*>(object()); }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  operator T*() const { return get(); }
  // These need no complete T, so a header may test a handle to a type it only declares.
  explicit operator bool() const { return object() != nullptr; }

  Ref& operator=(T* obj) {
    Reset(static_cast<Object*>(const_cast<std::remove_const_t<T>*>(obj)));
    return *this;
  }
  bool operator==(const Ref& o) const { return object() == o.object(); }
  bool operator==(const T* o) const { return get() == o; }
  bool operator==(std::nullptr_t) const { return object() == nullptr; }

 private:
  T* Checked() const {
#ifndef NDEBUG
    if (!object()) detail::EmptyRefDereferenced(typeid(T));
#endif
    return get();
  }
};

}  // namespace engine
