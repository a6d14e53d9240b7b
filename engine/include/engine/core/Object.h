#pragma once
// Object: the base of everything a scene holds (game objects, their transforms and components).
// An object owns a lifetime token; weak handles (Ref) read the token and turn null once the
// object is destroyed, so holders never dangle.
#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
struct Lifetime {
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t GetInstanceID() const { return id_; }
  bool IsAlive() const { return lifetime_->alive; }

  // Marks the object dead for every Ref at once; the memory itself goes later.
  void KillLifetime() { lifetime_->alive = false; }
  const std::shared_ptr<detail::Lifetime>& lifetime() const { return lifetime_; }

 private:
  std::shared_ptr<detail::Lifetime> lifetime_;
  std::uint64_t id_;
};

}  // namespace engine
