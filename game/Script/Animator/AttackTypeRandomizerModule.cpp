#include "Script/Animator/AttackTypeRandomizerModule.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

void AttackTypeRandomizerModule::OnStateEnter(engine::Animator& animator, const engine::StateInfo&) {
  animator.SetInteger(strParameterName, engine::Random::Range(0, intTotalType));
}
