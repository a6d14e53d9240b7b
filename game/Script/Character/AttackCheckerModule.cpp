/*
 * Runs an attack as a cycle held together by fltAttackCountDown. Update lets the count-down run
 * out, then starts an ordinary attack when the sensor sees a target, or otherwise asks the skills
 * for one. TriggerAttack raises the count-down to kAttackInProgress, which blocks further
 * decisions until OnAttackEnd replaces it with the status module's delay. Between those two calls,
 * ActivateTrigger can switch on single colliders, and the selected skill is kept so that it can be
 * told when the attack ends.
 */
#include "Script/Character/AttackCheckerModule.h"

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Skill/AbstractSkillModule.h"
#include "Script/Manager/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/sensing/DetectionSensor.h"

namespace Vesk::Gameplay {

namespace {
bool PlayRuns() { return GameManager::instance && GameManager::instance->isGamePlay; }
CharacterController* Player() { return CharacterController::instance.get(); }
}  // namespace

void AttackCheckerModule::Bind(engine::Binder<AttackCheckerModule>& b) {
  b.Field(BIND(isCharacter));
  b.Field(BIND(strTriggerName));
  b.Field(BIND(sensor));
  b.Field(BIND(vfxAttackReady));
  b.Field(BIND(vfxCritical));
  b.Field(BIND(isManualTrigger));
  b.Field(BIND(arrObjDamageTriggers));
  b.Field(BIND(arrSkills));
  b.Field(BIND(arrClipSwings));
  b.Field(BIND(audio));
  b.Field(BIND(status));
  b.Field(BIND(strTriggerCoolingdown));
  b.Method(BIND(ActivateTrigger));
  b.Method(BIND(OnPlaySwingSFX));
  b.Method(BIND(ResetAllCollider));
  b.Method(BIND(OnAttackEnd));
  b.Method(BIND(CheckTriggerNotReset));
}

void AttackCheckerModule::Awake() {
  if (!status) status = GetComponentInParent<CharacterStatusModule>(true);
  animator = GetComponentInParent<engine::Animator>(true);
}

AbstractSkillModule* AttackCheckerModule::GetSelectedSkill() const { return selectedSkill.get(); }
void AttackCheckerModule::SetSelectedSkill(AbstractSkillModule* skill) { selectedSkill = skill; }

float AttackCheckerModule::getFltKnockback() { return status ? status->fltKnockback : 0.f; }

// Rolls afresh on each call, so ask once per hit and read isCritical afterwards. With fltPower 20
// and fltCriticalDamage 50, a critical hit gives 20 + 20 * 50 / 100 = 30.
float AttackCheckerModule::getFltPower() {
  if (!status) return 0.f;
  if (engine::Random::Range(0.f, 100.f) < status->fltCriticalChance) {
    if (vfxCritical) vfxCritical->Play();
    isCritical = true;
    return status->fltPower + status->fltPower * status->fltCriticalDamage / 100.f;
  }
  isCritical = false;
  return status->fltPower;
}

void AttackCheckerModule::Update() {
  if (!PlayRuns() || !isCharacter || !status || status->isDead) return;
  // The animation sees the cool-down as it stood before this frame.
  if (animator) animator->SetBool(strTriggerCoolingdown, fltAttackCountDown > 0.f);
  if (fltAttackCountDown > 0.f) {
    fltAttackCountDown -= engine::Time::deltaTime();
    // This block is entered only with time left, so the ready effect plays once, on the frame that
    // crosses zero. That same frame may go on to start an attack below.
    if (fltAttackCountDown <= 0.f && vfxAttackReady) vfxAttackReady->Play();
  }
  CharacterController* player = Player();
  if (fltAttackCountDown > 0.f || !player || !player->canAttack) return;
  if (SensorSeesSomething())
    TriggerAttack(nullptr);
  else if (player->canSkill)
    CheckSkillTarget();
}

void AttackCheckerModule::CheckSkillTarget() {
  for (auto& skill : arrSkills) {
    if (skill && skill->CheckTarget() && skill->CheckChance()) {
      TriggerAttack(skill.get());
      return;
    }
  }
}

// A skill passed in is used without another chance roll. With null, the skills are rolled in list
// order and the first success replaces the ordinary attack; CheckTarget is not asked on this path.
void AttackCheckerModule::TriggerAttack(AbstractSkillModule* _skill) {
  isAttacking = true;
  fltAttackCountDown = kAttackInProgress;
  SetSelectedSkill(_skill);
  CharacterController* player = Player();
  if (!_skill && player && player->canSkill) {
    for (auto& skill : arrSkills) {
      if (skill && skill->CheckChance()) {
        SetSelectedSkill(skill.get());
        break;
      }
    }
  }
  // A selected skill takes over here, so neither the ordinary animation trigger nor the damage
  // colliders are set off.
  if (AbstractSkillModule* selected = GetSelectedSkill()) {
    selected->TriggerSkill();
    return;
  }
  SetAnimatorTrigger(strTriggerName);
  if (!isManualTrigger) SetDamageTriggers(arrObjDamageTriggers, true);
}

void AttackCheckerModule::ActivateTrigger(int _num) {
  // A call that arrives after OnAttackEnd is ignored; otherwise it would leave a collider on
  // between attacks.
  if (!isAttacking) return;
  if (_num < 0 || _num >= static_cast<int>(arrObjDamageTriggers.size())) return;
  if (auto& trigger = arrObjDamageTriggers[static_cast<std::size_t>(_num)]) trigger->SetActive(true);
}

void AttackCheckerModule::CheckTriggerNotReset() {
  // A finished attack leaves the count-down at the delay or below, so a larger value means
  // OnAttackEnd has not run. With a delay of 1.5, the marker 10000 passes the test and 1.5 does
  // not.
  if (status && fltAttackCountDown > status->fltAttackDelay) OnAttackEnd();
}

void AttackCheckerModule::OnPlaySwingSFX() {
  // An empty clip list has nothing to play.
  if (!audio || arrClipSwings.empty()) return;
  // The pick is used as an index without a check, which relies on the integer range leaving out
  // its upper bound: four clips give 0 to 3.
  int pick = engine::Random::Range(0, static_cast<int>(arrClipSwings.size()));
  audio->clip = arrClipSwings[static_cast<std::size_t>(pick)];
  audio->pitch = engine::Random::Range(1.f, 2.5f);
  audio->Play();
}

void AttackCheckerModule::ResetAllCollider() { SetDamageTriggers(arrObjDamageTriggers, false); }

void AttackCheckerModule::OnAttackEnd() {
  // The skill must hear of the end before the selection is cleared below, or there would be
  // nothing left to notify.
  if (AbstractSkillModule* skill = GetSelectedSkill()) skill->TriggerEndSkill();
  ResetAllCollider();
  isAttacking = false;
  fltAttackCountDown = status ? status->fltAttackDelay : 0.f;
  transform().SetLocalPosition(engine::Vec3(0.f));
  transform().SetLocalRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
  SetSelectedSkill(nullptr);
}

void AttackCheckerModule::SetDamageTriggers(const std::vector<engine::Ref<engine::GameObject>>& triggers, bool on) {
  for (const auto& trigger : triggers)
    if (trigger) trigger->SetActive(on);
}

void AttackCheckerModule::SetAnimatorTrigger(const std::string& name) {
  if (animator) animator->SetTrigger(name);
}

bool AttackCheckerModule::SensorSeesSomething() const { return sensor && sensor->GetNearest() != nullptr; }

}  // namespace Vesk::Gameplay
