// Trigger volumes: each pair enters once while it overlaps and exits once when it parts.
#include <algorithm>

#include "PhysicsFixture.h"

namespace physicstest {

using engine::Vec3;

using TriggerContact = PhysicsTest;

// A fixed step is 0.02 s, so 80 steps carry the ball 8 units, from x = -3 to about 5, well past
// the far edge at 1.5. Comparing the whole event list, not a count, also catches a repeated entry
// or an exit that comes before its entry.
TEST_F(TriggerContact, EntersOnceAndExitsOnceOnBothSides) {
  auto& zone = Trigger("Zone", {0, 0, 0}, 1.f);
  auto& ball = Ball("Ball", {-3, 0, 0});
  auto& zoneLog = Log(zone);
  auto& ballLog = Log(ball);
  ball.SetVelocity({5, 0, 0});  // inside from x = -1.5 to 1.5
  Step(80);
  EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
  EXPECT_EQ(ballLog.events, (std::vector<std::string>{"enter:Zone", "exit:Zone"}));
}

// The ball lies well inside the zone and is given no velocity, so the pair overlaps during all 30
// steps. An entry reported per step instead of per pair would fill the list with repeats.
TEST_F(TriggerContact, StayingInsideEntersOnlyOnce) {
  auto& zone = Trigger("Zone", {0, 0, 0}, 2.f);
  Ball("Ball", {0.5f, 0, 0});
  auto& log = Log(zone);
  Step(30);
  EXPECT_EQ(log.events, std::vector<std::string>{"enter:Ball"});
}

TEST_F(TriggerContact, TriggerMovedByCodeMeetsAStaticWall) {
  // A projectile without a body, moved by its own code each frame, reaches a wall.
  auto& wall = Wall("Wall", {5, 0, 0}, {1, 4, 4});
  auto& bullet = Trigger("Bullet", {0, 0, 0}, 0.25f);
  auto& log = Log(bullet);
  auto& wallLog = Log(wall);
  // The loop ends on the first event, which freezes the bullet where it met the wall. With radius
  // 0.25 it touches the face at 4.5 once x passes 4.25: 21 moves give 4.2, still short, and the
  // 22nd gives 4.4. The limit of 30 moves, 6 units, ends the loop if no contact is ever reported.
  for (int i = 0; i < 30 && log.events.empty(); ++i) {
    bullet.transform().Translate({0.2f, 0, 0});
    Step();
  }
  ASSERT_EQ(log.events, std::vector<std::string>{"enter:Wall"});
  EXPECT_EQ(wallLog.events, std::vector<std::string>{"enter:Bullet"});
  // It stopped at the wall's face (4.5), not beyond it.
  EXPECT_NEAR(bullet.transform().position().x, 4.3f, 0.21f);
}

// A spans x from -1 to 1 and B from -0.5 to 1.5, so they overlap deeply. Neither is a trigger or
// has a body, and such a pair must stay silent.
TEST_F(TriggerContact, TwoStaticSolidsNeverTouch) {
  auto& a = Wall("A", {0, 0, 0}, {2, 2, 2});
  Wall("B", {0.5f, 0, 0}, {2, 2, 2});
  auto& log = Log(a);
  Step(5);
  EXPECT_TRUE(log.events.empty());
}

TEST_F(TriggerContact, DisablingOrDeactivatingSendsNoExitAndComingBackEntersAgain) {
  for (bool deactivate : {false, true}) {
    SCOPED_TRACE(deactivate ? "deactivate the object" : "disable the collider");
    // The objects of the first round stay in the scene, so the second round is built 10 units
    // further along z. The bool multiplies as 0 or 1. Both rounds use the same names, so a stray
    // meeting between them could not be told apart in the log.
    auto& zone = Trigger("Zone", {0, 0, 10.f * deactivate}, 2.f);
    auto& ball = Ball("Ball", {0, 0, 10.f * deactivate});
    auto& zoneLog = Log(zone);
    Step(2);
    ASSERT_EQ(zoneLog.events, std::vector<std::string>{"enter:Ball"});
    auto& ballCollider = *ball.gameObject().GetComponent<engine::SphereCollider>();
    if (deactivate)
      ball.gameObject().SetActive(false);
    else
      ballCollider.SetEnabled(false);
    Step(3);
    // The pair no longer overlaps as far as the physics is concerned, yet the list must not have
    // grown: an exit is for volumes that part by moving.
    EXPECT_EQ(zoneLog.events, std::vector<std::string>{"enter:Ball"});
    if (deactivate)
      ball.gameObject().SetActive(true);
    else
      ballCollider.SetEnabled(true);
    Step(3);
    // Two entries with no exit between them show that the pair was forgotten while the ball was
    // off, so listeners that pair up entries and exits cannot rely on the counts matching.
    EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"enter:Ball", "enter:Ball"}));
  }
}

// Deactivates its own object on entry, as a pickup or a one-shot marker does.
class VanishOnEnter : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider&) override { gameObject().SetActive(false); }
};

// Destroys whatever enters.
class DestroyOther : public engine::Component {
 public:
  // The other object stays valid for the rest of the frame, since destruction waits until the
  // frame's end. Callbacks that follow in the same step can still use it.
  void OnTriggerEnter(engine::Collider& other) override { engine::Destroy(other.gameObject()); }
};

TEST_F(TriggerContact, CallbacksMayDeactivateAndDestroy) {
  auto& marker = Trigger("Marker", {0, 0, 0}, 1.f);
  marker.gameObject().AddComponent<VanishOnEnter>();
  auto& markerLog = Log(marker);
  auto& killer = Trigger("Killer", {3, 0, 0}, 1.f);
  killer.gameObject().AddComponent<DestroyOther>();
  // The ball spans x from 0.9 to 2.1, while the marker reaches up to 1 and the killer starts at 2.
  // Both overlaps are 0.1 deep and exist from the first step, so one callback's change happens
  // while the other pair is still to be told or has just been told.
  auto& ball = Ball("Ball", {1.5f, 0, 0}, 0.6f);  // overlaps both
  std::vector<std::string> ballEvents;
  // The ball's own log goes away with the ball, so its events are sent to a local vector that
  // outlives it.
  Log(ball).sink = &ballEvents;
  // This reference turns false once the object is destroyed, which a plain pointer would not do.
  engine::Ref<engine::GameObject> ballRef = &ball.gameObject();
  Step(3);
  EXPECT_FALSE(marker.gameObject().activeSelf());
  EXPECT_FALSE(ballRef);  // destroyed at the end of its frame
  // The marker heard one entry and never an exit; the ball saw both triggers only once.
  EXPECT_EQ(markerLog.Count("exit:Ball"), 0);
  // Which trigger is reported first is not part of the rule, so the events are sorted before they
  // are compared.
  std::sort(ballEvents.begin(), ballEvents.end());
  EXPECT_EQ(ballEvents, (std::vector<std::string>{"enter:Killer", "enter:Marker"}));
}

// A projectile that switches its own volume off at the first contact.
class BurstOnContact : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider&) override { GetComponent<engine::Collider>()->SetEnabled(false); }
};

// Both creation orders are tried because the order of making may decide which side is told first.
// The target must hear the entry even if the bullet's callback has already disabled its collider.
TEST_F(TriggerContact, WhatABulletHitsHearsItEvenWhenTheBulletSwitchesOffFirst) {
  for (bool bulletFirst : {true, false}) {
    SCOPED_TRACE(bulletFirst ? "bullet made first" : "target made first");
    const float z = bulletFirst ? 0.f : 20.f;
    engine::SphereCollider* bullet = nullptr;
    engine::Rigidbody* target = nullptr;
    if (bulletFirst) bullet = &Trigger("Bullet", {-2, 0, z}, 0.2f);
    target = &Ball("Target", {0, 0, z});
    if (!bulletFirst) bullet = &Trigger("Bullet", {-2, 0, z}, 0.2f);
    bullet->gameObject().AddComponent<BurstOnContact>();
    auto& targetLog = Log(*target);
    // The radii add up to 0.7, so contact comes on the sixth move, at x = -0.5. The remaining
    // moves carry the switched-off bullet on to x = 3, and the target must hear neither an exit
    // nor a second entry from that.
    for (int i = 0; i < 20; ++i) {
      bullet->transform().Translate({0.25f, 0, 0});
      Step();
    }
    EXPECT_EQ(targetLog.events, std::vector<std::string>{"enter:Bullet"});
    EXPECT_FALSE(bullet->enabled());
  }
}

TEST_F(TriggerContact, ChildColliderTellsItsBodyObjectToo) {
  auto& fist = Ball("Fighter", {0, 0, 0});
  // With the fighter's own sphere off, the hand is the one collider through which the body's log
  // can hear anything.
  fist.gameObject().GetComponent<engine::SphereCollider>()->SetEnabled(false);
  auto& hand = engine::GameObject::Create("Hand", &fist.transform());
  hand.transform().SetLocalPosition({1, 0, 0});
  auto& handCollider = hand.AddComponent<engine::SphereCollider>();
  handCollider.radius = 0.2f;
  handCollider.isTrigger = true;
  auto& handLog = hand.AddComponent<ContactLog>();
  auto& bodyLog = Log(fist);
  auto& target = Ball("Target", {5, 0, 0});
  target.isKinematic = true;
  Step();
  EXPECT_EQ(handCollider.attachedRigidbody(), &fist);
  // The hand is at x = 1, so the target is now 0.3 away, less than the 0.7 their radii add up to.
  // It started at 5 so that the first step passes without contact.
  target.transform().SetPosition({1.3f, 0, 0});
  Step(2);
  EXPECT_EQ(handLog.events, std::vector<std::string>{"enter:Target"});
  EXPECT_EQ(bodyLog.events, std::vector<std::string>{"enter:Target"});
}

// The aura's radius of 2 encloses the fighter's own sphere from the start. They would form a pair
// if they did not belong to the same body.
TEST_F(TriggerContact, OwnBodyPartsDoNotTouchEachOther) {
  auto& body = Ball("Fighter", {0, 0, 0});
  auto& sensor = engine::GameObject::Create("Aura", &body.transform()).AddComponent<engine::SphereCollider>();
  sensor.radius = 2.f;
  sensor.isTrigger = true;
  auto& log = sensor.gameObject().AddComponent<ContactLog>();
  Step(3);
  EXPECT_TRUE(log.events.empty());
}

}  // namespace physicstest
