// The reshuffle slot of the Run scene as the player sees it: a crate that sways while it waits,
// shakes at each paid redraw, and bursts into pieces that land around it when it breaks.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/Room/RunSceneFixture.h"

namespace {

using namespace gametest;

// Checks the reshuffle slots of rooms 2 and 3 through what the player can see: animator state,
// crate transform, piece positions and price label. Each test clears rooms by hand with ClearUpTo.
// The punches are direct calls to the slot's OnTriggerEnter with the fighter's own damage
// collider, so no physics contact or attack timing is involved.
class ReshuffleSlotLook : public RunSceneTest {
 protected:
  void SetUp() override {
    RunSceneTest::SetUp();
    // Keeps only messages above plain log level that mention the Animator. The subscription starts
    // after the base SetUp, so what is logged while the scene loads is not collected.
    warnings_ = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType t) {
      if (t != engine::LogType::Log && m.find("Animator") != std::string::npos) animatorTrouble.push_back(m);
    });
    Vesk::GameManager::instance->StartPlay();
  }
  // The subscriber captures `this`, so it has to be removed before the fixture is destroyed.
  void TearDown() override { engine::Log::Unsubscribe(warnings_); }

  // Clears the rooms up to `last` by hand and waits out its slot's start delay.
  Slot& ClearUpTo(int last) {
    // Only the rooms before `last` hand play on. For `last` = 2, room 1 is cleared and left, while
    // room 2 is cleared and stays in play with its slot started.
    for (int n = 1; n <= last; ++n) {
      RoomController& room = *Find<RoomController>("Room " + std::to_string(n));
      room.ForceRoomClear();
      if (n < last) room.TriggerNextRoom();
    }
    Slot& slot = *Find<Slot>("Room " + std::to_string(last) + "/Reshuffle");
    TickSeconds(slot.fltInitDelay + 0.05f);
    return slot;
  }
  // The fighter's fist, a damage collider of the player's attack driver.
  static engine::Collider& Fist() {
    // Passing true also takes in children that are switched off, so the fist is found even when no
    // punch is under way.
    for (engine::Collider* c : CharacterController::instance->GetComponentsInChildren<engine::Collider>(true))
      if (c->CompareTag("Damage")) return *c;
    throw std::runtime_error("the fighter has no damage collider");
  }
  static engine::Vec3 Scale(Slot& slot) { return slot.transform().Find("Crate")->localScale(); }
  std::vector<engine::Vec3> Pieces(Slot& slot) {
    std::vector<engine::Vec3> out;
    // The fixed order of names lets two calls be compared index by index.
    for (const char* name : {"Piece 1", "Piece 2", "Piece 3", "Piece 4", "Band 1", "Band 2"})
      out.push_back(slot.transform().Find(std::string("Broken/") + name)->position());
    return out;
  }

  std::vector<std::string> animatorTrouble;
  std::uint64_t warnings_ = 0;
};

TEST_F(ReshuffleSlotLook, ASingleUseSlotBurstsIntoPiecesThatLandAroundIt) {
  Slot& slot = ClearUpTo(2);
  ASSERT_TRUE(slot.gameObject().activeInHierarchy());
  ASSERT_FALSE(slot.isBroken);
  engine::Animator& anim = *slot.anim;
  EXPECT_TRUE(anim.IsInState("Idle"));
  const float swayFrom = slot.transform().Find("Crate")->localPosition().y;
  TickSeconds(0.5f);
  EXPECT_NE(slot.transform().Find("Crate")->localPosition().y, swayFrom) << "the waiting crate sways";
  EXPECT_FALSE(slot.vfxBroken->gameObject().activeSelf());

  slot.OnTriggerEnter(Fist());
  ASSERT_TRUE(slot.isBroken) << "one use, then broken";
  // `isBroken` changes inside the trigger call, but the animator is given a frame before its state
  // is read.
  Tick();
  EXPECT_TRUE(anim.IsInState("Broken"));
  EXPECT_FALSE(slot.objInfoZone->activeSelf()) << "the price and the ring go";
  EXPECT_TRUE(slot.vfxBroken->gameObject().activeSelf());

  // The pieces fly out sideways and away from the camera: the fighter punching the crate from the
  // camera's side is never buried under them.
  const engine::Vec3 centre = slot.transform().position();
  engine::Vec3 toward = engine::Camera::main()->transform().forward();
  // The camera's forward is flattened onto the floor, so its tilt does not count. A piece 0.5
  // towards the camera gives a dot product of -0.5, which passes; one at 0.8 gives -0.8 and fails.
  toward = glm::normalize(engine::Vec3(toward.x, 0.f, toward.z));
  // Starting at 0 means pieces flying away from the camera leave it alone. The minimum runs over
  // every frame of the flight, not just the landing.
  float nearest = 0.f;
  for (int frame = 0; frame < 60; ++frame) {
    Tick();
    for (const engine::Vec3& piece : Pieces(slot)) nearest = std::min(nearest, glm::dot(piece - centre, toward));
  }
  EXPECT_GT(nearest, -0.7f) << "a piece flew out in front of the crate, towards the camera";
  EXPECT_LT(glm::length(Scale(slot)), 0.01f) << "the crate is gone";
  const std::vector<engine::Vec3> pieces = Pieces(slot);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    engine::Vec3 off = pieces[i] - centre;
    EXPECT_LT(off.y, 0.4f) << "piece " << i << " lies on the floor";
    // Height has been checked by now; dropping it makes the 0.6 a distance along the floor.
    off.y = 0.f;
    EXPECT_GT(glm::length(off), 0.6f) << "piece " << i << " was thrown out";
    // Taking only j below i compares each pair once: 15 pairs for the six pieces.
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GT(glm::length(pieces[i] - pieces[j]), 0.5f) << "pieces " << j << " and " << i << " fell apart";
  }
  TickSeconds(2.f);
  EXPECT_TRUE(anim.IsInState("Broken")) << "breaking is final";
  EXPECT_EQ(Pieces(slot), pieces) << "the pieces stay where they fell";
  EXPECT_EQ(animatorTrouble, std::vector<std::string>{}) << "the slot's animator knows every name it is sent";
}

TEST_F(ReshuffleSlotLook, ARepeatedUseSlotShakesAtEachRedrawAndSettlesBack) {
  // The gems are given before the slot starts, because a slot the player cannot afford on arrival
  // breaks at once.
  Vesk::GameManager::instance->GetGem(100);
  Slot& slot = ClearUpTo(3);
  ASSERT_TRUE(slot.isInfiniteUse);
  engine::Animator& anim = *slot.anim;
  for (int use = 0; use < 2; ++use) {
    const int price = slot.intGemPriceNow;
    slot.OnTriggerEnter(Fist());
    EXPECT_EQ(slot.intGemPriceNow, price + slot.intGemAddPerUse);
    EXPECT_EQ(slot.txtGemPrice->GetText(), std::to_string(slot.intGemPriceNow));
    Tick();
    EXPECT_TRUE(anim.IsInState("Play")) << "use " << use;
    // With the tick above this is the fourth frame after the hit, early enough to catch the crate
    // still squashed.
    Tick(3);
    const engine::Vec3 squashed = Scale(slot);
    EXPECT_GT(squashed.x, 1.05f) << "the hit squashes the crate";
    EXPECT_LT(squashed.y, 0.95f);
    // The shake must be over before the loop comes round, since the second use has to start from
    // Idle as well.
    TickSeconds(0.5f);
    EXPECT_TRUE(anim.IsInState("Idle")) << "use " << use;
    EXPECT_NEAR(glm::length(Scale(slot) - engine::Vec3(1.f)), 0.f, 1e-4f) << "back to its own size";
  }
  EXPECT_FALSE(slot.isBroken);
  EXPECT_FALSE(slot.vfxBroken->gameObject().activeSelf());
  EXPECT_EQ(animatorTrouble, std::vector<std::string>{});
}

TEST_F(ReshuffleSlotLook, ASlotTooDearOnArrivalBreaksAsItAppears) {
  // The price has to be set before the clear, which is what starts the slot and weighs 20 against
  // the gems owned. No punch follows: the break comes from the start alone.
  Find<Slot>("Room 3/Reshuffle")->intGemStartingPrice = 20;  // and no gems owned
  Slot& slot = ClearUpTo(3);
  EXPECT_TRUE(slot.isBroken);
  EXPECT_TRUE(slot.anim->IsInState("Broken"));
  EXPECT_LT(glm::length(Scale(slot)), 0.01f);
  EXPECT_EQ(slot.txtGemPrice->GetText(), "20");
}

}  // namespace
