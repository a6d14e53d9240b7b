#pragma once
// Transform: where an object stands. Local pose relative to the parent; world pose computed from
// the parent chain and kept until this transform or one above it moves. Children keep their
// sibling order.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

class Transform final : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }

  // Local pose.
  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    Moved();
  }
  void SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    Moved();
  }
  void SetLocalScale(const Vec3& s) {
    localScale_ = s;
    Moved();
  }
  Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) {
    localRotation_ = QuatFromEuler(degrees);
    Moved();
  }

  // World pose.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  void SetPosition(const Vec3& p);
  void SetRotation(const Quat& q);
  void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
  void SetPositionAndRotation(const Vec3& p, const Quat& q);

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  void SetForward(const Vec3& direction);

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

  void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(const Vec3& eulerDegrees);  // about the local axes
  void LookAt(const Vec3& worldTarget, const Vec3& up = kUp);

  // Hierarchy. Changing the parent keeps the world pose unless `worldPositionStays` is false.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void DetachChildren();
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;
  // Finds a descendant by a path of names ("Model/Hand"), or null.
  Transform* Find(std::string_view path) const;

 private:
  friend class GameObject;
  void Moved() {
    if (cached_) ForgetWorldPose();
  }
  // Drops the kept world pose here and below. A transform fills its cache only after its parent
  // filled the same part, so one with nothing kept has nothing kept below it either.
  void ForgetWorldPose();
  enum : std::uint8_t { kMatrixKept = 1, kRotationKept = 2, kScaleKept = 4 };
  mutable std::uint8_t cached_ = 0;
  mutable Mat4 worldMatrix_{1.f};
  mutable Quat worldRotation_{1.f, 0.f, 0.f, 0.f};
  mutable Vec3 worldScale_{1.f};
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0.f};
  Quat localRotation_{1.f, 0.f, 0.f, 0.f};
  Vec3 localScale_{1.f};
};

}  // namespace engine
