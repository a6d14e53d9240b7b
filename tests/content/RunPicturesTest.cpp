// The Run scene drawn offscreen on a phone-sized screen while a thumb plays it: the first room's
// door with its power-up, the reshuffle slot of the second room waiting, shaking and lying in
// pieces, the end of the level and the result panel. The pictures go to <build>/screens/run/ for
// a person to look at; the checks are what must be on them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AllTypes.h"
#include "GameWindow.h"
#include "Script/Manager/GameManager.h"
#include "Script/Room/DoorController.h"
#include "Script/Room/RoomController.h"
#include "Script/UI/UIController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/App.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/Room/RunBot.h"
#include "platform/DesktopSession.h"

namespace {

using Vesk::Gameplay::CharacterController;
using Vesk::Gameplay::RoomController;
using Vesk::Gameplay::SlotUpgradeReshuffleController;

// Drives the Run scene with made-up pointer events and judges it by the colours of the pixels
// drawn. A tap starts play, then a held finger steered by the bot moves the fighter until a given
// condition holds. At such points Shoot stores the frame in pixels and saves it as a PNG. At
// projects a world point with the current camera but reads that stored picture, so it must be
// called after the matching Shoot and before another frame runs. The stages share one test because
// each continues from the state the last one left.
class RunPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string error = contenttest::OpenPhoneWindow(session);
    ASSERT_TRUE(error.empty()) << "no OpenGL ES 3.0 context: " << error;
    // LoadNow returns an error text, and the empty string means success.
    ASSERT_EQ(runtime.sceneManager().LoadNow("Run"), "");
    dir = std::string(RUMBLE_BINARY_DIR) + "/screens/run";
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { contenttest::CloseGameWindow(); }
  // Every event carries the same finger id, so a press, its moves and its release belong to one
  // touch.
  void Pointer(engine::InputEvent::Kind kind, const engine::Vec2& at) {
    engine::InputEvent e{kind};
    e.finger = engine::Input::kMouseFinger;
    e.position = at;
    engine::Input::Push(e);
  }
  // A fixed step makes frame counts game time: 30 frames are half a second however long they take
  // to draw.
  void Frame() { session.Tick(1.f / 60.f); }
  // Plays with a held finger until `done` holds (or a minute passes); false when it never did.
  bool PlayUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 60 * 60; ++frame) {
      // Tested before the tick, so a condition that already holds costs no frame.
      if (done()) return true;
      // The finger was pressed at kCentre, so the bot's offset from there is how far the stick is
      // pushed.
      Pointer(engine::InputEvent::Kind::PointerMove, kCentre + runbot::Stick());
      Frame();
    }
    // The last tick of the loop has not been tested yet.
    return done();
  }
  void Shoot(const std::string& name) {
    pixels = session.ReadPixels();
    EXPECT_EQ(session.Capture(dir + "/" + name + ".png"), "");
  }
  struct Rgb {
    // No byte can be negative, so OnScreen needs to look at red only.
    int r = -1000, g = -1000, b = -1000;  // off screen
    // Sum of the channel differences, 0 to 765 for two drawn colours: (200, 100, 50) and (180,
    // 130, 50) are 50 apart.
    int operator-(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
  };
  // The colour of the last picture where a world point is drawn.
  Rgb At(const engine::Vec3& world) const {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    // A point behind the camera can still project to x and y within the screen, hence the test of
    // z.
    if (p.z <= 0.f || x < 0 || y < 0 || x >= session.width() || y >= session.height()) return {};
    // Screen y counts from the bottom but the rows are stored from the top, four bytes a pixel. In
    // a 540x960 picture, x 10 and y 959 is row 0, index 40.
    const std::size_t i = (static_cast<std::size_t>(session.height() - 1 - y) * session.width() + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  static bool OnScreen(const Rgb& c) { return c.r >= 0; }

  static constexpr engine::Vec2 kCentre{270, 300};
  engine::Runtime runtime;
  // Holds a reference to runtime, so it must be declared after it: built later and destroyed
  // first.
  engine::DesktopSession session{runtime};
  std::vector<std::uint8_t> pixels;
  std::string dir;
};

TEST_F(RunPictures, DoorsTheSlotAndTheEndOfALevelAreOnScreen) {
  Vesk::GameManager& manager = *Vesk::GameManager::instance;
  for (int i = 0; i < 20; ++i) Frame();
  Shoot("0 before the tap");
  auto* first = runbot::Find<RoomController>("Room 1");
  ASSERT_NE(first, nullptr);
  // Kept as a plain position, so the same spot can be sampled again once the door has opened.
  const engine::Vec3 door = first->arrDoors.front()->objLockDoor->transform().position() + engine::Vec3(0, 0.6f, 0);
  const Rgb locked = At(door);
  Pointer(engine::InputEvent::Kind::PointerDown, {270, 480});
  Frame();
  Pointer(engine::InputEvent::Kind::PointerUp, {270, 480});
  Frame();
  ASSERT_TRUE(manager.isGamePlay);
  // This press is not released in the rest of the test; PlayUntil only moves it.
  Pointer(engine::InputEvent::Kind::PointerDown, kCentre);
  Frame();

  auto* second = runbot::Find<RoomController>("Room 2");
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(PlayUntil([&] {
    // The room rises to height 0; the small margin allows for rounding.
    return second->gameObject().activeInHierarchy() && second->transform().position().y > -0.01f;
  })) << "the first room cleared and the second rose";
  Shoot("1 first room cleared, its door open");
  const Rgb open = At(door);
  // Must come before the comparison: an off-screen colour of -1000 differs from any drawn one by
  // far more than 60 and would pass it.
  ASSERT_TRUE(OnScreen(locked) && OnScreen(open)) << "the first room's door is in view";
  EXPECT_GT(open - locked, 60) << "a power-up stands where the locked door was";

  auto* slot = runbot::Find<SlotUpgradeReshuffleController>("Room 2/Reshuffle");
  ASSERT_NE(slot, nullptr);
  ASSERT_TRUE(PlayUntil([&] { return slot->isInit; })) << "the second room cleared";
  Shoot("2 second room cleared, the slot waits");
  const engine::Vec3 crate = slot->transform().position() + engine::Vec3(0, 0.8f, 0);
  const Rgb whole = At(crate);
  ASSERT_TRUE(PlayUntil([&] { return slot->isBroken; })) << "the fighter punched the slot";
  for (int i = 0; i < 6; ++i) Frame();
  Shoot("3 the slot bursts");
  // With the 6 frames above this makes 60, so the pieces are located one second after the break.
  for (int i = 0; i < 54; ++i) Frame();
  std::vector<engine::Vec3> pieces;
  for (const char* piece : {"Broken/Piece 1", "Broken/Piece 2", "Broken/Piece 3", "Broken/Piece 4"})
    pieces.push_back(slot->transform().Find(piece)->position());
  Shoot("4 the slot in pieces");
  const Rgb gone = At(crate);
  ASSERT_TRUE(OnScreen(whole) && OnScreen(gone)) << "the slot is in view";
  EXPECT_GT(gone - whole, 60) << "the crate is no longer drawn";
  int drawn = 0;
  // Adds 1 for a piece in view whose colour differs at all from what now shows where the crate
  // was. One of the four may be hidden or match it.
  for (const engine::Vec3& piece : pieces) drawn += OnScreen(At(piece)) && At(piece) - gone != 0;
  EXPECT_GE(drawn, 3) << "the pieces lie in view around where the crate stood";

  ASSERT_TRUE(PlayUntil([&] { return manager.isGameFinish; })) << "the level ended";
  for (int i = 0; i < 30; ++i) Frame();
  Shoot("5 the level won");
  for (int i = 0; i < 60 * 5; ++i) Frame();
  Shoot("6 the result panel");
  engine::GameObject& result = *Vesk::UI::UIController::instance->objResult;
  ASSERT_TRUE(result.activeInHierarchy());
  int labels = 0;
  for (engine::GameObject* object : runtime.objects()) {
    if (!object || !object->activeInHierarchy() || !object->transform().IsChildOf(result.transform())) continue;
    const engine::Label* label = object->GetComponent<engine::Label>();
    if (label && label->isActiveAndEnabled() && !label->shownText().empty()) ++labels;
  }
  EXPECT_GE(labels, 3) << "the result panel shows its stage, best combo and gems";
}

}  // namespace
