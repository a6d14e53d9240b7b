/*
 * On entering its state, sets the named animator parameter to a random integer below intTotalType;
 * with 3 types that is 0, 1 or 2.
 */
#include "Script/Animator/AttackTypeRandomizerModule.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

void AttackTypeRandomizerModule::Bind(engine::Binder<AttackTypeRandomizerModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(intTotalType)).Unit(Count).Min(1);
  b.Field(BIND(strParameterName));
}

void AttackTypeRandomizerModule::OnStateEnter(engine::Animator& animator, const engine::StateInfo&) {
  animator.SetInteger(strParameterName, engine::Random::Range(0, intTotalType));
}
