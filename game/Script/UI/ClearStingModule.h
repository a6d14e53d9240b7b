#pragma once
// ClearStingModule: a short sting when a room is cleared, and a fanfare when the level's end
// room is, played over the music from the HUD's own source.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {
struct RoomCleared;
}

namespace Vesk::UI {

class ClearStingModule : public engine::Component {
  RUMBLE_TYPE(ClearStingModule, engine::Component)

 public:
  AudioClipHandle clipRoomClear;
  AudioClipHandle clipLevelClear;
  engine::Ref<engine::AudioSource> audio;  // left empty: the source on the same object

  void Awake() override;
  void OnRoomCleared(const Gameplay::RoomCleared& cleared);
};

}  // namespace Vesk::UI
