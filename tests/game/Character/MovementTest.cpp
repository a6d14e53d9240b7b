// The floating joystick, the walker it feeds, and the facing of the model toward its target.
#include "Script/Character/CharacterMovementController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/LookAtTargetModule.h"
#include "Script/Input/CharacterMobileJoystickInput.h"
#include "Script/Manager/GameManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/sensing/DetectionSensor.h"
#include "engine/sensing/KeyboardInput.h"
#include "engine/ui/RectTransform.h"
#include "game/GameFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Vesk::Gameplay::CharacterMobileJoystickInput;

// Queues the event without handling it; the Tick in Touch, Drag and Lift is what delivers it.
void Pointer(engine::InputEvent::Kind kind, Vec2 position) {
  engine::Input::Push({kind, engine::Input::kMouseFinger, position});
}

class JoystickTest : public gametest::GameTest {
 protected:
  JoystickTest() {
    engine::GameObject& base = engine::GameObject::Create("JoystickBase");
    baseRect = &base.AddComponent<engine::RectTransform>();
    knobRect = &engine::GameObject::Create("Knob", &base.transform()).AddComponent<engine::RectTransform>();
    joystick = &engine::GameObject::Create("Joystick").AddComponent<CharacterMobileJoystickInput>();
    joystick->rectTransJoystickParent = baseRect;
    joystick->rectTransAnalog = knobRect;
    // A radius far beyond the drags used in most tests keeps the base where the finger landed, so
    // the offset equals the drag. The test of the following base sets a smaller one.
    joystick->fltMaxRadius = 1000.f;
  }

  void Touch(Vec2 at) {
    Pointer(engine::InputEvent::Kind::PointerDown, at);
    Tick();
  }
  void Drag(Vec2 to) {
    Pointer(engine::InputEvent::Kind::PointerMove, to);
    Tick();
  }
  void Lift(Vec2 at) {
    Pointer(engine::InputEvent::Kind::PointerUp, at);
    Tick();
  }
  bool BaseShown() const { return baseRect->gameObject().activeSelf(); }
  Vec2 Input() const { return {joystick->GetHorizontalMovementInput(), joystick->GetVerticalMovementInput()}; }

  engine::RectTransform* baseRect = nullptr;
  engine::RectTransform* knobRect = nullptr;
  CharacterMobileJoystickInput* joystick = nullptr;
};

TEST_F(JoystickTest, TouchingWhilePlayIsStoppedShowsNothingAndGivesNoInput) {
  // Creates the manager without starting play, unlike Playing in the other tests.
  Manager();
  Touch({300, 300});
  Drag({400, 300});
  EXPECT_FALSE(BaseShown());
  EXPECT_EQ(Input(), Vec2(0.f));
}

TEST_F(JoystickTest, TouchShowsTheBaseUnderTheFinger) {
  Playing();
  Touch({300, 400});
  EXPECT_TRUE(BaseShown());
  EXPECT_EQ(baseRect->screenPosition(), Vec2(300, 400));
  EXPECT_EQ(Input(), Vec2(0.f));
}

TEST_F(JoystickTest, EachAxisHasItsOwnDeadZoneAndScale) {
  Playing();
  struct Case {
    Vec2 drag;
    Vec2 input;
  };
  // On each axis an offset below 10 pixels gives nothing, and from there input is the offset over
  // 50, capped at 1. So 10 gives 0.2, 25 gives 0.5, -30 gives -0.6 and 80 gives 1. The pair (25,
  // -9) shows that one axis can rest in its dead zone while the other steers.
  const Case cases[] = {
      {{9, 0}, {0, 0}},  {{0, -9}, {0, 0}}, {{10, 0}, {0.2f, 0}}, {{25, 0}, {0.5f, 0}},  {{-25, 0}, {-0.5f, 0}},
      {{50, 0}, {1, 0}}, {{80, 0}, {1, 0}}, {{0, 60}, {0, 1}},    {{25, -9}, {0.5f, 0}}, {{-60, -30}, {-1, -0.6f}},
  };
  for (const Case& c : cases) {
    Touch({500, 500});
    Drag(Vec2(500, 500) + c.drag);
    EXPECT_NEAR(Input().x, c.input.x, 1e-5f) << "drag " << c.drag.x << ", " << c.drag.y;
    EXPECT_NEAR(Input().y, c.input.y, 1e-5f) << "drag " << c.drag.x << ", " << c.drag.y;
    // Lifting ends the drag, so the next case gets its base placed anew under the finger.
    Lift(Vec2(500, 500) + c.drag);
  }
}

TEST_F(JoystickTest, BaseFollowsAFingerThatGoesPastTheRadius) {
  Playing();
  joystick->fltMaxRadius = 100.f;
  Touch({500, 500});
  // The finger is 150 pixels from the base and the radius is 100, so the base is pulled 50 pixels
  // along, from 500 to 550.
  Drag({650, 500});
  EXPECT_EQ(baseRect->screenPosition(), Vec2(550, 500));
  EXPECT_FLOAT_EQ(Input().x, 1.f);
  Drag({650, 500});
  EXPECT_EQ(knobRect->screenPosition(), Vec2(650, 500)) << "the knob sits under the finger";
  // Now 50 pixels from the moved base: inside the radius, so the base stays, and just enough for
  // full input.
  Drag({600, 500});
  EXPECT_EQ(baseRect->screenPosition(), Vec2(550, 500)) << "within the radius the base stays";
  EXPECT_FLOAT_EQ(Input().x, 1.f);
  EXPECT_FLOAT_EQ(Input().y, 0.f);
}

TEST_F(JoystickTest, LiftingTheFingerHidesTheBaseAndStopsInputInTheSameFrame) {
  Playing();
  Touch({500, 500});
  Drag({540, 500});
  // Makes sure that there was input to stop: 40 pixels to the side is past the dead zone.
  ASSERT_GT(Input().x, 0.f);
  Lift({540, 500});
  EXPECT_FALSE(BaseShown());
  EXPECT_EQ(Input(), Vec2(0.f));
}

TEST_F(JoystickTest, StoppingPlayMidDragHidesTheJoystick) {
  Vesk::GameManager& manager = Playing();
  Touch({500, 500});
  Drag({560, 500});
  manager.LoseGame();
  // Another move after the loss, since a finger still on the screen must not bring the joystick
  // back.
  Drag({580, 500});
  EXPECT_FALSE(BaseShown());
  EXPECT_EQ(Input(), Vec2(0.f));
}

TEST_F(JoystickTest, ZeroSpeedRadiusGivesFullInputInsteadOfNaN) {
  Playing();
  // With both radii at zero, scaling by the radius would divide by zero, and a touch without a
  // drag would even be zero over zero.
  joystick->fltMaxSpeedRadius = 0.f;
  joystick->fltMinSpeedRadius = 0.f;
  Touch({500, 500});
  EXPECT_EQ(Input(), Vec2(0.f));
  // With no radius to grow over, an offset of any size is full input, and just its sign remains:
  // -20 gives -1 and 30 gives 1.
  Drag({480, 530});
  EXPECT_EQ(Input(), Vec2(-1.f, 1.f));
}

TEST_F(JoystickTest, WalkerMovesAtTheFightersSpeedAndStopsWhenTheFingerLifts) {
  Playing();
  engine::GameObject& player = engine::GameObject::Create("Player");
  auto& status = player.AddComponent<Vesk::Gameplay::CharacterStatusModule>();
  status.fltHealth = 10.f;
  status.fltMoveSpeed = 3.f;
  player.AddComponent<engine::SphereCollider>().radius = 0.5f;
  // There is no floor in this scene, so with gravity on the body would fall.
  player.AddComponent<engine::Rigidbody>().useGravity = false;
  auto& walker = player.AddComponent<Vesk::Gameplay::CharacterMovementController>();
  walker.mobileInput = joystick;
  Touch({500, 500});
  // 100 pixels is twice what full input needs, so the walker should go at its full speed of 3
  // units a second.
  Drag({600, 500});
  Vec3 start = player.transform().position();
  TickSeconds(1.f);
  EXPECT_NEAR(player.transform().position().x - start.x, 3.f, 0.25f);
  status.fltMoveSpeed = 6.f;  // an upgrade counts from the next step
  start = player.transform().position();
  TickSeconds(1.f);
  EXPECT_NEAR(player.transform().position().x - start.x, 6.f, 0.4f);
  Lift({600, 500});
  // One more frame for the walker to read the released joystick.
  Tick();
  EXPECT_EQ(walker.GetMoveDirection(), Vec3(0.f));
}

TEST_F(JoystickTest, KeysMoveNobodyWhilePlayIsStoppedOrTheCharacterIsDead) {
  Vesk::GameManager& manager = Manager();
  engine::GameObject& player = engine::GameObject::Create("Player");
  auto& status = player.AddComponent<Vesk::Gameplay::CharacterStatusModule>();
  status.fltHealth = 10.f;
  status.fltMoveSpeed = 3.f;
  player.AddComponent<engine::SphereCollider>().radius = 0.5f;
  player.AddComponent<engine::Rigidbody>().useGravity = false;
  auto& keys = player.AddComponent<engine::KeyboardInput>();
  auto& walker = player.AddComponent<Vesk::Gameplay::CharacterMovementController>();
  walker.mobileInput = joystick;
  walker.keyboardInput = &keys;
  // The key goes down once and is never released, so it is held through all three measurements.
  // Any standstill must come from the state of the game or the character.
  engine::Input::Push({engine::InputEvent::Kind::KeyDown, 0, {}, engine::Key::D});
  const auto moved = [&] {
    const Vec3 start = player.transform().position();
    // Half a second at speed 3 covers about 1.5 units, comfortably over the 1 asked for while
    // playing.
    TickSeconds(0.5f);
    return player.transform().position().x - start.x;
  };
  EXPECT_NEAR(moved(), 0.f, 1e-3f) << "before the start";
  manager.StartPlay();
  EXPECT_GT(moved(), 1.f) << "while playing";
  status.isDead = true;
  // The looser tolerance leaves room for the body to come to rest after running.
  EXPECT_NEAR(moved(), 0.f, 0.05f) << "dead";
}

// The module sits on the player but turns the model, a child object, so the tests read their yaw
// from the model. The sensor is a child too and supplies the targets.
class FacingTest : public gametest::GameTest {
 protected:
  FacingTest() {
    engine::GameObject& player = engine::GameObject::Create("Player");
    status = &player.AddComponent<Vesk::Gameplay::CharacterStatusModule>();
    status->fltHealth = 10.f;
    status->fltMoveSpeed = 5.f;
    player.AddComponent<engine::Rigidbody>().useGravity = false;
    model = &engine::GameObject::Create("Model", &player.transform());
    sensor = &engine::GameObject::Create("Sensor", &player.transform()).AddComponent<engine::DetectionSensor>();
    // Enemies placed 2 or 3 units away are within this range, and one moved 20 units off is not.
    sensor->radius = 5.f;
    look = &player.AddComponent<Vesk::Gameplay::LookAtTargetModule>();
    look->goModel = model;
    look->sensor = sensor;
    look->rotEulerDefault = Vec3(0, 90, 0);
  }

  engine::GameObject& Enemy(const char* name, Vec3 at) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.transform().SetPosition(at);
    go.AddComponent<engine::SphereCollider>().radius = 0.5f;
    return go;
  }
  // Yaw 0 faces +z, 90 faces +x, 180 faces -z and 270 faces -x.
  float Yaw() const { return model->transform().eulerAngles().y; }

  Vesk::Gameplay::CharacterStatusModule* status = nullptr;
  engine::GameObject* model = nullptr;
  engine::DetectionSensor* sensor = nullptr;
  Vesk::Gameplay::LookAtTargetModule* look = nullptr;
};

TEST_F(FacingTest, TurnsTowardTheNearestTargetAndBackToTheDefaultWithoutOne) {
  Playing();
  // Speed 5 turns at most 500 degrees a second.
  TickSeconds(0.5f);
  EXPECT_NEAR(Yaw(), 90.f, 0.5f) << "no target: the default facing";
  engine::GameObject& enemy = Enemy("Enemy", {0, 0, -3});
  // Three frames are enough to notice the enemy and begin the quarter turn, but not to finish it.
  Tick(3);
  ASSERT_EQ(look->goTarget.get(), &enemy);
  EXPECT_GT(Yaw(), 90.f);
  EXPECT_LT(Yaw(), 180.f) << "a turn takes its time";
  TickSeconds(0.5f);
  EXPECT_NEAR(Yaw(), 180.f, 0.5f);
  // The target vanishes while it is being faced, so the module must let go of it and not keep a
  // dead reference.
  engine::Destroy(enemy);
  TickSeconds(0.5f);
  EXPECT_NEAR(Yaw(), 90.f, 0.5f);
}

TEST_F(FacingTest, AChosenTargetIsHeldForOneSecondAfterItLeavesTheSensor) {
  Playing();
  engine::GameObject& first = Enemy("First", {3, 0, 0});
  Tick(3);
  ASSERT_EQ(look->goTarget.get(), &first);
  // The second enemy stands in range while the first is about to leave, so the module has a reason
  // to switch and must still hold on.
  engine::GameObject& second = Enemy("Second", {0, 0, 2});
  first.transform().SetPosition({0, 0, -20});  // out of range, behind
  TickSeconds(0.8f);
  EXPECT_EQ(look->goTarget.get(), &first) << "held although the sensor no longer sees it";
  EXPECT_NEAR(Yaw(), 180.f, 0.5f) << "and still faced where it went";
  // Together with the 0.8 seconds before, this makes 1.1, just past the one second of holding.
  TickSeconds(0.3f);
  EXPECT_EQ(look->goTarget.get(), &second);
  // From 180 to 0 is half a turn, about 0.36 seconds at 500 degrees a second, so 0.6 is enough to
  // complete it.
  TickSeconds(0.6f);
  EXPECT_NEAR(Yaw(), 0.f, 0.5f);
}

TEST_F(FacingTest, SlowCharactersTurnSlowly) {
  Playing();
  status->fltMoveSpeed = 0.006f;  // 0.01 radians per frame
  Tick();
  float before = Yaw();
  // Facing this enemy means yaw 270, a turn far larger than the five degrees allowed below.
  Enemy("Enemy", {-3, 0, 0});
  Tick(2);
  EXPECT_GT(std::abs(Yaw() - before), 0.f);
  EXPECT_LT(std::abs(Yaw() - before), 5.f);
}

TEST_F(FacingTest, PausedStoppedOrDeadModulesDoNotTurn) {
  Vesk::GameManager& manager = Playing();
  Tick();
  float start = Yaw();
  Enemy("Enemy", {0, 0, -3});
  look->isPause = true;
  Tick(3);
  EXPECT_FLOAT_EQ(Yaw(), start);
  // The pause is lifted and play stopped with no Tick in between, so the module never gets a frame
  // in which it may turn.
  look->isPause = false;
  manager.LoseGame();
  Tick(3);
  EXPECT_FLOAT_EQ(Yaw(), start);
}

TEST_F(FacingTest, ForceLookAtTargetSnapsToTheMarkerKeepingOnlyTheYaw) {
  Manager();  // works without play, for enemy skills
  engine::GameObject& marker = engine::GameObject::Create("Marker");
  // The marker stands 3 units higher than the player, so looking straight at it would tilt the
  // model. Pitch and roll must stay zero, and the yaw toward -x is 270.
  marker.transform().SetPosition({-4, 3, 0});
  // No Tick follows, so both the target and the new facing must be in place when the call returns.
  look->ForceLookAtTarget(&marker.transform());
  EXPECT_EQ(look->goTarget.get(), &marker);
  EXPECT_NEAR(Yaw(), 270.f, 0.5f);
  EXPECT_NEAR(model->transform().eulerAngles().x, 0.f, 0.01f);
  EXPECT_NEAR(model->transform().eulerAngles().z, 0.f, 0.01f);
}

}  // namespace
