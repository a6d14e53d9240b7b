#include "engine/sensing/DetectionSensor.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void DetectionSensor::Bind(Binder<DetectionSensor>& b) {
  using enum FieldUnit;
  b.Field(BIND(radius)).Unit(WorldUnits).Min(0);
  b.Field(BIND(layerMask));
  b.Field(BIND(tagFilter));
  b.Field(BIND(ignoreInactive));
  b.Field(BIND(detectTriggers));
  b.Method(BIND(Refresh));
}

bool DetectionSensor::Usable(const GameObject* object) const {
  if (!object || object->destroyQueued()) return false;
  return !ignoreInactive || object->activeInHierarchy();
}

std::vector<GameObject*> DetectionSensor::GetDetected() const {
  std::vector<GameObject*> out;
  out.reserve(detected_.size());
  for (const auto& ref : detected_)
    if (GameObject* go = ref.get(); Usable(go)) out.push_back(go);
  return out;
}

GameObject* DetectionSensor::GetNearest() const {
  for (const auto& ref : detected_)
    if (GameObject* go = ref.get(); Usable(go)) return go;
  return nullptr;
}

bool DetectionSensor::IsDetected(const GameObject& object) const {
  for (const auto& ref : detected_)
    if (ref.get() == &object) return Usable(&object);
  return false;
}

void DetectionSensor::Refresh() {
  detected_.clear();
  const Vec3 center = transform().position();
  const auto triggers = detectTriggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
  PhysicsWorld::Current().OverlapSphere(center, radius, colliders_, layerMask, triggers);
  // The sensor's own character: the object of its body, or the sensor's object without one.
  const Rigidbody* body = GetComponentInParent<Rigidbody>();
  const Transform& own = body ? body->transform() : transform();
  std::vector<Found>& found = found_;
  found.clear();
  // Room for a crowd up front, as the query gives its own list: the first crowded moment long
  // after the fight began then grows nothing.
  if (found.capacity() < kCrowd) found.reserve(kCrowd);
  if (detected_.capacity() < kCrowd) detected_.reserve(kCrowd);
  for (Collider* c : colliders_) {
    GameObject& go = c->gameObject();
    if (go.transform().IsChildOf(own)) continue;
    if (!tagFilter.empty() && !go.CompareTag(tagFilter)) continue;
    if (std::any_of(found.begin(), found.end(), [&](const Found& f) { return f.object == &go; })) continue;
    const Vec3 d = go.transform().position() - center;
    found.push_back({&go, glm::dot(d, d), go.GetInstanceID()});
  }
  // Equal distances go to the object made first, not to whichever the broadphase met first.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.distance2 != b.distance2 ? a.distance2 < b.distance2 : a.made < b.made;
  });
  for (const auto& f : found) detected_.emplace_back(f.object);
}

void DetectionSensor::Prepare() {
  // Its lists and its place among the step's listeners are made with the scene: a sensor that
  // switches on mid-fight (an enemy's) grows nothing.
  found_.reserve(kCrowd);
  detected_.reserve(kCrowd);
  colliders_.reserve(PhysicsWorld::kQueryRoom);
  PhysicsWorld::Current().PrepareStepListener();
}

void DetectionSensor::OnEnable() { PhysicsWorld::Current().AddStepListener(*this); }

void DetectionSensor::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveStepListener(*this);
  detected_.clear();
}

}  // namespace engine
