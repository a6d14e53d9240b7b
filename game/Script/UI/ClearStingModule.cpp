/*
 * Listens for room-clear events from the moment it wakes and plays one of two clips on its audio
 * source, chosen by whether the cleared room ends the level.
 */
#include "Script/UI/ClearStingModule.h"

#include "Script/Room/RoomController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Check.h"
#include "engine/core/EventBus.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::UI {

void ClearStingModule::Bind(engine::Binder<ClearStingModule>& b) {
  b.Field(BIND(clipRoomClear));
  b.Field(BIND(clipLevelClear));
  b.Field(BIND(audio));
}

void ClearStingModule::Awake() {
  if (!audio) audio = GetComponent<engine::AudioSource>();
  engine::EventBus::Listen(*this, &ClearStingModule::OnRoomCleared);
}

void ClearStingModule::OnRoomCleared(const Gameplay::RoomCleared& cleared) {
  RUMBLE_CHECK(audio);  // the HUD carries the source it plays on
  const AudioClipHandle& clip = cleared.isLevelEnd ? clipLevelClear : clipRoomClear;
  // An empty handle ends here, before the source's current clip is replaced or restarted.
  if (!clip) return;
  audio->clip = clip;
  audio->Play();
}

}  // namespace Vesk::UI
