#pragma once
// A runtime ticked one fixed step per frame, with helpers that build bodies and walls in code and
// a component that writes down every contact its object hears about.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {

class ContactLog : public engine::Component {
 public:
  std::vector<std::string> events;  // "enter:Other", "exit:Other", "hit:Other"
  std::vector<engine::Collision> hits;
  std::vector<std::string>* sink = nullptr;  // also written here, for logs that outlive the object

  void OnTriggerEnter(engine::Collider& other) override { Note("enter:" + other.gameObject().name()); }
  void OnTriggerExit(engine::Collider& other) override { Note("exit:" + other.gameObject().name()); }
  void OnCollisionEnter(const engine::Collision& c) override {
    Note("hit:" + c.gameObject->name());
    hits.push_back(c);
  }
  void Note(const std::string& event) {
    events.push_back(event);
    if (sink) sink->push_back(event);
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e == event;
    return n;
  }
};

struct PhysicsTest : ::testing::Test {
  PhysicsTest() { engine::Log::SetEcho(false); }
  ~PhysicsTest() override { engine::Log::SetEcho(true); }

  engine::Runtime rt;

  void Step(int n = 1) { rt.TickFrames(n, engine::Time::kFixedDeltaTime); }

  static engine::GameObject& Object(const std::string& name, const engine::Vec3& position) {
    auto& go = engine::GameObject::Create(name);
    go.transform().SetPosition(position);
    return go;
  }
  // A static box, `size` across.
  static engine::BoxCollider& Wall(const std::string& name, const engine::Vec3& position, const engine::Vec3& size) {
    auto& box = Object(name, position).AddComponent<engine::BoxCollider>();
    box.size = size;
    return box;
  }
  static engine::SphereCollider& Trigger(const std::string& name, const engine::Vec3& position, float radius) {
    auto& s = Object(name, position).AddComponent<engine::SphereCollider>();
    s.radius = radius;
    s.isTrigger = true;
    return s;
  }
  // A dynamic ball; no gravity unless asked.
  static engine::Rigidbody& Ball(const std::string& name, const engine::Vec3& position, float radius = 0.5f,
                                 bool gravity = false) {
    auto& go = Object(name, position);
    go.AddComponent<engine::SphereCollider>().radius = radius;
    auto& rb = go.AddComponent<engine::Rigidbody>();
    rb.useGravity = gravity;
    return rb;
  }
  static ContactLog& Log(engine::Component& c) { return c.gameObject().AddComponent<ContactLog>(); }
};

}  // namespace physicstest
