// The Arena played as a person would: the scene from the build list, a tap on the start control
// through the event system, the keyboard or the floating joystick to walk, and the fighter
// punching the nearest dummy on its own. The checks find the actors by their components, not by
// object names, so the scene's layout may change without touching them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "AllTypes.h"
#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterMovementController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Combo.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Input/CharacterMobileJoystickInput.h"
#include "Script/Manager/GameManager.h"
#include "Script/UI/MiniHealthBarController.h"
#include "Script/UI/PanelCombo.h"
#include "Script/UI/UIController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Layers.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/fx/DamageNumberSpawner.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace {

using engine::InputEvent;
using engine::Key;
using engine::Vec2;
using engine::Vec3;
using Vesk::GameManager;
using Vesk::Gameplay::CharacterController;
using Vesk::Gameplay::CharacterMobileJoystickInput;
using Vesk::Gameplay::CharacterMovementController;
using Vesk::Gameplay::Combo;
using Vesk::Gameplay::EnemyController;
using Vesk::UI::PanelCombo;
using Vesk::UI::UIController;

// Every tick advances the game by this one step, so frame counts convert straight to game time:
// 300 frames are five seconds.
constexpr float kFrame = 1.f / 60.f;
// Has to stay the inverse of kFrame, or TickSeconds and FightUntil would run for the wrong length
// of game time.
constexpr int kFramesPerSecond = 60;
// Tied to the Arena scene: adding or removing a tagged dummy there means changing this count too.
constexpr int kDummiesInTheArena = 12;
constexpr float kPunchReach = 1.1f;  // world units: the bot stops walking this close to a dummy

// Drops the height so that distances are measured along the ground: an offset of (3, 4, 0) counts
// as 3 away, not 5.
Vec3 Flat(Vec3 v) {
  v.y = 0.f;
  return v;
}

// GoogleTest builds a new fixture for each test, so each one plays a freshly loaded Arena. The
// constructor loads the scene and SetUp checks it. The helpers then queue input events and tick
// the runtime so the game can act on them, and read the outcome back through the game's own
// singletons.
class ArenaPlay : public ::testing::Test {
 protected:
  // The order matters: types are registered, the settings store opened, the random seed fixed and
  // the log subscribed before the scene loads, so that the load already runs with all four in
  // place.
  ArenaPlay() {
    engine::Log::SetEcho(false);
    rumble::RegisterAllTypes(engine::TypeRegistry::Get());
    engine::SettingsStore::OpenMemory();
    engine::Random::Seed(11);
    // The callback writes to errors_ through this, so the subscription must not outlive the
    // fixture.
    logSubscription_ =
        engine::Log::Subscribe([this](const std::string& line, const std::string&, engine::LogType type) {
          if (type == engine::LogType::Error || type == engine::LogType::Exception) errors_.push_back(line);
        });
    // The result is only stored here because a fatal GoogleTest assertion cannot be used in a
    // constructor; SetUp asserts on it.
    loadError_ = rt_.sceneManager().LoadNow("Arena");
  }
  // Members are destroyed after this body, errors_ before rt_. Unsubscribing here keeps an error
  // logged while the runtime shuts down from reaching a vector that is already gone.
  ~ArenaPlay() override {
    engine::Log::Unsubscribe(logSubscription_);
    engine::SettingsStore::Close();
    engine::Log::SetEcho(true);
  }

  // A fatal failure here skips the test body, which is why the helpers below may dereference these
  // singletons without checking them.
  void SetUp() override {
    ASSERT_EQ(loadError_, "");
    ASSERT_TRUE(GameManager::instance);
    ASSERT_TRUE(CharacterController::instance);
    ASSERT_TRUE(Combo::instance);
    ASSERT_TRUE(UIController::instance);
    ASSERT_TRUE(engine::EventSystem::current());
  }

  void Tick(int frames = 1) { rt_.TickFrames(frames, kFrame); }
  // Rounds up to whole frames: 0.5 s gives 30 frames, and 0.51 s gives 31.
  void TickSeconds(float seconds) { Tick(static_cast<int>(std::ceil(seconds * kFramesPerSecond))); }
  // Every error line logged since the scene began to load, one per line.
  std::string Errors() const {
    // Empty when nothing went wrong. Tests compare the text with "" so that a failure prints the
    // logged lines themselves.
    std::string all;
    for (const std::string& line : errors_) all += line + "\n";
    return all;
  }

  // What the attack driver is doing and how far the nearest standing dummy is, for failure messages.
  std::string AttackState() {
    auto* driver = Player().GetComponentInChildren<Vesk::Gameplay::AttackCheckerModule>(true);
    EnemyController* nearest = NearestStandingDummy();
    std::string state = "attack count-down " + std::to_string(driver->fltAttackCountDown) + " s";
    if (driver->animator) state += ", state " + driver->animator->GetCurrentStateName();
    // Once no dummy is left standing there is no distance to report, so this part is left out.
    if (nearest)
      state += ", nearest dummy " +
               std::to_string(glm::length(Flat(nearest->transform().position() - PlayerPosition()))) + " away";
    return state;
  }

  // --- the player's hands
  void Pointer(InputEvent::Kind kind, Vec2 at) { engine::Input::Push({kind, engine::Input::kMouseFinger, at}); }
  // Press and release go into separate frames, so the press is handled before the release arrives.
  void Tap(Vec2 at) {
    Pointer(InputEvent::Kind::PointerDown, at);
    Tick();
    Pointer(InputEvent::Kind::PointerUp, at);
    Tick();
  }
  // One event is enough for a held key: it counts as down over the following frames until KeyUp is
  // pushed.
  void KeyDown(Key key) { engine::Input::Push({InputEvent::Kind::KeyDown, 0, {}, key}); }
  void KeyUp(Key key) { engine::Input::Push({InputEvent::Kind::KeyUp, 0, {}, key}); }

  engine::GameObject& StartControl() { return UIController::instance->eventStartGame->gameObject(); }
  Vec2 StartControlOnScreen() { return StartControl().GetComponent<engine::RectTransform>()->screenRect().center(); }
  // Taps the start control where it is drawn; the event system routes the tap to it.
  void TapToStart() {
    // One frame runs before the control's rectangle is read. The point is then fixed for both
    // press and release, even if the control moves in between.
    Tick();
    Tap(StartControlOnScreen());
  }

  // --- what the player sees
  CharacterController& Player() { return *CharacterController::instance; }
  Vesk::Gameplay::CharacterStatusModule& PlayerStatus() { return *Player().status; }
  Vec3 PlayerPosition() { return Player().transform().position(); }
  bool Playing() { return GameManager::instance->isGamePlay; }
  int ComboCount() { return Combo::instance->intCurrentCombo; }
  PanelCombo& Panel() { return *UIController::instance->getPanelCombo(); }
  engine::DamageNumberSpawner* HudNumbers() { return UIController::instance->damageNumber.get(); }
  CharacterMobileJoystickInput& Joystick() {
    return *Player().GetComponent<CharacterMovementController>()->mobileInput;
  }

  // Searches the scene afresh on every call and skips tagged objects that have no EnemyController.
  // Dead dummies are not filtered out, so callers check status->isDead themselves.
  std::vector<EnemyController*> Dummies() {
    std::vector<EnemyController*> out;
    for (engine::GameObject* go : engine::FindGameObjectsWithTag("Enemy"))
      if (auto* enemy = go->GetComponent<EnemyController>()) out.push_back(enemy);
    return out;
  }
  int DeadDummies() {
    int dead = 0;
    for (EnemyController* d : Dummies()) dead += d->status->isDead ? 1 : 0;
    return dead;
  }
  // Null once every dummy is dead, so callers must check. At equal distances the first one found
  // wins.
  EnemyController* NearestStandingDummy() {
    EnemyController* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (EnemyController* d : Dummies()) {
      if (d->status->isDead) continue;
      float distance = glm::length(Flat(d->transform().position() - PlayerPosition()));
      if (distance < bestDistance) bestDistance = distance, best = d;
    }
    return best;
  }

  // Holds the WASD keys that walk toward the nearest standing dummy, as a player would, for one
  // frame, and lets go of them within punching reach. The camera looks along +z, so W walks +z
  // and D walks +x.
  void SteerTowardNearestDummy() {
    // Stays empty when no dummy stands or the nearest is within reach, and HoldOnly then lets go
    // of everything.
    std::set<Key> wanted;
    if (EnemyController* target = NearestStandingDummy()) {
      Vec3 to = Flat(target->transform().position() - PlayerPosition());
      float distance = glm::length(to);
      if (distance > kPunchReach) {
        // A key is held when its axis makes up more than 0.38 of the distance, which allows
        // diagonals. An offset of x 3, z 4 is 5 away with a threshold of 1.9, so W and D are both
        // held; x 1, z 5 holds W alone. The larger axis is always at least 0.7 of the distance, so
        // some key is always chosen.
        if (to.z > 0.38f * distance) wanted.insert(Key::W);
        if (to.z < -0.38f * distance) wanted.insert(Key::S);
        if (to.x > 0.38f * distance) wanted.insert(Key::D);
        if (to.x < -0.38f * distance) wanted.insert(Key::A);
      }
    }
    HoldOnly(wanted);
    Tick();
  }
  // Pushes only the difference from the last call: going from {W} to {W, D} sends a single press
  // of D. Keys pressed directly through KeyDown are not recorded in held_, so this will not
  // release them.
  void HoldOnly(const std::set<Key>& wanted) {
    for (Key k : held_)
      if (!wanted.count(k)) KeyUp(k);
    for (Key k : wanted)
      if (!held_.count(k)) KeyDown(k);
    held_ = wanted;
  }
  // FightUntil returns with the last steering keys still down, so a test that needs the fighter to
  // stand still calls this first.
  void ReleaseKeys() { HoldOnly({}); }
  // Fights until `done` holds or the time runs out; true when it held.
  bool FightUntil(const std::function<bool()>& done, float seconds) {
    // The condition is checked before each frame, so one that already holds costs no time. With 10
    // s that is up to 600 frames.
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
      if (done()) return true;
      SteerTowardNearestDummy();
    }
    // Catches a condition that only became true in the very last frame.
    return done();
  }

  engine::Runtime rt_;
  std::uint64_t logSubscription_ = 0;
  std::vector<std::string> errors_;
  std::string loadError_;
  // The keys HoldOnly left pressed on its last call.
  std::set<Key> held_;
};

TEST_F(ArenaPlay, WaitsForTheTapWithoutAnErrorOverThreeHundredFrames) {
  Vec3 start = PlayerPosition();
  Tick(300);
  EXPECT_EQ(Errors(), "");
  EXPECT_FALSE(Playing());
  EXPECT_TRUE(StartControl().activeInHierarchy());
  // The control itself has to be the topmost hit; anything drawn over it that takes the raycast
  // would fail here and block the tap.
  EXPECT_EQ(engine::EventSystem::current()->RaycastTop(StartControlOnScreen()), &StartControl());
  EXPECT_LT(glm::length(PlayerPosition() - start), 0.05f) << "the player moved before the start";
  ASSERT_EQ(Dummies().size(), static_cast<std::size_t>(kDummiesInTheArena));
  for (EnemyController* d : Dummies()) {
    EXPECT_TRUE(d->isInit) << d->gameObject().name() << " was not woken by its room";
    EXPECT_FALSE(d->status->isDead);
    // Waking up must leave each dummy at full health, since later tests take any health below
    // fltHealth as a landed punch.
    EXPECT_FLOAT_EQ(d->status->CurrentHealth(), d->status->fltHealth);
  }
  EXPECT_EQ(ComboCount(), 0);
  EXPECT_GT(PlayerStatus().CurrentHealth(), 0.f);
}

TEST_F(ArenaPlay, TappingTheStartControlStartsPlayAndClearsTheWay) {
  TapToStart();
  EXPECT_TRUE(Playing());
  EXPECT_TRUE(Player().canAttack);
  // The control is out of the way: a tap at the same place no longer reaches it.
  Tick(30);
  engine::GameObject* top = engine::EventSystem::current()->RaycastTop(StartControlOnScreen());
  // A hit on a part inside the control would still count as reaching it, hence the check on
  // ancestry and not just on the object.
  EXPECT_TRUE(top == nullptr || !top->transform().IsChildOf(StartControl().transform()));
  TickSeconds(2.f);
  EXPECT_EQ(Errors(), "");
}

TEST_F(ArenaPlay, HoldingWWalksForwardAndLettingGoStops) {
  TapToStart();
  auto* body = Player().GetComponentInChildren<engine::Animator>(true);
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->GetBool("Moving"));
  Vec3 start = PlayerPosition();
  KeyDown(Key::W);
  TickSeconds(0.5f);
  Vec3 walked = PlayerPosition() - start;
  // At least 1.5 units in half a second, an average of 3 units per second along +z.
  EXPECT_GT(walked.z, 1.5f);
  EXPECT_LT(std::fabs(walked.x), 0.3f);
  EXPECT_TRUE(body->GetBool("Moving")) << "the walk animation, and its footsteps, run while walking";
  KeyUp(Key::W);
  // A few frames let the release take effect before the resting position is recorded; the
  // following half second is measured from there.
  Tick(3);
  Vec3 stopped = PlayerPosition();
  TickSeconds(0.5f);
  EXPECT_LT(glm::length(Flat(PlayerPosition() - stopped)), 0.1f);
  EXPECT_FALSE(body->GetBool("Moving"));
  EXPECT_FALSE(body->IsInState("Run"));
}

TEST_F(ArenaPlay, TheFloatingJoystickAppearsUnderTheFingerSteersAndHides) {
  TapToStart();
  CharacterMobileJoystickInput& stick = Joystick();
  ASSERT_TRUE(stick.rectTransJoystickParent);
  engine::GameObject& base = stick.rectTransJoystickParent->gameObject();
  EXPECT_FALSE(base.activeInHierarchy());

  const Vec2 touch{300.f, 500.f};
  Pointer(InputEvent::Kind::PointerDown, touch);
  Tick();
  EXPECT_TRUE(base.activeInHierarchy());
  // The base has to open where the finger landed, to within two screen units, and not at a fixed
  // place.
  EXPECT_LT(glm::length(stick.rectTransJoystickParent->screenPosition() - touch), 2.f);

  Vec3 start = PlayerPosition();
  Pointer(InputEvent::Kind::PointerMove, touch + Vec2(200.f, 0.f));  // a drag to the right
  TickSeconds(0.5f);
  // A drag of 200 is expected to reach full deflection. The height did not change, so the vertical
  // input must be exactly zero.
  EXPECT_FLOAT_EQ(stick.GetHorizontalMovementInput(), 1.f);
  EXPECT_FLOAT_EQ(stick.GetVerticalMovementInput(), 0.f);
  Vec3 walked = PlayerPosition() - start;
  EXPECT_GT(walked.x, 1.5f);
  EXPECT_LT(std::fabs(walked.z), 0.3f);

  Pointer(InputEvent::Kind::PointerUp, touch + Vec2(200.f, 0.f));
  Tick(2);
  EXPECT_FALSE(base.activeInHierarchy());
  Vec3 lifted = PlayerPosition();
  TickSeconds(0.5f);
  EXPECT_LT(glm::length(Flat(PlayerPosition() - lifted)), 0.1f);
}

TEST_F(ArenaPlay, ADragHeldThroughAFocusChangeSteersAgainOnceItMoves) {
  TapToStart();
  CharacterMobileJoystickInput& stick = Joystick();
  const Vec2 touch{300.f, 500.f};
  Pointer(InputEvent::Kind::PointerDown, touch);
  Tick();
  Pointer(InputEvent::Kind::PointerMove, touch + Vec2(200.f, 0.f));
  TickSeconds(0.2f);
  // Fatal because the rest means nothing unless the drag was steering before the focus went.
  ASSERT_FLOAT_EQ(stick.GetHorizontalMovementInput(), 1.f);

  engine::Input::Push({InputEvent::Kind::FocusLost});
  Tick(3);
  engine::Input::Push({InputEvent::Kind::FocusGained});
  Tick(3);
  // The finger never lifted; its next move takes the stick up again.
  Vec3 start = PlayerPosition();
  Pointer(InputEvent::Kind::PointerMove, touch + Vec2(200.f, 2.f));
  Tick();
  // The stick may be anchored anew by the first move. This one goes 200 further right at the same
  // height, so it reads as a pure push to the right from there.
  Pointer(InputEvent::Kind::PointerMove, touch + Vec2(400.f, 2.f));
  TickSeconds(0.5f);
  EXPECT_FLOAT_EQ(stick.GetHorizontalMovementInput(), 1.f);
  EXPECT_GT(PlayerPosition().x - start.x, 1.f) << "the drag no longer steers after the focus came back";
  EXPECT_EQ(Errors(), "");
}

TEST_F(ArenaPlay, WalkingUpToADummyLandsHitsThatShowNumbersAndDrainItsBar) {
  TapToStart();
  EnemyController* hit = nullptr;
  // Also remembers the hurt dummy in hit, so that its bar can be examined after the fight; with
  // several hurt, the last in the list is kept.
  auto someDummyHurt = [&] {
    for (EnemyController* d : Dummies())
      if (d->status->CurrentHealth() < d->status->fltHealth) hit = d;
    return hit != nullptr;
  };
  ASSERT_TRUE(FightUntil(someDummyHurt, 10.f)) << "no punch landed in ten seconds";
  EXPECT_GE(ComboCount(), 1);
  engine::DamageNumberSpawner* numbers = HudNumbers();
  ASSERT_TRUE(numbers) << "the HUD has no damage numbers";
  ASSERT_GE(numbers->liveCount(), 1) << "the hit showed no damage number";
  // The number rises: a moment later it stands higher.
  float bornAt = numbers->liveNumbers()[0].position.y;
  // A sixth of a second: long enough to see the number rise, yet it must still be alive to be read
  // again.
  Tick(10);
  ASSERT_GE(numbers->liveCount(), 1);
  EXPECT_GT(numbers->liveNumbers()[0].position.y, bornAt);

  // The bar of the dummy being fought is shown and drains at once; its flash lags behind.
  auto* bar = dynamic_cast<Vesk::Gameplay::MiniHealthBarController*>(hit->hud.get());
  ASSERT_TRUE(bar);
  ASSERT_TRUE(bar->sliderHealth);
  EXPECT_TRUE(bar->sliderHealth->gameObject().activeInHierarchy());
  // Read after the ten extra frames, because another punch may have landed in them; bar and health
  // are compared at the same moment.
  float ratio = hit->status->CurrentHealth() / hit->status->fltHealth;
  EXPECT_NEAR(bar->sliderHealth->value(), ratio, 1e-4f);
  if (bar->healthFlash) {
    // With 80 of 100 health left the bar stands at 0.8, and the flash must still be above 0.81.
    EXPECT_GT(bar->healthFlash->fillAmount(), ratio + 0.01f);
  }
  EXPECT_EQ(Errors(), "");
}

TEST_F(ArenaPlay, RestingDummiesSleepAndAPunchWakesAndHurtsThem) {
  TapToStart();
  TickSeconds(4.f);
  // Chosen once, before the fight, so the body seen asleep is the same one that must be hurt and
  // awake later.
  EnemyController* first = NearestStandingDummy();
  ASSERT_TRUE(first);
  auto* body = first->GetComponent<engine::Rigidbody>();
  ASSERT_TRUE(body);
  EXPECT_TRUE(body->IsSleeping()) << "a dummy nobody touched for four seconds is still awake";
  EXPECT_FALSE(Player().GetComponent<engine::Rigidbody>()->IsSleeping()) << "the player fell asleep";
  ASSERT_TRUE(FightUntil([&] { return first->status->CurrentHealth() < first->status->fltHealth; }, 10.f))
      << "the sleeping dummy took no damage; " << AttackState();
  Tick();
  EXPECT_FALSE(body->IsSleeping()) << "the punched dummy sleeps on";
  EXPECT_EQ(Errors(), "");
}

TEST_F(ArenaPlay, PunchesChainIntoACombo) {
  TapToStart();
  // Waits on the best combo because the current count can fall back to zero between two checks.
  ASSERT_TRUE(FightUntil([&] { return Combo::instance->intBestCombo >= 6; }, 30.f))
      << "best combo " << Combo::instance->intBestCombo;
  EXPECT_TRUE(Panel().isShown());
  EXPECT_GE(Panel().currentComboRank, 1) << "six hits did not climb a rank";
  EXPECT_EQ(Errors(), "");
}

TEST_F(ArenaPlay, ADummyThatDiesIsThrownOff) {
  TapToStart();
  ASSERT_TRUE(FightUntil([&] { return DeadDummies() > 0; }, 30.f)) << "no dummy died in thirty seconds";
  EnemyController* dead = nullptr;
  for (EnemyController* d : Dummies())
    if (d->status->isDead) dead = d;
  // Taken just after the death was noticed, so only the flight from here on counts toward the
  // distance below.
  Vec3 fellAt = dead->transform().position();
  EXPECT_EQ(dead->gameObject().layer(), engine::Layers::NameToLayer("Dead"));
  ReleaseKeys();
  TickSeconds(0.5f);
  EXPECT_GT(glm::length(dead->transform().position() - fellAt), 1.f) << "the body was not thrown";
  // This is the controller's own flag, separate from status->isDead, which ended the fight above.
  EXPECT_TRUE(dead->isDead) << "the death was not reported";
  EXPECT_EQ(Errors(), "");
}

TEST_F(ArenaPlay, ACriticalKillThrowsTheDummyAtTheCameraButNoNearerThanTheFighter) {
  TapToStart();
  PlayerStatus().fltCriticalChance = 100.f;  // every hit is critical
  ASSERT_TRUE(FightUntil([&] { return DeadDummies() > 0; }, 30.f));
  EnemyController* dead = nullptr;
  for (EnemyController* d : Dummies())
    if (d->status->isDead) dead = d;
  ASSERT_TRUE(engine::Camera::main());
  const engine::Transform& camera = engine::Camera::main()->transform();
  auto fromCamera = [&](const engine::Transform& t) { return glm::length(t.position() - camera.position()); };
  const float atDeath = fromCamera(dead->transform());
  float nearest = atDeath, closestGap = 1e30f;
  // Checks each frame for a second and a half, since the body may be nearest the camera in
  // mid-flight and only the end position would miss that.
  for (int frame = 0; frame < 90; ++frame) {
    Tick();
    nearest = std::min(nearest, fromCamera(dead->transform()));
    // Negative when the body is nearer the camera than the fighter: 9.8 against 10 gives -0.2,
    // which still passes, while 9.5 gives -0.5 and fails. The fighter is measured anew each frame
    // because the keys are still held and it may be walking.
    closestGap =
        std::min(closestGap, fromCamera(dead->transform()) - fromCamera(CharacterController::instance->transform()));
  }
  EXPECT_LT(nearest, atDeath - 0.5f) << "the body did not fly at the camera";
  EXPECT_GT(closestGap, -0.3f) << "the body came nearer the camera than the fighter";
}

TEST_F(ArenaPlay, FiveQuietSecondsBreakTheCombo) {
  TapToStart();
  // After the first kill the next dummy is out of reach: standing still is quiet.
  ASSERT_TRUE(FightUntil([&] { return DeadDummies() > 0 && ComboCount() >= 2; }, 30.f));
  ReleaseKeys();
  int count = ComboCount();
  // The two waits straddle the five-second limit: at 4.6 s the combo must still stand, and 0.6 s
  // later, at 5.2 s, it must be gone.
  TickSeconds(4.6f);
  ASSERT_EQ(ComboCount(), count) << "a hit landed while standing still";
  EXPECT_TRUE(Panel().isShown());
  TickSeconds(0.6f);
  EXPECT_EQ(ComboCount(), 0);
  // Gives the panel time to hide after the count has dropped.
  TickSeconds(0.5f);
  EXPECT_FALSE(Panel().isShown());
  EXPECT_EQ(Panel().currentComboRank, 0);
  // Expects that no longer combo was broken earlier in the fight, so the count at the last hit is
  // also the best.
  EXPECT_EQ(Combo::instance->intBestCombo, count) << "the best combo is kept";
}

TEST_F(ArenaPlay, TheTopRankSwitchesToTheComboMusicAndShowsSpeedLines) {
  TapToStart();
  ASSERT_TRUE(UIController::instance->objSpeedLine);
  EXPECT_FALSE(UIController::instance->objSpeedLine->activeInHierarchy());
  ASSERT_TRUE(FightUntil([&] { return Panel().currentComboRank == Panel().topRank(); }, 120.f))
      << "the top rank was not reached; best combo " << Combo::instance->intBestCombo << ", rank "
      << Panel().currentComboRank << ", dummies down " << DeadDummies() << "; " << AttackState();
  // The last entry of comboSetting is taken to be the top rank, so a rank added to the scene
  // belongs before it.
  EXPECT_EQ(Panel().comboSetting.back().name, "SSS");
  engine::AudioSource* music = GameManager::instance->audioBGM.get();
  ASSERT_TRUE(music);
  EXPECT_EQ(music->clip, GameManager::instance->clipSSSCombo);
  EXPECT_TRUE(UIController::instance->objSpeedLine->activeInHierarchy());
  EXPECT_EQ(Errors(), "");
}

TEST_F(ArenaPlay, ThePlayersDeathStopsPlay) {
  TapToStart();
  // A hit first puts a dummy within reach and a combo on the counter; without them the checks that
  // nothing fights on would prove little.
  ASSERT_TRUE(FightUntil([&] { return ComboCount() >= 1; }, 10.f));
  ReleaseKeys();
  PlayerStatus().SetCurrentHealth(0.f);
  Tick();
  EXPECT_TRUE(PlayerStatus().isDead);
  EXPECT_FALSE(Playing());

  // Nothing fights on: the dummy in reach keeps its health, the combo does not grow, and the
  // joystick no longer steers.
  std::vector<float> health;
  // Both snapshots are compared element by element, so they rely on Dummies() listing the same
  // dummies in the same order each time.
  for (EnemyController* d : Dummies()) health.push_back(d->status->CurrentHealth());
  int count = ComboCount();
  Vec3 lying = PlayerPosition();
  const Vec2 touch{300.f, 500.f};
  Pointer(InputEvent::Kind::PointerDown, touch);
  Tick();
  // The finger stays down and dragged for the whole two seconds, a push that would walk a living
  // player.
  Pointer(InputEvent::Kind::PointerMove, touch + Vec2(0.f, 200.f));
  TickSeconds(2.f);
  EXPECT_FALSE(Joystick().rectTransJoystickParent->gameObject().activeInHierarchy());
  std::vector<float> after;
  for (EnemyController* d : Dummies()) after.push_back(d->status->CurrentHealth());
  EXPECT_EQ(after, health);
  // The count may run out in the meantime, so it is allowed to fall but not to rise.
  EXPECT_LE(ComboCount(), count);
  EXPECT_LT(glm::length(Flat(PlayerPosition() - lying)), 0.2f) << "the dead player walked";
  EXPECT_EQ(Errors(), "");
}

}  // namespace
