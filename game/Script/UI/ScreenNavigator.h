#pragma once
// ScreenNavigator: the scene switches that screen buttons ask for. A screen's buttons cannot
// target the game manager object of their own scene (that copy removes itself when the manager
// of an earlier scene lives on), so they call this, which asks the living manager.
#include <string>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

class ScreenNavigator : public engine::Component {
  RUMBLE_TYPE(ScreenNavigator, engine::Component)

 public:
  void OpenScene(const std::string& _scene);
  void OpenLatestLevel();
  void Quit();
};

}  // namespace Vesk::UI
