// The HUD's sting: a room's clear and the level's end each sound their own clip over the music.
#include "Script/Room/EndRoomController.h"
#include "Script/Room/RoomController.h"
#include "Script/UI/ClearStingModule.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EventBus.h"
#include "game/GameFixture.h"

namespace {

using Vesk::Gameplay::RoomCleared;
using Vesk::UI::ClearStingModule;

// Puts the sting module on a HUD object with an audio source and checks which clip that source
// holds after a clear. The first test raises the event itself; the second goes through the real
// room controllers, which must raise it.
class ClearStingTest : public gametest::GameTest {
 protected:
  ClearStingModule& Sting() {
    engine::GameObject& go = engine::GameObject::Create("Hud");
    // The source must be silent at first, or the later playing checks would prove nothing.
    go.AddComponent<engine::AudioSource>().playOnAwake = false;
    auto& sting = go.AddComponent<ClearStingModule>();
    sting.clipRoomClear = engine::AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "sting_room_clear");
    sting.clipLevelClear = engine::AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "sting_level_end");
    return sting;
  }
};

TEST_F(ClearStingTest, ARoomClearAndTheLevelsEndEachSoundTheirOwnClip) {
  ClearStingModule& sting = Sting();
  Tick();
  ASSERT_TRUE(sting.audio);
  EXPECT_FALSE(sting.audio->isPlaying());
  engine::EventBus::Raise(RoomCleared{});
  EXPECT_EQ(sting.audio->clip, sting.clipRoomClear);
  EXPECT_TRUE(sting.audio->isPlaying());
  // The event's flag picks the clip: unset gives the room's sting, true gives the level's. The
  // second sting takes over the same source.
  engine::EventBus::Raise(RoomCleared{true});
  EXPECT_EQ(sting.audio->clip, sting.clipLevelClear);
  EXPECT_TRUE(sting.audio->isPlaying());
}

TEST_F(ClearStingTest, AClearedRoomRaisesItsNotice) {
  ClearStingModule& sting = Sting();
  engine::GameObject& roomObject = engine::GameObject::Create("Room");
  auto& room = roomObject.AddComponent<Vesk::Gameplay::RoomController>();
  Tick();
  // No event is raised by hand here, so the clip can change only if the controller sends the
  // notice.
  room.TriggerRoomClear();
  EXPECT_EQ(sting.audio->clip, sting.clipRoomClear);

  Playing();
  auto& end = engine::GameObject::Create("End").AddComponent<Vesk::Gameplay::EndRoomController>();
  Tick();
  end.TriggerRoomClear();
  EXPECT_EQ(sting.audio->clip, sting.clipLevelClear) << "the end room's clear is the level's";
}

}  // namespace
