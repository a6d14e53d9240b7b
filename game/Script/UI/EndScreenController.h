#pragma once
// EndScreenController: the screen after the last level. Its link and store controls lead
// nowhere in this game; the end screen's own buttons go home or replay through the game manager.
#include <string>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

class EndScreenController : public engine::Component {
  RUMBLE_TYPE(EndScreenController, engine::Component)

 public:
  void OpenLink(const std::string& _url);
  void OpenPlaystore();
  void ResetLevel();
};

}  // namespace Vesk::UI
