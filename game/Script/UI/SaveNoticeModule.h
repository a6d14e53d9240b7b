#pragma once
// SaveNoticeModule: tells the player, once a run, that progress cannot be kept. When the settings
// store has refused a save (the game manager's isSaveRefused) and no notice has said so yet in
// this run, it shows objNotice for fltShowTime seconds; play goes on under it.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

class SaveNoticeModule : public engine::Component {
  RUMBLE_TYPE(SaveNoticeModule, engine::Component)

 public:
  engine::Ref<engine::GameObject> objNotice;  // hidden until a save is refused
  float fltShowTime = 4.f;                    // seconds the notice stays

  void Update() override;

 private:
  float shownFor_ = -1.f;  // seconds the notice has been up; negative while it is not
};

}  // namespace Vesk::UI
