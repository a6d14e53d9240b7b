// The bot's thumb: what it presses for what the screen shows.
#include <gtest/gtest.h>

#include <memory>

#include "autoplay/AutoplayBot.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace {

using engine::Input;
using engine::Vec2;
using rumble::autoplay::AutoplayBot;
using rumble::autoplay::Outcome;
using rumble::autoplay::Sight;

// Each test gets its own runtime and feeds a hand-built Sight to a bot, then reads what the thumb
// did through Input. No game runs behind it: the fighter, enemies and gems change only when a test
// edits the Sight.
class AutoplayBotTest : public ::testing::Test {
 protected:
  // The input and the screen belong to a runtime: the bot's thumb reaches this one's.
  void SetUp() override {
    // The runtime must exist before the two resets, because they act on the state it holds.
    rt_ = std::make_unique<engine::Runtime>();
    Input::Reset();
    engine::Screen::Reset();
  }
  void TearDown() override { rt_.reset(); }
  std::unique_ptr<engine::Runtime> rt_;
  // One frame: the bot acts on `sight`, then the input applies its events.
  void Frame(AutoplayBot& bot, const Sight& sight) {
    // Act comes before BeginFrame so that a check made after Frame sees the press of that same
    // frame; the other way round it would read the events of the frame before.
    bot.Act(sight);
    Input::BeginFrame();
  }
  static Sight Playing(Vec2 player) {
    // The camera vectors keep their defaults, under which world +x is screen right and world +y is
    // screen up. The steering tests below rely on this when they read a drag's x or y.
    Sight sight;
    sight.hasPlayer = true;
    sight.playing = true;
    sight.player = player;
    sight.health = sight.maxHealth = 100.f;
    return sight;
  }
};

TEST_F(AutoplayBotTest, TapsTheStartControlWhereItShowsAfterAMoment) {
  AutoplayBot bot(7);
  Sight sight;
  sight.startControl = Vec2(540.f, 700.f);
  int pressedAt = -1;
  // The loop stops at the first press, so pressedAt holds that frame. If 120 frames pass without
  // one it stays -1, which also fails the assertion below.
  for (int frame = 0; frame < 120 && pressedAt < 0; ++frame) {
    Frame(bot, sight);
    if (Input::GetMouseButtonDown(0)) pressedAt = frame;
  }
  ASSERT_GE(pressedAt, 10) << "a thumb takes a moment to find the control";
  EXPECT_EQ(Input::mousePosition(), Vec2(540.f, 700.f));
  Frame(bot, sight);
  EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "a tap lifts on the next frame";
}

TEST_F(AutoplayBotTest, DragsTheStickTowardTheNearestEnemyAlongTheCamera) {
  AutoplayBot bot(1);
  Sight sight = Playing({0.f, 0.f});
  // The enemies stand 9 and 5 away, so the nearer one lies along +x and the drag must go right.
  sight.enemies = {{0.f, -9.f}, {5.f, 0.f}};
  Frame(bot, sight);
  ASSERT_TRUE(Input::GetMouseButton(0));
  // The first frame sets the thumb down, and that point is the stick's centre. The push is
  // measured from there, so the anchor is valid only while the thumb stays down.
  const Vec2 anchor = Input::mousePosition();
  Frame(bot, sight);
  const Vec2 drag = Input::mousePosition() - anchor;
  EXPECT_NEAR(drag.x, AutoplayBot::kDragPixels, 0.5f) << "screen right is world +x here";
  EXPECT_NEAR(drag.y, 0.f, 0.5f);

  // A camera turned a quarter to the right: world +x is now screen up.
  sight.cameraForward = {1.f, 0.f};
  // The enemy direction (5, 0) now has 0 along cameraRight and 5 along cameraForward, so the same
  // walk becomes a drag straight up from the same anchor.
  sight.cameraRight = {0.f, -1.f};
  Frame(bot, sight);
  EXPECT_NEAR((Input::mousePosition() - anchor).y, AutoplayBot::kDragPixels, 0.5f);
}

TEST_F(AutoplayBotTest, WalksThroughAGuideRingBeforeTheFight) {
  AutoplayBot bot(1);
  Sight sight = Playing({0.f, 0.f});
  sight.enemies = {{6.f, 0.f}};
  sight.guides = {{0.f, 3.f}};
  Frame(bot, sight);
  const Vec2 anchor = Input::mousePosition();
  Frame(bot, sight);
  EXPECT_GT((Input::mousePosition() - anchor).y, 70.f) << "up to the ring first";
  // The test puts the fighter on the ring by hand. The ring stays listed in the Sight, so the bot
  // itself has to treat it as done before it turns to the enemy.
  sight.player = {0.f, 3.f};
  Frame(bot, sight);
  Frame(bot, sight);
  EXPECT_GT((Input::mousePosition() - anchor).x, 70.f) << "then to the enemy, once the ring was stepped in";
}

TEST_F(AutoplayBotTest, LeavesAnEnemyHidingBehindItsSpikesForAnother) {
  AutoplayBot bot(1);
  Sight sight = Playing({0.f, 0.f});
  sight.enemies = {{0.f, 3.f}, {-8.f, 0.f}};
  // The guarded entry repeats the position of the enemy it stands for. That enemy is the nearer
  // one, 3 away against 8, so distance alone would send the bot up instead of left.
  sight.guarded = {{0.f, 3.f}};
  Frame(bot, sight);
  const Vec2 anchor = Input::mousePosition();
  Frame(bot, sight);
  EXPECT_LT((Input::mousePosition() - anchor).x, -70.f) << "to the enemy that can be punched";
}

TEST_F(AutoplayBotTest, WalksIntoAPatchThatFollowsItsEnemyOnlyAfterBeingKeptOutAWhile) {
  // The enemy 3 m ahead holds an attack whose patch (3.4 m across) stands around it.
  auto framesUntilItWalksIn = [&](bool patchFollowsEnemy) {
    // Each call builds a new bot, so the waiting done in one case cannot shorten the other.
    AutoplayBot bot(1);
    Sight sight = Playing({0.f, 0.f});
    sight.enemies = {{0.f, 3.f}};
    rumble::autoplay::GroundPatch patch;
    patch.center = {0.f, 3.f};
    // With half axes of 1.7 around a centre 3 m ahead, the near edge is 1.3 m from the fighter. He
    // starts outside and entering is the bot's own choice.
    patch.halfU = {1.7f, 0.f};
    patch.halfV = {0.f, 1.7f};
    patch.danger = 6.f;
    patch.urgent = true;
    // The owner is given as the enemy's position. Left unset, the patch belongs to nobody and the
    // bot must keep out for the whole run.
    if (patchFollowsEnemy) patch.owner = Vec2(0.f, 3.f);
    sight.hazards = {patch};
    Frame(bot, sight);
    const Vec2 anchor = Input::mousePosition();
    for (int frame = 1; frame < 400; ++frame) {
      Frame(bot, sight);
      // The fighter's position never changes, so a firm upward push is what counts as walking in.
      // The returned frame tells how long the bot held back, and -1 means it did so for all 399
      // frames.
      if ((Input::mousePosition() - anchor).y > 70.f) return frame;
    }
    return -1;
  };
  const int walkedIn = framesUntilItWalksIn(true);
  EXPECT_GT(walkedIn, 60) << "a warning is respected at first";
  EXPECT_GT(walkedIn, 0) << "but not forever when it follows the enemy";
  EXPECT_EQ(framesUntilItWalksIn(false), -1) << "a patch that stays where it is is never walked into";
}

TEST_F(AutoplayBotTest, PaysForAContinueOnlyWhenTheButtonCanBePressed) {
  AutoplayBot paying(3);
  Sight offer;
  offer.continueShown = true;
  offer.continueButton = Vec2(400.f, 800.f);
  offer.gems = 200;
  bool pressed = false;
  // Twice the reading time leaves room for the bot to read the panel first and then tap. The press
  // is gathered over the loop because GetMouseButtonDown holds for a single frame.
  for (int frame = 0; frame < 2 * AutoplayBot::kPanelReadFrames; ++frame) {
    Frame(paying, offer);
    pressed = pressed || (Input::GetMouseButtonDown(0) && Input::mousePosition() == Vec2(400.f, 800.f));
  }
  EXPECT_TRUE(pressed);
  EXPECT_EQ(paying.continuesUsed(), 0) << "a tap the game did not charge for bought nothing";
  // The drop from 200 to 100 gems is what makes the bot count a continue; the tap alone left the
  // count at 0.
  offer.gems = 100;
  Frame(paying, offer);
  EXPECT_EQ(paying.continuesUsed(), 1);
  EXPECT_EQ(paying.outcome(), Outcome::Playing);

  AutoplayBot broke(3);
  Sight noGems;
  // With no continueButton set, the offer cannot be taken, so after the reading time the bot gives
  // up and the outcome is Lost.
  noGems.continueShown = true;
  for (int frame = 0; frame < 2 * AutoplayBot::kPanelReadFrames; ++frame) Frame(broke, noGems);
  EXPECT_EQ(broke.outcome(), Outcome::Lost);
  EXPECT_EQ(broke.continuesUsed(), 0);
}

TEST_F(AutoplayBotTest, ADeathRightAfterARevivalIsAnsweredAsANewOffer) {
  // The revived fighter dies again within the frame: the offer never leaves the screen, only the
  // gem count tells that the first continue was paid.
  AutoplayBot bot(4);
  Sight offer;
  offer.continueShown = true;
  offer.continueButton = Vec2(400.f, 800.f);
  offer.gems = 200;
  int presses = 0;
  // Six reading times cover three offers in a row: the first press takes 200 gems to 100, the
  // second takes 100 to 0 and removes the button, and the third offer finds nothing to press.
  for (int frame = 0; frame < 6 * AutoplayBot::kPanelReadFrames; ++frame) {
    Frame(bot, offer);
    if (Input::GetMouseButtonDown(0)) {
      ++presses;
      offer.gems -= 100;  // the game takes the price
      if (offer.gems < 100) offer.continueButton.reset();
    }
  }
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(bot.continuesUsed(), 2);
  EXPECT_EQ(bot.outcome(), Outcome::Lost) << "with no gems left the third offer is declined";
}

TEST_F(AutoplayBotTest, APauseFromALostFocusIsResumedAndTheFightGoesOn) {
  AutoplayBot bot(3);
  Sight fight = Playing(Vec2(0.f));
  fight.enemies = {Vec2(0.f, 5.f)};
  // The thumb has to be down on the stick before the pause, since the case under test is a bot
  // that must let go of the stick before it can tap the resume button.
  for (int frame = 0; frame < 30; ++frame) Frame(bot, fight);
  ASSERT_TRUE(Input::GetMouseButton(0)) << "the thumb holds the stick";
  Sight paused = fight;
  paused.playing = false;
  paused.resumeButton = Vec2(540.f, 1230.f);
  bool tapped = false;
  for (int frame = 0; frame < 10 && !tapped; ++frame) {
    Frame(bot, paused);
    tapped = Input::GetMouseButtonDown(0) && Input::mousePosition() == Vec2(540.f, 1230.f);
  }
  EXPECT_TRUE(tapped) << "the bot stood still on the pause panel";
  Frame(bot, fight);
  bool steering = false;
  for (int frame = 0; frame < 30 && !steering; ++frame) {
    Frame(bot, fight);
    // A held button alone could still be the tap on the resume button, so the position must differ
    // from it as well before this counts as steering.
    steering = Input::GetMouseButton(0) && Input::mousePosition() != Vec2(540.f, 1230.f);
  }
  EXPECT_TRUE(steering);
}

TEST_F(AutoplayBotTest, TheResultPanelMeansWon) {
  AutoplayBot bot(1);
  Sight sight;
  sight.resultShown = true;
  Frame(bot, sight);
  EXPECT_EQ(bot.outcome(), Outcome::Won);
}

TEST_F(AutoplayBotTest, PunchesAnAffordableSlotOnlyWhenNothingItLikesIsOffered) {
  auto firstGoal = [&](const Sight& sight) {
    // The reset clears the thumb left by the previous call's bot, so the first frame is a new
    // touch and its position a true anchor.
    Input::Reset();
    AutoplayBot bot(1);
    Frame(bot, sight);
    const Vec2 anchor = Input::mousePosition();
    Frame(bot, sight);
    return Input::mousePosition() - anchor;
  };
  Sight sight = Playing({0.f, 0.f});
  sight.gems = 30;
  sight.pickups = {{"Knockback", {0.f, 5.f}}};
  // The slot costs 20 and lies to the left, while the pickup lies straight up, so the axis of the
  // drag shows which goal was chosen. With 30 gems the slot is affordable, with 10 it is not.
  sight.slots = {{&sight, {-5.f, 0.f}, {-4.f, 0.f}, 20}};
  EXPECT_LT(firstGoal(sight).x, -70.f) << "a poor offer and 20 of 30 gems: to the slot";
  sight.gems = 10;
  EXPECT_GT(firstGoal(sight).y, 70.f) << "too dear: take the pickup";
  sight.gems = 30;
  sight.pickups = {{"PowerUp", {0.f, 5.f}}};
  EXPECT_GT(firstGoal(sight).y, 70.f) << "a liked offer is taken as it is";
}

// A lower value means more wanted. The second argument is the share of health left: at 1 the
// potion ranks behind PowerUp, at 0.3 ahead of it. An unknown name ranks behind Knockback.
TEST(AutoplayBotPreference, HitsHarderFirstAndHealsFirstWhenLow) {
  EXPECT_LT(AutoplayBot::Preference("PowerUp", 1.f), AutoplayBot::Preference("Knockback", 1.f));
  EXPECT_LT(AutoplayBot::Preference("PowerUp", 1.f), AutoplayBot::Preference("HealPotion", 1.f));
  EXPECT_LT(AutoplayBot::Preference("HealPotion", 0.3f), AutoplayBot::Preference("PowerUp", 0.3f));
  EXPECT_GT(AutoplayBot::Preference("SomethingNew", 1.f), AutoplayBot::Preference("Knockback", 1.f));
}

TEST_F(AutoplayBotTest, HeldUpByAWallOnTheWayToTheNextRoomsIdleEnemyItWalksThroughAPickupInstead) {
  // A cleared room: its pickup behind-left, the next room's idle enemy ahead-right past a wall
  // that keeps the fighter where it is.
  AutoplayBot bot(2);
  Sight sight = Playing({0.f, 0.f});
  // The same enemy is in both lists; being in waiting is what marks it as idle.
  sight.enemies = sight.waiting = {{6.f, 6.f}};
  sight.pickups = {{"PowerUp", {-4.f, -2.f}}};
  const Vec2 toPickup = glm::normalize(Vec2(-4.f, -2.f));
  auto atPickup = [&](Vec2 drag) {
    // A dot product above 0.95 allows about 18 degrees off the pickup's direction, and the length
    // check leaves out a stick that is barely pushed.
    return glm::length(drag) > 40.f && glm::dot(glm::normalize(drag), toPickup) > 0.95f;
  };
  // The wall sits at (3, 3), on the straight line from the fighter to the enemy at (6, 6).
  sight.walls = {{{3.f, 3.f}, {2.f, 0.f}, {0.f, 0.3f}, 0.f, false}};
  Frame(bot, sight);
  const Vec2 anchor = Input::mousePosition();
  int turnedAt = -1;
  for (int frame = 1; frame < 900 && turnedAt < 0; ++frame) {
    Frame(bot, sight);
    if (atPickup(Input::mousePosition() - anchor)) turnedAt = frame;
  }
  EXPECT_GT(turnedAt, 500) << "at first it heads for the enemy, as a doorway mostly lies that way";
  EXPECT_GT(turnedAt, 0) << "but it does not stand at the wall for ever";

  // While an enemy of the room still fights, the pickups on view do not count.
  AutoplayBot fighter(2);
  // Emptying waiting while the enemy stays in enemies turns it into one that still fights; the
  // rest of the Sight is unchanged.
  sight.waiting.clear();
  Frame(fighter, sight);
  const Vec2 start = Input::mousePosition();
  bool turned = false;
  // This loop has no early exit, because the bot must leave the pickup alone through all the
  // frames in which the first bot turned to it.
  for (int frame = 1; frame < 900; ++frame) {
    Frame(fighter, sight);
    turned = turned || atPickup(Input::mousePosition() - start);
  }
  EXPECT_FALSE(turned);
}

}  // namespace
