#pragma once
// StageSetter: the HUD label "Stage : 3-2" of a level scene (the level and room in colour). It
// is rebuilt only when the level, the room or the language changes, and stops following once the
// level is finished so that it keeps showing the level just won.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"
#include "engine/data/Localization.h"

namespace Vesk::UI {

class StageSetter : public engine::Component {
  RUMBLE_TYPE(StageSetter, engine::Component)

 public:
  engine::Ref<engine::Label> txtStage;
  int intCurrentStage = 0;  // the level last shown
  int intSubStage = 0;      // the room last shown
  engine::SystemLanguage currentLanguage = engine::SystemLanguage::English;

  static constexpr const char* kNumberColor = "#ffbf36";

  void Awake() override;
  void Start() override;
  void Update() override;
  static std::string Caption(int level, int room);
  static void WriteCaption(std::string& text, int level, int room);
};

}  // namespace Vesk::UI
