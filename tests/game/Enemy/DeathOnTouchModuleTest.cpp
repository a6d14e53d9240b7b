// A kill volume kills whoever walks in, but spares an invincible character until its invincibility
// ends while it is still inside.
#include "Script/Enemy/DeathOnTouchModule.h"
#include "engine/physics/BoxCollider.h"
#include "game/FighterFixture.h"

namespace {

using namespace gametest;
using Vesk::Gameplay::DeathOnTouchModule;

class DeathOnTouchTest : public FighterTest {
 protected:
  DeathOnTouchTest() {
    Playing();
    auto& pit = engine::GameObject::Create("Pit");
    pit.transform().SetPosition({0, 0, 0});
    auto& box = pit.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = engine::Vec3(2.f, 1.f, 2.f);
    pit.AddComponent<DeathOnTouchModule>();
  }
  // A character standing `x` world units from the pit's centre.
  Target Walker(float x, bool invincible) {
    Target t = MakeEnemy("Walker", Stats{.health = 50.f}, {x, 0, 0});
    t.hit->isInvi = invincible;
    return t;
  }
};

TEST_F(DeathOnTouchTest, ACharacterThatWalksInDies) {
  Target walker = Walker(4.f, false);
  Tick(3);
  ASSERT_FALSE(walker.status->isDead);
  walker.body->SetPosition({0.5f, 0, 0});
  Tick(3);
  EXPECT_TRUE(walker.status->isDead);
}

TEST_F(DeathOnTouchTest, AnInvincibleCharacterIsSparedUntilItsInvincibilityEndsInside) {
  Target walker = Walker(0.5f, true);
  Tick(10);
  EXPECT_FALSE(walker.status->isDead) << "invincible when it came in";
  walker.hit->isInvi = false;
  Tick(3);
  EXPECT_TRUE(walker.status->isDead) << "still inside once the invincibility is over";
}

TEST_F(DeathOnTouchTest, AnInvincibleCharacterThatLeavesInTimeLives) {
  Target walker = Walker(0.5f, true);
  Tick(5);
  walker.body->SetPosition({6.f, 0, 0});
  Tick(5);
  walker.hit->isInvi = false;
  Tick(5);
  EXPECT_FALSE(walker.status->isDead);
}

}  // namespace
