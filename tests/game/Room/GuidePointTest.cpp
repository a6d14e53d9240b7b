// Guide points hand the player's attacks back: on when the player steps in, off when it leaves.
#include <gtest/gtest.h>

#include "Script/Room/GuidePoint.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/Room/RoomFixture.h"

namespace {

using namespace gametest;
using Vesk::Gameplay::GuidePoint;

// The tests call the trigger methods directly and never Tick again, so a change in the player or
// the marker comes from that call alone.
class GuidePointTest : public RoomTest {
 protected:
  GuidePointTest() {
    marker = &engine::GameObject::Create("Guide");
    marker->AddComponent<engine::CapsuleCollider>().isTrigger = true;
    guide = &marker->AddComponent<GuidePoint>();
    feet = &Body("Feet", "Player");
    bullet = &Body("Bullet", "Enemy");
    Tick();
    // Set after the Tick, as the last step, so each test starts with attacks off.
    player->canAttack = false;
  }
  engine::Collider& Body(const char* name, const char* layer) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.SetLayer(engine::LayerMask::NameToLayer(layer));
    return go.AddComponent<engine::CapsuleCollider>();
  }
  engine::GameObject* marker = nullptr;
  GuidePoint* guide = nullptr;
  engine::Collider* feet = nullptr;
  engine::Collider* bullet = nullptr;
};

TEST_F(GuidePointTest, ByDefaultItSwitchesItselfOffAndLeavesAttacksOn) {
  // The test never assigns this collider: after the first frame the guide holds the one on its own
  // object.
  EXPECT_EQ(guide->capsCollider.get(), marker->GetComponent<engine::CapsuleCollider>());
  guide->OnTriggerEnter(*feet);
  EXPECT_TRUE(player->canAttack);
  EXPECT_FALSE(marker->activeSelf());
}

TEST_F(GuidePointTest, AMarkerThatStaysTogglesAttacksOnEntryAndExit) {
  // With removal off the marker outlives the entry, which leaves an exit to test.
  guide->isRemoveOnActive = false;
  guide->OnTriggerEnter(*feet);
  EXPECT_TRUE(player->canAttack);
  EXPECT_TRUE(marker->activeSelf());
  guide->OnTriggerExit(*feet);
  EXPECT_FALSE(player->canAttack);
}

TEST_F(GuidePointTest, OtherLayersChangeNothing) {
  guide->OnTriggerEnter(*bullet);
  EXPECT_FALSE(player->canAttack);
  EXPECT_TRUE(marker->activeSelf());
  // Attacks must be on before the exit; were they still off, a wrongly accepted bullet would go
  // unnoticed.
  player->canAttack = true;
  guide->OnTriggerExit(*bullet);
  EXPECT_TRUE(player->canAttack);
}

}  // namespace
