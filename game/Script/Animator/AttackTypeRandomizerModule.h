#pragma once
// AttackTypeRandomizerModule: an animation-state behaviour that picks a random attack variant
// each time its state is entered.
#include <string>

#include "Script/EngineFwd.h"

class AttackTypeRandomizerModule {
 public:
  virtual ~AttackTypeRandomizerModule() = default;

  int intTotalType = 2;  // number of attack variants
  std::string strParameterName = "Attack Type";

  virtual void OnStateEnter(engine::Animator& animator);
};
