#pragma once
// AttackTypeRandomizerModule: an animation-state behaviour that picks a random attack variant
// each time its state is entered.
#include <string>

#include "engine/animation/StateBehaviour.h"
#include "engine/core/TypeDecl.h"

class AttackTypeRandomizerModule : public engine::StateBehaviour {
 public:
  RUMBLE_RECORD(AttackTypeRandomizerModule)

  int intTotalType = 2;  // number of attack variants
  std::string strParameterName = "Attack Type";

  void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
};
