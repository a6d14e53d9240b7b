#pragma once
// Enemies built in code: a player to fight, an enemy root (controller, statistics, body, damage
// intake) with its attack driver on a child node, skills with their own sensors, and a room.
#include <nlohmann/json.hpp>
#include <string>

#include "Script/Character/LookAtTargetModule.h"
#include "Script/Enemy/EnemyAttackCheckerModule.h"
#include "Script/Room/RoomController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/fx/DamageNumberSpawner.h"
#include "engine/physics/SphereCollider.h"
#include "game/FighterFixture.h"

namespace gametest {

using Vesk::Gameplay::EnemyAttackCheckerModule;
using Vesk::Gameplay::LookAtTargetModule;
using Vesk::Gameplay::RoomController;

class EnemyFightTest : public FighterTest {
 protected:
  struct Player {
    engine::GameObject* root;
    CharacterStatusModule* status;
    GetHitCheckerModule* hit;
    CharacterController* controller;
    engine::DamageNumberSpawner* numbers;
    engine::GameObject* anchor;
  };
  struct Foe {
    engine::GameObject* root;
    CharacterStatusModule* status;
    GetHitCheckerModule* hit;
    EnemyController* controller;
    engine::GameObject* model;  // turned by the facing module
    EnemyAttackCheckerModule* driver;
    LookAtTargetModule* look;
  };

  EnemyFightTest() { Playing(); }

  Player MakePlayer(const engine::Vec3& at = {0, 0, 0}, float health = 100.f) {
    auto& root = engine::GameObject::Create("Player");
    root.SetTag("Player");
    root.SetLayer(8);
    root.transform().SetPosition(at);
    root.AddComponent<engine::SphereCollider>().radius = 0.5f;
    auto& status = root.AddComponent<CharacterStatusModule>();
    Apply(status, Stats{.health = health});
    auto& numbers = root.AddComponent<engine::DamageNumberSpawner>();
    auto& hit = root.AddComponent<GetHitCheckerModule>();
    hit.damageNumber = &numbers;
    auto& anchor = engine::GameObject::Create("HitPoint", &root.transform());
    anchor.transform().SetLocalPosition({0, 2, 0});
    auto& controller = root.AddComponent<CharacterController>();
    controller.transDamageNumberPos = &anchor.transform();
    return {&root, &status, &hit, &controller, &numbers, &anchor};
  }

  // An enemy whose driver runs once its room starts it (`start`).
  Foe MakeFoe(const std::string& name, const Stats& stats, const engine::Vec3& at = {0, 0, 4}, bool start = true) {
    if (!room_) room_ = &engine::GameObject::Create("Room").AddComponent<RoomInPlay>();
    auto& root = engine::GameObject::Create(name, &room_->transform());
    root.SetTag("Enemy");
    root.SetLayer(9);
    root.transform().SetPosition(at);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.useGravity = false;
    root.AddComponent<engine::SphereCollider>().radius = 0.5f;
    auto& status = root.AddComponent<CharacterStatusModule>();
    Apply(status, stats);
    auto& model = engine::GameObject::Create("Model", &root.transform());
    auto& driverGo = engine::GameObject::Create("Body", &model.transform());
    auto& driver = driverGo.AddComponent<EnemyAttackCheckerModule>();
    auto& hit = root.AddComponent<GetHitCheckerModule>();  // finds the driver when created
    auto& look = root.AddComponent<LookAtTargetModule>();
    look.goModel = &model;
    auto& controller = root.AddComponent<EnemyController>();
    room_->listEnemies.push_back(&controller);
    if (start) controller.InitializeEnemy();
    return {&root, &status, &hit, &controller, &model, &driver, &look};
  }

  // A sensor on its own child of `parent`, seeing the player's layer.
  engine::DetectionSensor& Sensor(engine::GameObject& parent, float radius) {
    auto& go = engine::GameObject::Create("Sensor", &parent.transform());
    auto& sensor = go.AddComponent<engine::DetectionSensor>();
    sensor.radius = radius;
    sensor.layerMask = engine::LayerMask(1u << 8);
    return sensor;
  }

  template <class Skill>
  Skill& AddSkill(Foe& foe, const std::string& name, float sensorRadius = 10.f) {
    auto& go = engine::GameObject::Create(name, &foe.model->transform());
    auto& skill = go.AddComponent<Skill>();
    skill.attackChecker = foe.driver;
    skill.sensor = &Sensor(go, sensorRadius);
    foe.driver->arrSkills.emplace_back(&skill);
    return skill;
  }

  // An animator with the "Hide" state held by the "Hide" bool, and an "Attack" trigger and bool.
  engine::Animator& HideAnimator(engine::GameObject& on) {
    auto j = nlohmann::json::parse(R"({
      "defaultState": "Idle",
      "parameters": [{"name": "Hide", "type": "bool"}, {"name": "Attack", "type": "trigger"},
                     {"name": "Hold", "type": "bool"}],
      "states": [{"name": "Idle", "loop": true}, {"name": "Hide", "loop": true}, {"name": "Attack"}],
      "transitions": [{"from": "Idle", "to": "Hide", "conditions": [{"param": "Hide", "value": true}]},
                      {"from": "Hide", "to": "Idle", "conditions": [{"param": "Hide", "value": false}]},
                      {"from": "Idle", "to": "Attack", "conditions": [{"param": "Attack"}]},
                      {"from": "Attack", "to": "Idle", "exitTime": 1.0}]
    })");
    auto& animator = on.AddComponent<engine::Animator>();
    animator.SetController(engine::AnimatorController::FromJson(j, "test"));
    return animator;
  }

  // Ticks until the enemy has started an attack (its sensors first need a physics step).
  void TickUntilAttacking(const Foe& foe, float limit = 1.f) {
    for (float t = 0.f; t < limit && !foe.driver->isAttacking; t += kFrame) Tick();
  }

  // A room already called in: it stays awake on its first frame and leaves waking its enemies to
  // each test.
  struct RoomInPlay : RoomController {
    RoomInPlay() { isCalledIn = true; }
  };
  RoomController* room_ = nullptr;
};

}  // namespace gametest
