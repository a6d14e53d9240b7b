#pragma once
// InitialScreenController: the title screen of the first scene. It shows the game's name for a
// moment, asks for the data-use agreement on the very first start, then goes on to the highest
// unlocked level (loaded in the background, replacing the title).
#include <string>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

class GDPR;

namespace Vesk::UI {

class InitialScreenController : public engine::Component {
  RUMBLE_TYPE(InitialScreenController, engine::Component)

 public:
  float fltShowTime = 1.5f;               // seconds the title stays before the level loads
  engine::Ref<GDPR> gdpr;                 // the agreement popup, asked once
  std::string strFallbackScene = "Home";  // opened when the level's scene is not in the build

  void Start() override;
  // The scene the title goes on to: "Level N" for the highest unlocked level when the build has
  // it, else the fallback.
  std::string NextScene() const;

 private:
  engine::Routine ShowTitle();
};

}  // namespace Vesk::UI
