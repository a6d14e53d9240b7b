/*
 * Builds bare fighters and enemies in code, so hit and attack tests need no scene. A test fills a
 * Stats with the numbers it cares about and hands it to a maker of FighterTest, which creates the
 * object, copies the numbers in through Apply and adds the remaining parts. The makers return
 * plain structs of raw pointers, which own nothing and hold good only while the objects live.
 * ScriptedSkill stands in for a real skill, with its answers fixed by the test.
 */
#pragma once
// Fighters built in code: statistics, a damage intake, an attack driver with a damage collider,
// and enemies with a body, for the hit, attack and player tests.
#include <string>
#include <vector>

#include "GameFixture.h"
#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Combo.h"
#include "Script/Character/GetHitCheckerModule.h"
#include "Script/Character/Skill/AbstractSkillModule.h"
#include "Script/Enemy/EnemyController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/sensing/DetectionSensor.h"

namespace gametest {

using Vesk::Gameplay::AttackCheckerModule;
using Vesk::Gameplay::CharacterController;
using Vesk::Gameplay::CharacterStatusModule;
using Vesk::Gameplay::Combo;
using Vesk::Gameplay::EnemyController;
using Vesk::Gameplay::GetHitCheckerModule;

// Knockback, evasion and critical chance start at zero, so a test that wants them has to set them.
struct Stats {
  float health = 100.f;
  float power = 10.f;
  float attackDelay = 0.5f;
  float moveSpeed = 5.f;
  float knockback = 0.f;
  float evasion = 0.f;
  float criticalChance = 0.f;
  float criticalDamage = 100.f;
};

inline void Apply(CharacterStatusModule& s, const Stats& st) {
  s.fltHealth = st.health;
  s.fltPower = st.power;
  s.fltAttackDelay = st.attackDelay;
  s.fltMoveSpeed = st.moveSpeed;
  s.fltKnockback = st.knockback;
  s.fltEvasion = st.evasion;
  s.fltCriticalChance = st.criticalChance;
  s.fltCriticalDamage = st.criticalDamage;
  // Current health is a separate field from the maximum; setting both from st.health starts the
  // fighter full, for example 80 of 80.
  s.fltCurrentHealth = st.health;
}

// A skill whose answers a test sets, recording what it was asked.
class ScriptedSkill : public Vesk::Gameplay::AbstractSkillModule {
 public:
  bool hasTarget = false;
  bool fires = false;
  // Borrowed and optional: null records nothing. Several skills may share one vector, which then
  // shows the order in which they were asked.
  std::vector<std::string>* journal = nullptr;
  int started = 0, ended = 0;
  bool CheckTarget() override {
    Note("target");
    return hasTarget;
  }
  bool CheckChance() override {
    Note("chance");
    return fires;
  }
  void TriggerSkill() override { ++started; }
  void TriggerEndSkill() override { ++ended; }

 private:
  // The entry starts with the object's name, so a skill on "A" writes "A:target" and then
  // "A:chance" when asked both.
  void Note(const char* what) {
    if (journal) journal->push_back(gameObject().name() + ":" + what);
  }
};

class FighterTest : public GameTest {
 protected:
  struct Fighter {
    engine::GameObject* root;
    CharacterStatusModule* status;
    AttackCheckerModule* attack;
    engine::GameObject* fist;  // tagged "Damage"
  };
  struct Target {
    engine::GameObject* root;
    CharacterStatusModule* status;
    GetHitCheckerModule* hit;
    engine::Rigidbody* body;
  };

  // An attacker whose driver does not decide on its own (isCharacter false).
  Fighter MakeFighter(const std::string& name, const Stats& stats, const engine::Vec3& at = {0, 0, 0}) {
    auto& root = engine::GameObject::Create(name);
    root.transform().SetPosition(at);
    auto& status = root.AddComponent<CharacterStatusModule>();
    Apply(status, stats);
    auto& fist = engine::GameObject::Create(name + "Fist", &root.transform());
    fist.SetTag("Damage");
    auto& attack = root.AddComponent<AttackCheckerModule>();
    attack.isCharacter = false;
    attack.arrObjDamageTriggers.push_back(&fist);
    // The fist starts switched off, so a test that finds it active knows something turned it on.
    fist.SetActive(false);
    return {&root, &status, &attack, &fist};
  }

  // An enemy (tag "Enemy") floating in place with a body and a damage intake.
  Target MakeEnemy(const std::string& name, const Stats& stats, const engine::Vec3& at = {0, 0, 2}) {
    auto& root = engine::GameObject::Create(name);
    root.SetTag("Enemy");
    root.transform().SetPosition(at);
    auto& body = root.AddComponent<engine::Rigidbody>();
    // This maker builds no floor, so with gravity on the enemy would drop away from the given
    // position while frames tick.
    body.useGravity = false;
    root.AddComponent<engine::SphereCollider>().radius = 0.5f;
    auto& status = root.AddComponent<CharacterStatusModule>();
    Apply(status, stats);
    auto& hit = root.AddComponent<GetHitCheckerModule>();
    return {&root, &status, &hit, &body};
  }

  Combo& MakeCombo() { return engine::GameObject::Create("Combo").AddComponent<Combo>(); }

  engine::GameObject& MakeCamera(const engine::Vec3& at) {
    auto& go = engine::GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    go.transform().SetPosition(at);
    go.AddComponent<engine::Camera>();
    return go;
  }
};

}  // namespace gametest
