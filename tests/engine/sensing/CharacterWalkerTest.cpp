// The walker: speed, direction, stopping, camera-relative steering, walls and the keyboard.
#include "SensingFixture.h"
#include "engine/input/Input.h"
#include "engine/sensing/KeyboardInput.h"

namespace sensingtest {

using engine::Vec3;

// The fixture has the same name as the component it tests, which is why the component is written
// with its namespace throughout. The floor's top lies at y = 0: centre -0.5, height 1.
struct CharacterWalker : SensingTest {
  CharacterWalker() {
    Wall("Floor", {0, -0.5f, 0}, {100, 1, 100});
    hero = &Character("Hero", {0, 0, 0});
    walker = &hero->AddComponent<engine::CharacterWalker>();
    stick = &hero->AddComponent<FixedInput>();
    walker->mobileInput = stick;
    walker->movementSpeed = 4.f;
    Step(10);  // settle on the floor
  }
  Vec3 Position() const { return hero->transform().position(); }

  engine::GameObject* hero = nullptr;
  engine::CharacterWalker* walker = nullptr;
  FixedInput* stick = nullptr;
};

// Input longer than 1 is capped, shorter input is kept: (1, 1) becomes about (0.707, 0.707), so a
// diagonal is no faster, while 0.5 walks at half speed, 2 units in the second.
TEST_F(CharacterWalker, MovesAtItsSpeedInTheInputDirection) {
  struct Case {
    float h, v;
    Vec3 direction;  // expected, length capped at 1
  };
  const float d = std::sqrt(0.5f);
  const Case cases[] = {{1, 0, {1, 0, 0}}, {0, -1, {0, 0, -1}}, {1, 1, {d, 0, d}}, {0.5f, 0, {0.5f, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "input " << c.h << ", " << c.v);
    stick->horizontal = c.h;
    stick->vertical = c.v;
    // The hero is not put back between cases, so each one measures from where the last ended.
    const Vec3 start = Position();
    Step(50);  // one second
    const Vec3 moved = Position() - start;
    EXPECT_NEAR(moved.x, c.direction.x * 4.f, 0.05f);
    EXPECT_NEAR(moved.z, c.direction.z * 4.f, 0.05f);
    EXPECT_NEAR(moved.y, 0.f, 0.02f);  // stays on the floor
    EXPECT_NEAR(walker->GetMoveDirection().x, c.direction.x, 1e-4f);
    EXPECT_NEAR(walker->GetMoveDirection().z, c.direction.z, 1e-4f);
  }
  EXPECT_TRUE(walker->isGrounded());
}

TEST_F(CharacterWalker, ZeroInputStopsAtOnce) {
  stick->horizontal = 1;
  Step(20);
  stick->horizontal = 0;
  // One step lets the walker take in the zero input; from then on the hero may not drift.
  Step();
  const Vec3 stopped = Position();
  Step(20);
  EXPECT_NEAR(glm::length(Position() - stopped), 0.f, 1e-3f);
  EXPECT_EQ(walker->GetMoveDirection(), Vec3(0.f));
}

// 0.3 and 0.2 are chosen to stay below the cap of 1, so the plain sum shows.
TEST_F(CharacterWalker, BothSourcesAddUpAndAMissingOneCountsZero) {
  auto& keys = hero->AddComponent<FixedInput>();
  walker->keyboardInput = &keys;
  stick->horizontal = 0.3f;
  keys.horizontal = 0.2f;
  Step();
  EXPECT_NEAR(walker->GetMoveDirection().x, 0.5f, 1e-4f);
  walker->mobileInput = nullptr;
  Step();
  EXPECT_NEAR(walker->GetMoveDirection().x, 0.2f, 1e-4f);
}

// A yaw of 90 degrees turns forward from +Z to +X. The pitch of 40 must not shorten the direction,
// hence the expected full length of 1.
TEST_F(CharacterWalker, SteersRelativeToTheCamera) {
  // A camera behind and above, turned to look along +X: "forward" on the stick goes +X.
  auto& camera = At("Camera", {-10, 8, 0});
  camera.transform().SetEulerAngles({40, 90, 0});
  walker->cameraTransform = &camera.transform();
  stick->vertical = 1;
  Step();
  EXPECT_NEAR(walker->GetMoveDirection().x, 1.f, 1e-4f);
  EXPECT_NEAR(walker->GetMoveDirection().z, 0.f, 1e-4f);
  stick->vertical = 0;
  stick->horizontal = 1;  // right of a camera looking along +X is -Z
  Step();
  EXPECT_NEAR(walker->GetMoveDirection().z, -1.f, 1e-4f);
  // Straight down: the camera's up stands for forward.
  camera.transform().SetEulerAngles({90, 90, 0});
  // The sideways input has to be cleared first, or the result would be a diagonal.
  stick->horizontal = 0;
  stick->vertical = 1;
  Step();
  EXPECT_NEAR(walker->GetMoveDirection().x, 1.f, 1e-3f);
}

TEST_F(CharacterWalker, WallStopsIt) {
  Wall("Wall", {3, 1, 0}, {1, 4, 10});  // face at x = 2.5
  stick->horizontal = 1;
  stick->vertical = 0.3f;  // against the wall at an angle: it slides along
  // Three seconds at speed 4 would carry the hero to about x = 11.5 without the wall; it must stay
  // below 2.12. Along the wall it would cover about 3.4 freely, and more than 1 is asked for.
  Step(150);
  EXPECT_LT(Position().x, 2.5f - 0.4f + 0.02f);
  EXPECT_GT(Position().z, 1.f);
}

TEST_F(CharacterWalker, SpeedComesFromTheVirtualHook) {
  // Overrides the speed without touching the movementSpeed field, so covering 8 units in a second
  // proves that the walker asks the virtual method.
  struct Fast : engine::CharacterWalker {
    float GetMovementSpeed() const override { return 8.f; }
  };
  auto& runner = Character("Runner", {0, 0, 10});
  auto& fast = runner.AddComponent<Fast>();
  auto& input = runner.AddComponent<FixedInput>();
  fast.mobileInput = &input;
  input.vertical = 1;
  // These steps let the runner settle and get going before the measured second begins.
  Step(5);
  const float z = runner.transform().position().z;
  Step(50);
  EXPECT_NEAR(runner.transform().position().z - z, 8.f, 0.1f);
}

TEST_F(CharacterWalker, JumpsOnlyFromTheGround) {
  walker->jumpSpeed = 5.f;
  stick->jump = true;
  Step();
  EXPECT_FALSE(walker->isGrounded());
  stick->jump = false;
  float top = 0.f;
  // With the take-off step this is 0.42 s, while the peak comes at 5 / 9.81, about 0.51 s. The
  // hero is still rising, at roughly 1.24, which lies within 0.1 of the full 1.27.
  for (int i = 0; i < 20; ++i) {
    Step();
    top = std::max(top, Position().y - 1.f);
  }
  EXPECT_NEAR(top, 25.f / (2 * 9.81f), 0.1f);  // v² / 2g
  stick->jump = true;                          // in the air: no second jump
  Step();
  // A second jump would set the speed back to 5; without one gravity has left less than 1.
  EXPECT_LT(hero->GetComponent<engine::Rigidbody>()->velocity().y, 5.f - 0.1f);
}

TEST(KeyboardInput, ReadsWasdAndArrows) {
  engine::Runtime rt;
  auto& keys = engine::GameObject::Create("Keys").AddComponent<engine::KeyboardInput>();
  // An event counts only once a new frame has begun, so each press does both. A key stays down
  // until its own release is sent, which is why Up is let go before S is tried.
  auto press = [&](engine::Key key, bool down) {
    using Kind = engine::InputEvent::Kind;
    engine::Input::Push({down ? Kind::KeyDown : Kind::KeyUp, 0, {}, key});
    engine::Input::BeginFrame();
  };
  press(engine::Key::D, true);
  EXPECT_EQ(keys.GetHorizontalMovementInput(), 1.f);
  press(engine::Key::Left, true);  // both ways at once cancel out
  EXPECT_EQ(keys.GetHorizontalMovementInput(), 0.f);
  press(engine::Key::D, false);
  EXPECT_EQ(keys.GetHorizontalMovementInput(), -1.f);
  press(engine::Key::Up, true);
  EXPECT_EQ(keys.GetVerticalMovementInput(), 1.f);
  press(engine::Key::Up, false);
  press(engine::Key::S, true);
  EXPECT_EQ(keys.GetVerticalMovementInput(), -1.f);
  EXPECT_FALSE(keys.IsJumpKeyPressed());
  press(engine::Key::Space, true);
  EXPECT_TRUE(keys.IsJumpKeyPressed());
}

}  // namespace sensingtest
