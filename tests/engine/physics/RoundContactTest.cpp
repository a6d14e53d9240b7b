// Capsules and balls against boxes, the pairs every fighter makes with its floor and walls and
// every bullet with what it passes: they rest on the surface, stop at it from any side, meet a
// turned box where its faces really are, a capsule that starts deep inside a box is pushed out of
// it, and a trigger stays inside a box all the way through it.
#include <cmath>

#include "PhysicsFixture.h"

namespace physicstest {

using engine::Vec3;

struct RoundContact : PhysicsTest {
  // A dynamic capsule with its rotation held, as the fighters' bodies are.
  static engine::Rigidbody& Capsule(const std::string& name, const Vec3& position, int direction, bool gravity = true) {
    auto& go = Object(name, position);
    auto& capsule = go.AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    capsule.direction = direction;
    auto& rb = go.AddComponent<engine::Rigidbody>();
    rb.useGravity = gravity;
    rb.SetFreezeRotation(true);
    return rb;
  }
};

// The pair's order in the contact test follows which body came first; both must give the same.
struct Pose {
  const char* name;
  int direction;
  float lowest;  // from the capsule's centre down to its lowest point
  bool floorFirst;
};
constexpr Pose kPoses[] = {
    {"upright, floor made first", 1, 0.9f, true},
    {"upright, capsule made first", 1, 0.9f, false},
    {"lying along X", 0, 0.4f, true},
    {"lying along X, capsule first", 0, 0.4f, false},
    {"lying along Z", 2, 0.4f, true},
    {"lying along Z, capsule first", 2, 0.4f, false},
};

TEST_F(RoundContact, ACapsuleDroppedOnAFloorRestsOnItsTopWithTheNormalUp) {
  for (const Pose& pose : kPoses) {
    SCOPED_TRACE(pose.name);
    engine::Runtime fresh;  // one world per pose
    const auto floor = [] { Wall("Floor", {0, -0.5f, 0}, {10, 1, 10}); };
    if (pose.floorFirst) floor();
    engine::Rigidbody& body = Capsule("Capsule", {0.3f, 2.f, -0.2f}, pose.direction);
    if (!pose.floorFirst) floor();
    ContactLog& log = Log(body);
    fresh.TickFrames(120, engine::Time::kFixedDeltaTime);
    EXPECT_NEAR(body.position().y - pose.lowest, 0.f, 0.02f) << "its lowest point on the floor's top";
    EXPECT_NEAR(body.position().x, 0.3f, 1e-3f) << "a flat floor pushes straight up";
    ASSERT_FALSE(log.hits.empty());
    EXPECT_NEAR(log.hits[0].GetContact(0).normal.y, 1.f, 1e-3f) << "from the floor toward the capsule";
    EXPECT_NEAR(log.hits[0].GetContact(0).point.y, 0.f, 0.03f);
  }
}

// A wall turned 45 degrees about the vertical: its edge faces the capsule coming along X, so the
// capsule stops where the edge is, half the wall's diagonal from its centre.
TEST_F(RoundContact, ACapsuleDrivenIntoATurnedWallStopsAtItsEdge) {
  for (const bool wallFirst : {true, false}) {
    SCOPED_TRACE(wallFirst ? "wall made first" : "capsule made first");
    engine::Runtime fresh;
    const auto wall = [] {
      engine::BoxCollider& box = Wall("Wall", {3, 1, 0}, {1, 2, 1});
      box.transform().SetEulerAngles({0, 45, 0});
    };
    if (wallFirst) wall();
    engine::Rigidbody& body = Capsule("Capsule", {0, 1, 0}, 1, false);
    if (!wallFirst) wall();
    ContactLog& log = Log(body);
    for (int i = 0; i < 90; ++i) {
      body.SetVelocity({2, 0, 0});
      fresh.TickFrames(1, engine::Time::kFixedDeltaTime);
    }
    const float edge = 3.f - std::sqrt(0.5f);
    EXPECT_NEAR(body.position().x + 0.4f, edge, 0.03f);
    ASSERT_FALSE(log.hits.empty());
    EXPECT_NEAR(log.hits[0].GetContact(0).normal.x, -1.f, 0.02f) << "from the edge back toward the capsule";
  }
}

// A trigger box touched by a capsule sliding past its corner: it enters when the surfaces meet
// and leaves when they part, on the turned box's real outline, not its bounding box.
TEST_F(RoundContact, ATurnedTriggerBoxIsEnteredAtItsOutline) {
  engine::BoxCollider& gate = Wall("Gate", {0, 1, 0}, {2, 2, 2});
  gate.isTrigger = true;
  gate.transform().SetEulerAngles({0, 45, 0});
  engine::Rigidbody& body = Capsule("Capsule", {-3, 1, 0}, 1, false);
  body.isKinematic = true;
  ContactLog& log = Log(body);
  Step();
  float enteredAt = 0.f;
  for (float x = -3.f; x < -1.f && enteredAt == 0.f; x += 0.01f) {
    body.transform().SetPosition({x, 1, 0});
    Step();
    if (log.Count("enter:Gate") > 0) enteredAt = x;
  }
  // Head-on at the corner, sqrt(2) from the centre.
  EXPECT_NEAR(enteredAt, -std::sqrt(2.f) - 0.4f, 0.03f);
  log.events.clear();
  for (float x = enteredAt; x > -3.f && log.events.empty(); x -= 0.01f) {
    body.transform().SetPosition({x, 1, 0});
    Step();
  }
  EXPECT_EQ(log.Count("exit:Gate"), 1);

  // Passing one unit to the side, the capsule meets the slanted face x - z = -sqrt(2), well
  // inside the box's bounds (which reach out to -sqrt(2) there too).
  log.events.clear();
  float sideAt = 0.f;
  for (float x = -3.f; x < 0.f && sideAt == 0.f; x += 0.01f) {
    body.transform().SetPosition({x, 1, 1});
    Step();
    if (log.Count("enter:Gate") > 0) sideAt = x;
  }
  const float side = -(std::sqrt(2.f) - 1.f) - 0.4f * std::sqrt(2.f);
  EXPECT_NEAR(sideAt, side, 0.04f);
}

// Started with its axis running through a box: the contact has no closest points to go by and
// must still push the capsule out through the nearest face, whichever body came first.
TEST_F(RoundContact, ACapsuleStartedInsideABoxIsPushedOut) {
  for (const bool boxFirst : {true, false}) {
    SCOPED_TRACE(boxFirst ? "box made first" : "capsule made first");
    engine::Runtime fresh;
    if (boxFirst) Wall("Block", {0, 0, 0}, {4, 1, 4});
    engine::Rigidbody& body = Capsule("Capsule", {0, 0.3f, 0}, 0, false);
    if (!boxFirst) Wall("Block", {0, 0, 0}, {4, 1, 4});
    fresh.TickFrames(120, engine::Time::kFixedDeltaTime);
    EXPECT_GT(body.position().y, 0.5f + 0.4f - 0.03f) << "out through the top, the nearest face";
  }
}

// A trigger going into a thick box to its middle and out through another side, its core inside
// the box for a while: one enter on the way in, one exit on the way out, nothing in between.
TEST_F(RoundContact, ATriggerPassingThroughABoxEntersAndExitsOnce) {
  for (const bool ball : {true, false}) {
    SCOPED_TRACE(ball ? "ball" : "capsule lying along X");
    engine::Runtime fresh;
    Wall("Block", {0, 1, 0}, {3, 2, 3});
    engine::GameObject& shot = Object("Shot", {-4, 1, 0});
    if (ball) {
      shot.AddComponent<engine::SphereCollider>().radius = 0.3f;
    } else {
      auto& capsule = shot.AddComponent<engine::CapsuleCollider>();
      capsule.radius = 0.3f;
      capsule.height = 1.2f;
      capsule.direction = 0;
    }
    shot.GetComponent<engine::Collider>()->isTrigger = true;
    ContactLog& log = Log(*shot.GetComponent<engine::Collider>());
    std::vector<std::string> seen;
    const auto moveTo = [&](const Vec3& at) {
      shot.transform().SetPosition(at);
      fresh.TickFrames(1, engine::Time::kFixedDeltaTime);
      const bool inside = std::abs(at.x) < 1.f && std::abs(at.z) < 1.f;
      for (const std::string& event : log.events) seen.push_back(event + (inside ? " (inside)" : ""));
      log.events.clear();
    };
    for (float x = -4.f; x < 0.f; x += 0.05f) moveTo({x, 1, 0});
    for (float z = 0.f; z < 4.f; z += 0.05f) moveTo({0, 1, z});
    EXPECT_EQ(seen, (std::vector<std::string>{"enter:Block", "exit:Block"}));
  }
}

}  // namespace physicstest
