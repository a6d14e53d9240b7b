// The layer collision matrix: from content/physics.json, changed at run time, and object layers
// changed while touching.
#include "PhysicsFixture.h"
#include "engine/core/TempContent.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"

namespace physicstest {

using engine::LayerMask;
using engine::Physics;

using LayerMatrix = PhysicsTest;

// Pins the pairs that the shipped content must ignore or keep. Dead and Damage ignore each other,
// but Dead still collides with Ground, so a body on that layer is not dropped through the floor.
TEST_F(LayerMatrix, ContentMatrixKeepsTheDeadOutOfTheFight) {
  const int dead = LayerMask::NameToLayer("Dead");
  ASSERT_EQ(dead, 10);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(dead, LayerMask::NameToLayer("Damage")));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("Enemy"), dead));  // either order
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(dead, LayerMask::NameToLayer("Ground")));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("Enemy")));
}

TEST_F(LayerMatrix, IgnoredLayersSendNoTriggers) {
  const int a = 20, b = 21;
  // Set before either object exists, and read back with the arguments swapped, so one call covers
  // both orders.
  Physics::IgnoreLayerCollision(a, b);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(b, a));
  auto& zone = Trigger("Zone", {0, 0, 0}, 1.f);
  zone.gameObject().SetLayer(a);
  // Its centre is 0.6 from the zone's and the radii add up to 1.5, so the two overlap and only the
  // matrix can keep them silent.
  auto& ball = Ball("Ball", {0, 0, -0.6f});
  ball.gameObject().SetLayer(b);
  auto& other = Ball("Other", {0, 0, 0.5f});  // layer 0 still collides with both
  (void)other;
  auto& log = Log(zone);
  Step(3);
  // Compares the whole list over three steps: Ball is missing, and Other enters once although it
  // stays inside.
  EXPECT_EQ(log.events, std::vector<std::string>{"enter:Other"});
}

TEST_F(LayerMatrix, MovingToAnIgnoredLayerEndsContactAtTheNextStep) {
  // A character that dies moves to "Dead" and stops being hit by damage volumes.
  auto& damage = Trigger("Punch", {0, 0, 0}, 1.f);
  damage.gameObject().SetLayer(LayerMask::NameToLayer("Damage"));
  // Five units away, well beyond the combined radius of 1.5, so the first step records nothing.
  auto& enemy = Ball("Enemy", {5, 0, 0});
  enemy.gameObject().SetLayer(LayerMask::NameToLayer("Enemy"));
  auto& log = Log(damage);
  Step();
  // The layer must change before the next step sees the overlap; otherwise an enter would be
  // logged while it still counts as Enemy.
  enemy.gameObject().SetLayer(LayerMask::NameToLayer("Dead"));
  enemy.transform().SetPosition({0, 0, 0});
  Step(3);
  EXPECT_TRUE(log.events.empty());
  // Nothing moves from here on. The layer change alone has to start the contact, and the change
  // back has to end it with an exit.
  enemy.gameObject().SetLayer(LayerMask::NameToLayer("Enemy"));
  Step();
  EXPECT_EQ(log.events, std::vector<std::string>{"enter:Enemy"});
  enemy.gameObject().SetLayer(LayerMask::NameToLayer("Dead"));
  Step();
  EXPECT_EQ(log.events, (std::vector<std::string>{"enter:Enemy", "exit:Enemy"}));
}

TEST_F(LayerMatrix, IgnoringAtRunTimeSeparatesTouchingSolids) {
  // The floor's top is at -0.5 + 0.5 = 0, so a ball of radius 0.5 centred at 0.5 starts just
  // touching it.
  auto& floor = Wall("Floor", {0, -0.5f, 0}, {10, 1, 10});
  floor.gameObject().SetLayer(13);
  auto& ball = Ball("Ball", {0, 0.5f, 0}, 0.5f, true);
  ball.gameObject().SetLayer(9);
  Step(20);
  EXPECT_NEAR(ball.position().y, 0.5f, 0.05f);  // resting
  Physics::IgnoreLayerCollision(9, 13);
  Step(30);
  // Thirty steps are 0.6 s, a free fall of about 1.8, which takes the centre from 0.5 to about
  // -1.3.
  EXPECT_LT(ball.position().y, -0.5f);  // falls through
}

TEST_F(LayerMatrix, MasksFromNames) {
  EXPECT_EQ(LayerMask::GetMask("Player", "Enemy"), (1 << 8) | (1 << 9));
  // An unknown name adds no bit and leaves the rest of the mask intact.
  EXPECT_EQ(LayerMask::GetMask("Player", "NoSuchLayer"), 1 << 8);
  EXPECT_EQ(LayerMask::LayerToName(13), "Ground");
  EXPECT_TRUE(LayerMask(LayerMask::GetMask("Enemy")).Contains(9));
  EXPECT_FALSE(LayerMask(LayerMask::GetMask("Enemy")).Contains(8));
}

// Uses no fixture, since that would build a runtime of its own; this one needs a content folder
// written first, and so handles the echo itself.
TEST(LayerMatrixFile, BadEntryIsReportedWithFileAndPlace) {
  engine::Log::SetEcho(false);
  coretest::TempContent content;
  nlohmann::json layers = nlohmann::json::array();
  // The position in the array is the layer number, so Dead is 10, Player is 8 and no entry is
  // called Ghost.
  for (int i = 0; i < 32; ++i) layers.push_back(i == 0 ? "Default" : i == 8 ? "Player" : i == 10 ? "Dead" : "");
  auto doc = nlohmann::json::parse(R"({"collision": {"ignore": [["Dead", "Player"], ["Dead", "Ghost"]]}})");
  doc["layers"] = layers;
  content.Write("physics.json", doc.dump());
  std::string error;
  // Subscribed before the runtime is built, so that errors logged while it loads are caught.
  const auto id = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error) error = m;
  });
  {
    engine::Runtime rt(engine::RuntimeOptions{content.dir()});
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 8));  // the entry before the bad one holds
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(10, 10));
  }
  // The handler holds a reference to the local string, so it must be gone before the test returns.
  engine::Log::Unsubscribe(id);
  engine::Log::SetEcho(true);
  EXPECT_NE(error.find("physics.json"), std::string::npos) << error;
  EXPECT_NE(error.find("collision.ignore[1]"), std::string::npos) << error;
  EXPECT_NE(error.find("Ghost"), std::string::npos) << error;
}

}  // namespace physicstest
