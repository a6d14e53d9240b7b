/*
 * Keeps an object's place in the hierarchy: local position, rotation and scale are the stored
 * truth, and world values are worked out through the parent chain on request. Those results are
 * kept behind bits in cached_, so const getters write to the object and its ancestors. World
 * setters convert back into the parent's space before storing. Changing parents must drop the kept
 * values of the whole subtree.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"

namespace engine {

// Computing a kept value first makes the parent keep the same one. A child with no bits set
// therefore has no descendant with any, and the walk can skip that branch. Any new kept value must
// follow the same rule.
void Transform::ForgetWorldPose() {
  cached_ = 0;
  for (Transform* child : children_)
    if (child->cached_) child->ForgetWorldPose();
}

Mat4 Transform::localToWorldMatrix() const {
  if (cached_ & kMatrixKept) return worldMatrix_;
  // Translation * rotation * scale, built directly rather than by multiplying three matrices:
  // the same numbers (the products it skips are all by exact zeros and ones), a fraction of the
  // work, and every world position asks for it.
  Mat4 local = glm::mat4_cast(localRotation_);
  // Scaling the columns puts scale before rotation: with a 90 degree turn about z and scale (2, 1,
  // 1), the first column becomes (0, 2, 0).
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = Vec4(localPosition_, 1.f);
  worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
  cached_ |= kMatrixKept;
  return worldMatrix_;
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quat Transform::rotation() const {
  if (cached_ & kRotationKept) return worldRotation_;
  worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
  cached_ |= kRotationKept;
  return worldRotation_;
}

Vec3 Transform::lossyScale() const {
  if (cached_ & kScaleKept) return worldScale_;
  // Multiplied per axis with rotations ignored, so under a rotated child of an unevenly scaled
  // parent this differs from the stretch in the matrix.
  worldScale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
  cached_ |= kScaleKept;
  return worldScale_;
}

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(localToWorldMatrix() * Vec4(local, 1.f)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const { return Vec3(worldToLocalMatrix() * Vec4(world, 1.f)); }

void Transform::SetPosition(const Vec3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Moved();
}

void Transform::SetRotation(const Quat& q) {
  // Solves parent * local = q for local; normalizing keeps rounding errors from building up.
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  Moved();
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::SetForward(const Vec3& direction) { SetRotation(LookRotation(direction)); }

void Transform::Rotate(const Vec3& eulerDegrees) {
  // Multiplying on the right turns about the object's own axes, not the parent's.
  localRotation_ = glm::normalize(localRotation_ * QuatFromEuler(eulerDegrees));
  Moved();
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
  const Vec3 d = worldTarget - position();
  if (glm::length(d) > 1e-6f) SetRotation(LookRotation(d, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // A parent inside the object's own subtree (or the object itself) would make a cycle.
  RUMBLE_CHECK(!parent || !parent->IsChildOf(*this));
  if (parent == parent_) return;
  // The world pose has to be read while the old parent is still linked.
  const Vec3 p = position();
  const Quat r = rotation();
  const Vec3 s = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  ForgetWorldPose();
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(p);
    SetRotation(r);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.f);
    // A world scale of 6 under a parent scale of 2 stores 3; a zero parent axis takes the world
    // value, avoiding division by zero.
    localScale_ = Vec3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z);
    Moved();
  }
  owner_->RefreshActive();
  if (parent_ && &parent_->gameObject().scene() != &owner_->scene()) owner_->MoveToScene(parent_->gameObject().scene());
}

void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  RUMBLE_CHECK_RETURN(index >= 0 && index < childCount(), nullptr);
  return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // The size is taken after removal: moving A in A, B, C to 3 clamps to 2 and gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount());
}

// A transform counts as its own child here, which SetParent's cycle check relies on.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      at = at->parent_;
      if (!at) return nullptr;
      continue;
    }
    const Transform* next = nullptr;
    // The first child with the name wins and there is no backtracking: if two are called "Arm" and
    // only the second holds "Hand", "Arm/Hand" gives null.
    for (const Transform* c : at->children_)
      if (c->owner_->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at);
}

}  // namespace engine
