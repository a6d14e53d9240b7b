#pragma once
// CharacterRegenModule: restores fltRegeneration health about once a second while the character
// lives and the level's end room is not yet done.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class CharacterStatusModule;

class CharacterRegenModule : public engine::Component {
  RUMBLE_TYPE(CharacterRegenModule, engine::Component)

 public:
  engine::Ref<CharacterStatusModule> statusModule;
  float fltTimer = 1.f;  // seconds until the next step

  void Awake() override;
  void Update() override;
};

}  // namespace Vesk::Gameplay
