// Traps: the two-phase timing over many cycles, the start delay and its resumption, and a trap
// hit through the damage intake with the trap's fixed power and push.
#include <vector>

#include "Script/Trap/TrapAttackCheckerModule.h"
#include "Script/Trap/TrapTimingModule.h"
#include "game/FighterFixture.h"

namespace {

using namespace gametest;
using Vesk::Gameplay::TrapAttackCheckerModule;
using Vesk::Gameplay::TrapTimingModule;

// Both trap events append their phase number and the game time to one list, so the tests can check
// order and duration without looking inside the module.
class TrapTest : public FighterTest {
 protected:
  TrapTimingModule& Timing(float delay, float p1, float p2) {
    auto& go = engine::GameObject::Create("Spikes");
    // The object stays off while its times are set, so the delay cannot begin with default values.
    // A test switches it on when its own clock should start.
    go.SetActive(false);
    auto& t = go.AddComponent<TrapTimingModule>();
    t.fltDelay = delay;
    t.fltTimerPhase1 = p1;
    t.fltTimerPhase2 = p2;
    t.onTriggerPhase1.AddListener([this] { phases.push_back({1, engine::Time::time()}); });
    t.onTriggerPhase2.AddListener([this] { phases.push_back({2, engine::Time::time()}); });
    return t;
  }
  struct Mark {
    int phase;
    float at;
  };
  std::vector<Mark> phases;
};

TEST_F(TrapTest, AlternatesItsPhasesOnTheirTimesForManyCycles) {
  TrapTimingModule& trap = Timing(1.f, 2.f, 3.f);
  Tick();
  const float enabledAt = engine::Time::time();
  trap.gameObject().SetActive(true);
  TickSeconds(41.f);
  // Without any overshoot the changes fall at 1, 3, 6, 8 s and so on, the 17th at exactly 41 s.
  // Overshoots add up, so 16 are asked for, the last of them due at 38 s.
  ASSERT_GE(phases.size(), 16u);
  EXPECT_EQ(phases[0].phase, 1);
  EXPECT_NEAR(phases[0].at - enabledAt, 1.f, 2 * kFrame);
  for (std::size_t i = 1; i < phases.size(); ++i) {
    EXPECT_EQ(phases[i].phase, phases[i - 1].phase == 1 ? 2 : 1);
    // The gap between two entries is the length of the earlier phase, so the expected time is
    // chosen by the entry before.
    const float expected = phases[i - 1].phase == 1 ? 2.f : 3.f;
    const float lasted = phases[i].at - phases[i - 1].at;
    EXPECT_GE(lasted, expected - 1e-3f) << "phase " << i;
    // The frame that finds the timer run out, and one more where float steps leave it a hair above 0.
    EXPECT_LE(lasted, expected + 2 * kFrame + 1e-3f) << "a phase overshoots by a frame or two, never more";
  }
}

TEST_F(TrapTest, WithZeroDurationsItChangesPhaseEveryFrame) {
  TrapTimingModule& trap = Timing(0.f, 0.f, 0.f);
  trap.gameObject().SetActive(true);
  Tick(6);
  ASSERT_GE(phases.size(), 6u);
  for (std::size_t i = 1; i < phases.size(); ++i) EXPECT_NE(phases[i].phase, phases[i - 1].phase);
}

TEST_F(TrapTest, SwitchedOffDuringTheDelayItStartsTheDelayAfreshButOnceRunningItResumes) {
  TrapTimingModule& trap = Timing(1.f, 2.f, 2.f);
  trap.gameObject().SetActive(true);
  TickSeconds(0.6f);
  trap.gameObject().SetActive(false);
  TickSeconds(2.f);
  EXPECT_TRUE(phases.empty());
  trap.gameObject().SetActive(true);
  // Together with the first 0.6 s this makes 1.2 s, more than the delay of 1 s. A delay that
  // merely paused would have ended by now.
  TickSeconds(0.6f);
  EXPECT_TRUE(phases.empty()) << "the delay began again";
  TickSeconds(0.5f);
  ASSERT_EQ(phases.size(), 1u);
  TickSeconds(1.f);
  trap.gameObject().SetActive(false);
  // Taken while the trap is off and compared after it is on again: the timer neither runs down
  // during the 5 s nor is refilled by the switch.
  const float left = trap.fltTimer;
  TickSeconds(5.f);
  trap.gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(trap.fltTimer, left);
  TickSeconds(0.9f);
  EXPECT_EQ(phases.size(), 1u);
  TickSeconds(0.2f);
  EXPECT_EQ(phases.size(), 2u) << "resumed where it stood, without a new delay";
}

TEST_F(TrapTest, AHitDealsTheTrapsPowerWithoutCriticalsThroughTheIntake) {
  Target victim = MakeEnemy("Victim", Stats{.health = 100.f});
  auto& trap = engine::GameObject::Create("Spikes");
  auto& driver = trap.AddComponent<TrapAttackCheckerModule>();
  auto& status = trap.AddComponent<CharacterStatusModule>();
  // Had these values been used, the blow would have cost 50 health or more. The 10 actually lost
  // is the trap module's own default, found from the spike through its parent.
  Apply(status, Stats{.power = 50.f, .criticalChance = 100.f});  // never read by a trap
  auto& spike = engine::GameObject::Create("Spike", &trap.transform());
  spike.SetTag("Damage");
  Tick();
  EXPECT_FLOAT_EQ(driver.getFltKnockback(), 10.f);
  victim.hit->TriggerDamage(spike);
  EXPECT_FLOAT_EQ(victim.status->fltCurrentHealth, 90.f);
  EXPECT_FALSE(driver.isCritical);
  EXPECT_GT(glm::length(victim.body->velocity()), 0.f) << "pushed";
}

}  // namespace
