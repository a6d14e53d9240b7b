/*
 * Builds the player scene that the upgrade tests share and keeps pointers to its parts. A test
 * first saves the permanent levels it wants, then calls BuildPlayer, may adjust modules or
 * visuals, and ticks so that the first frames apply those levels. The fighter's status holds the
 * starting values, while the player's own status receives them with the upgrades added. Skill
 * upgrades act instead on skill modules placed under the player. Derived fixtures can add rooms
 * and pickups around the same player.
 */
#pragma once
// A player built in code with one selectable fighter holding the fourteen upgrade modules, the
// five skills they improve, and helpers to give modules saved permanent levels.
#include <string>

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/GetHitCheckerModule.h"
#include "Script/Character/Skill/DoubleAttackSkillModule.h"
#include "Script/Character/Skill/DragonJumpSkillModule.h"
#include "Script/Character/Skill/MillionPunchSkillModule.h"
#include "Script/Character/Skill/TornadoPunchSkillModule.h"
#include "Script/Character/Skill/WheelPunchSkillModule.h"
#include "Script/Character/UpgradeModule/AttackSpeedUpgradeModule.h"
#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "Script/Character/UpgradeModule/CriticalChanceUpgradeModule.h"
#include "Script/Character/UpgradeModule/CriticalDamageUpgradeModule.h"
#include "Script/Character/UpgradeModule/DoubleAttackUpgradeModule.h"
#include "Script/Character/UpgradeModule/DragonUppercutUpgradeModule.h"
#include "Script/Character/UpgradeModule/EvasionUpgradeModule.h"
#include "Script/Character/UpgradeModule/HealthUpgradeModule.h"
#include "Script/Character/UpgradeModule/KnockbackUpgradeModule.h"
#include "Script/Character/UpgradeModule/MillionPunchUpgradeModule.h"
#include "Script/Character/UpgradeModule/MoveSpeedUpgradeModule.h"
#include "Script/Character/UpgradeModule/PowerUpgradeModule.h"
#include "Script/Character/UpgradeModule/RegenerationUpgradeModule.h"
#include "Script/Character/UpgradeModule/TornadoPunchUpgradeModule.h"
#include "Script/Character/UpgradeModule/WheelPunchUpgradeModule.h"
#include "engine/data/SettingsStore.h"
#include "engine/motion/TweenAnimation.h"
#include "game/GameFixture.h"

namespace gametest {

using namespace Vesk::Gameplay;

class UpgradeTest : public GameTest {
 protected:
  // Builds the player; call Tick() afterwards to run the first frames.
  void BuildPlayer() {
    Playing();
    playerObject = &engine::GameObject::Create("Player");
    playerObject->SetTag("Player");
    // This status sits on the player and is the one upgrades change. After two ticks it carries
    // the fighter's values plus the levels, so power reads 10 with nothing saved.
    live = &playerObject->AddComponent<CharacterStatusModule>();
    intake = &playerObject->AddComponent<GetHitCheckerModule>();
    engine::GameObject& fighter = engine::GameObject::Create("Fighter", &playerObject->transform());
    fighterStatus = &fighter.AddComponent<CharacterStatusModule>();
    // Tests work out their expected results from these starting values, and the kStatistics table
    // repeats several of them as its base column. Change both together.
    fighterStatus->fltHealth = 100.f;
    fighterStatus->fltPower = 10.f;
    fighterStatus->fltAttackDelay = 0.5f;
    fighterStatus->fltMoveSpeed = 6.f;
    fighterStatus->fltKnockback = 4.f;
    fighterStatus->fltRegeneration = 2.f;
    fighterStatus->fltEvasion = 5.f;
    fighterStatus->fltCriticalChance = 20.f;
    fighterStatus->fltCriticalDamage = 100.f;
    holder = &fighter.AddComponent<CharacterUpgradeModule>();
    // The skills must exist before the skill upgrades are wired below, because those lines copy
    // the pointers; called later, the modules would be left holding null.
    MakeSkills();
    holder->powerUpgrade = &Module<PowerUpgradeModule>(fighter, "Power", 5.f);
    holder->healthUpgrade = &Module<HealthUpgradeModule>(fighter, "Health", 20.f);
    holder->moveSpeedUpgrade = &Module<MoveSpeedUpgradeModule>(fighter, "MoveSpeed", 0.5f);
    // The step is negative because a faster attack means a shorter delay: three levels take 0.5
    // down to 0.35 seconds.
    holder->attackSpeedUpgrade = &Module<AttackSpeedUpgradeModule>(fighter, "AttackSpeed", -0.05f);
    holder->regenerationUpgrade = &Module<RegenerationUpgradeModule>(fighter, "Regeneration", 1.f);
    holder->knockbackUpgrade = &Module<KnockbackUpgradeModule>(fighter, "Knockback", 2.f);
    holder->criticalChanceUpgrade = &Module<CriticalChanceUpgradeModule>(fighter, "CriticalChance", 5.f);
    holder->criticalDamageUpgrade = &Module<CriticalDamageUpgradeModule>(fighter, "CriticalDamage", 25.f);
    holder->evasionUpgrade = &Module<EvasionUpgradeModule>(fighter, "Evasion", 3.f);
    auto& dbl = Module<DoubleAttackUpgradeModule>(fighter, "DoubleAttack", 4.f);
    // This upgrade raises the chance on a separate skill module rather than a field of the status,
    // so it needs its target handed to it. The four skill upgrades below are wired the same way.
    dbl.doubleAttack = doubleAttack;
    holder->doubleAttackUpgrade = &dbl;
    auto& dragon = Module<DragonUppercutUpgradeModule>(fighter, "Dragon", 3.f);
    dragon.dragonAttack = dragonAttack;
    holder->dragonUppercutUpgrade = &dragon;
    auto& tornado = Module<TornadoPunchUpgradeModule>(fighter, "Tornado", 1.f);
    tornado.tornadoAttack = tornadoAttack;
    holder->tornadoPunchUpgrade = &tornado;
    auto& million = Module<MillionPunchUpgradeModule>(fighter, "Million", 2.f);
    million.millionPunch = millionPunch;
    holder->millionPunchUpgrade = &million;
    auto& wheel = Module<WheelPunchUpgradeModule>(fighter, "Wheel", 2.f);
    wheel.wheelPunch = wheelPunch;
    holder->wheelPunchUpgrade = &wheel;
    // The fighter is switched off before the controller is added, and then enters the controller's
    // list. Both happen before the caller's first Tick, so the controller has a fighter to pick
    // when its first frames run.
    fighter.SetActive(false);
    controller = &playerObject->AddComponent<CharacterController>();
    controller->arrCharacters.push_back(fighterStatus);
  }

  // Puts a module on its own child object of the fighter and returns it, so the caller can store
  // its address in the holder. The child is named after the id, for example PowerUpgrade.
  template <class M>
  M& Module(engine::GameObject& fighter, const std::string& id, float perLevel) {
    engine::GameObject& go = engine::GameObject::Create(id + "Upgrade", &fighter.transform());
    auto& m = go.AddComponent<M>();
    // The id ends the module's store key, so it must equal the id passed to SavePermanent: Power
    // gives Level_+Power.
    m.strPermanentID = id;
    m.fltValuePerLevel = perLevel;
    // The default visual starts active because it stands for run level zero; the first level-up
    // hides it if another visual follows.
    m.objDefault = &Visual(go, id + " default", true);
    // Of these modules, the health one alone gets a tween on its default visual, since the
    // player's hit effect is taken from there.
    if constexpr (std::is_same_v<M, HealthUpgradeModule>)
      m.objDefault->template AddComponent<engine::TweenAnimation>().autoPlay = false;
    return m;
  }
  // Makes a child object in the given active state. Tests pass false for upgrade visuals, which
  // should appear when their run level is reached.
  engine::GameObject& Visual(engine::GameObject& parent, const std::string& name, bool active) {
    engine::GameObject& v = engine::GameObject::Create(name, &parent.transform());
    v.SetActive(active);
    return v;
  }

  // Skills hang under the player beside the fighter, not below it, and each has its own object.
  // Needs playerObject to be set already.
  void MakeSkills() {
    engine::GameObject& skills = engine::GameObject::Create("Skills", &playerObject->transform());
    doubleAttack =
        &engine::GameObject::Create("DoubleAttack", &skills.transform()).AddComponent<DoubleAttackSkillModule>();
    // Starting chances for double attack and dragon differ from zero, so tests can tell adding
    // from overwriting: two levels of 4 on 10 must give 18.
    doubleAttack->fltChance = 10.f;
    dragonAttack = &engine::GameObject::Create("Dragon", &skills.transform()).AddComponent<DragonJumpSkillModule>();
    dragonAttack->fltChance = 6.f;
    tornadoAttack = &engine::GameObject::Create("Tornado", &skills.transform()).AddComponent<TornadoPunchSkillModule>();
    millionPunch = &engine::GameObject::Create("Million", &skills.transform()).AddComponent<MillionPunchSkillModule>();
    wheelPunch = &engine::GameObject::Create("Wheel", &skills.transform()).AddComponent<WheelPunchSkillModule>();
  }

  // Writes straight to the settings store under the same key the module reads, plus sign included.
  // Call it before the first frames for the level to count at the level start.
  static void SavePermanent(const std::string& id, int level) { engine::SettingsStore::SetInt("Level_+" + id, level); }
  // The fallback of -99 keeps a key that was never written apart from a stored level of zero.
  static int SavedPermanent(const std::string& id) { return engine::SettingsStore::GetInt("Level_+" + id, -99); }

  // These pointers are null until BuildPlayer has run, and the fixture does not delete what they
  // point to.
  engine::GameObject* playerObject = nullptr;
  CharacterStatusModule* live = nullptr;
  GetHitCheckerModule* intake = nullptr;
  CharacterStatusModule* fighterStatus = nullptr;
  CharacterUpgradeModule* holder = nullptr;
  CharacterController* controller = nullptr;
  DoubleAttackSkillModule* doubleAttack = nullptr;
  DragonJumpSkillModule* dragonAttack = nullptr;
  TornadoPunchSkillModule* tornadoAttack = nullptr;
  MillionPunchSkillModule* millionPunch = nullptr;
  WheelPunchSkillModule* wheelPunch = nullptr;
};

}  // namespace gametest
