#pragma once
// DetectionSensor: a ball around its object that finds the objects whose colliders reach into it.
// The list is refreshed after every fixed step and sorted nearest first (by the distance between
// the sensor's position and the object's; at equal distances the object made first comes first).
// It keeps objects on `layerMask`'s layers whose tag is `tagFilter` (any tag when empty), never the
// sensor's own character: the subtree of the object that holds the sensor's Rigidbody (on its
// object or an ancestor), or of the sensor's own object when there is none. Objects destroyed
// since the refresh drop out at once; inactive ones too while `ignoreInactive` is set.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeDecl.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class DetectionSensor : public Component, public PhysicsStepListener {
  RUMBLE_TYPE(DetectionSensor, Component)

 public:
  float radius = 5.f;     // world units
  LayerMask layerMask;    // every layer by default
  std::string tagFilter;  // empty: any tag
  bool ignoreInactive = true;
  bool detectTriggers = true;  // whether trigger colliders count

  std::vector<GameObject*> GetDetected() const;
  GameObject* GetNearest() const;
  // The nearest detected object that has a T, and that T.
  template <class T>
  T* GetNearestWith() const;
  template <class T>
  std::vector<T*> GetDetectedWith() const;
  bool IsDetected(const GameObject& object) const;

  // Looks again now (the fixed step does this itself).
  void Refresh();

  void Prepare() override;
  void OnEnable() override;
  void OnDisable() override;
  void AfterPhysicsStep() override { Refresh(); }

 private:
  bool Usable(const GameObject* object) const;
  struct Found {
    GameObject* object;
    float distance2;
    std::uint64_t made;  // creation order
  };
  static constexpr std::size_t kCrowd = 32;  // objects
  std::vector<Ref<GameObject>> detected_;
  // Kept between refreshes, so that a refresh allocates nothing once they have grown.
  std::vector<Collider*> colliders_;
  std::vector<Found> found_;
};

template <class T>
T* DetectionSensor::GetNearestWith() const {
  for (const auto& ref : detected_)
    if (GameObject* go = ref.get(); Usable(go))
      if (T* c = go->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
std::vector<T*> DetectionSensor::GetDetectedWith() const {
  std::vector<T*> out;
  for (const auto& ref : detected_)
    if (GameObject* go = ref.get(); Usable(go))
      if (T* c = go->GetComponent<T>()) out.push_back(c);
  return out;
}

}  // namespace engine
