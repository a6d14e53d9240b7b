/*
 * Checks the floating damage numbers by spawning them on a DamageNumberSpawner and ticking a
 * headless runtime in steps of 1/8 s. A spawned number moves from the pool to the live list, rises
 * and fades there, and goes back to the pool when its lifetime ends. The tests follow it through
 * liveNumbers(), liveCount() and pooledCount(). Spawner and numbers belong to the runtime of the
 * fixture, so a test starts with a fresh pool.
 */
#include "FxFixture.h"
#include "engine/fx/DamageNumberSpawner.h"

using engine::DamageNumberSpawner;
using fxtest::FxTest;

namespace {
struct SpawnerTest : FxTest {
  // The FxTest base is complete before this initializer runs, so a runtime exists and the effect
  // types are registered when the component is added.
  DamageNumberSpawner& spawner = engine::GameObject::Create("hud").AddComponent<DamageNumberSpawner>();
  SpawnerTest() {
    spawner.fltRiseSpeed = 2.f;
    // With a lifetime of 1 s, a fade start of 0.5 means the same moment whether read as seconds or
    // as a share of the life.
    spawner.fltLifetime = 1.f;
    spawner.fltFadeStart = 0.5f;
  }
};
}  // namespace

TEST_F(SpawnerTest, ShowsTheNumberRoundedToAWholeNumber) {
  struct Case {
    float number;
    const char* text;
  };
  // -3.5 must give -4, which rules out both truncation and floor(x + 0.5), as each would give -3.
  // 1e20 does not fit an int, so the text stops at nine nines.
  for (const Case c : {Case{12.6f, "13"}, Case{12.4f, "12"}, Case{0.f, "0"}, Case{-3.5f, "-4"},
                       Case{150000.f, "150000"}, Case{1e20f, "999999999"}}) {
    spawner.Clear();
    spawner.Spawn({0.f, 0.f, 0.f}, c.number);
    ASSERT_EQ(spawner.liveCount(), 1);
    EXPECT_EQ(spawner.liveNumbers()[0].str(), c.text) << c.number;
  }
}

TEST_F(SpawnerTest, NumbersRiseFadeAndReturnToThePool) {
  spawner.Spawn({1.f, 2.f, 3.f}, 40.f, engine::Color(1.f, 0.2f, 0.f, 1.f));
  Frames(4);  // 0.5 s: risen 1 unit, fully visible
  ASSERT_EQ(spawner.liveCount(), 1);
  const engine::DamageNumber& n = spawner.liveNumbers()[0];
  EXPECT_NEAR(n.position.y, 3.f, 1e-5f);
  EXPECT_NEAR(n.position.x, 1.f, 1e-6f);
  EXPECT_FLOAT_EQ(n.color.a, 1.f);
  EXPECT_FLOAT_EQ(n.color.g, 0.2f);  // the critical tint stays
  Frames(2);                         // 0.75 s: half way through the fade
  EXPECT_NEAR(spawner.liveNumbers()[0].color.a, 0.5f, 1e-5f);
  // Read while the number is still live, so the check below holds for whatever size the pool was
  // prewarmed to.
  const int pooled = spawner.pooledCount();
  Frames(2);  // 1 s: gone
  EXPECT_EQ(spawner.liveCount(), 0);
  EXPECT_EQ(spawner.pooledCount(), pooled + 1);
}

TEST_F(SpawnerTest, PrewarmedNumbersAreReusedAndThePoolGrowsOnlyWhenDry) {
  // The argument is a total to reach, not an amount to add: 40 and then 5 leaves 40, not 45.
  spawner.Prewarm(40);
  EXPECT_EQ(spawner.pooledCount(), 40);
  spawner.Prewarm(5);  // never shrinks
  EXPECT_EQ(spawner.pooledCount(), 40);
  auto& bare = engine::GameObject::Create("bare");
  // Switched off before the component is added, so that waking, which fills the pool, waits until
  // intPrewarm has been set.
  bare.SetActive(false);
  auto& fresh = bare.AddComponent<DamageNumberSpawner>();
  fresh.intPrewarm = 3;
  bare.SetActive(true);  // wakes now, with the designer's count
  EXPECT_EQ(fresh.pooledCount(), 3);

  fresh.Spawn({}, 1.f);
  fresh.Spawn({}, 2.f);
  fresh.Spawn({}, 3.f);
  const engine::DamageNumber* storage = fresh.liveNumbers().data();
  EXPECT_EQ(fresh.pooledCount(), 0);
  // This spawner keeps its default lifetime, which must be no more than 1 s for eight frames to
  // empty it.
  Frames(8);
  EXPECT_EQ(fresh.liveCount(), 0);
  for (int i = 0; i < 3; ++i) fresh.Spawn({}, 4.f);
  EXPECT_EQ(fresh.liveNumbers().data(), storage);  // the same slots again
  // Three are live and the pool is dry, so this one needs a new slot. The storage may move here,
  // and the old pointer is not compared again.
  fresh.Spawn({}, 5.f);
  EXPECT_EQ(fresh.liveCount(), 4);
  EXPECT_EQ(fresh.pooledCount(), 0);
}

TEST_F(SpawnerTest, ASwitchedOffSpawnerDropsItsNumbersAndStopsMovingThem) {
  spawner.Spawn({}, 7.f);
  spawner.gameObject().SetActive(false);
  EXPECT_EQ(spawner.liveCount(), 0);
  // A spawner leaves the system's list when it is switched off, without waiting for a frame.
  EXPECT_TRUE(engine::FxSystem::Get().spawners().empty());
  spawner.gameObject().SetActive(true);
  spawner.Spawn({}, 8.f);
  Frames(1);
  // One frame at 2 units/s is 0.25. A number is moved in the first frame after its spawn.
  EXPECT_NEAR(spawner.liveNumbers()[0].position.y, 0.25f, 1e-6f);
}

TEST_F(SpawnerTest, TheKindOfHitSetsColourAndSize) {
  spawner.color = engine::Colors::White;
  spawner.fltScale = 0.5f;
  spawner.Spawn({0.f, 0.f, 0.f}, 5.f, engine::DamageKind::Normal);
  spawner.Spawn({0.f, 0.f, 0.f}, 9.f, engine::DamageKind::Critical);
  spawner.Spawn({0.f, 0.f, 0.f}, 3.f, engine::DamageKind::ToPlayer);
  ASSERT_EQ(spawner.liveCount(), 3);
  // These references point into the live list, so no Spawn may come between taking them and the
  // last check.
  const engine::DamageNumber& plain = spawner.liveNumbers()[0];
  const engine::DamageNumber& critical = spawner.liveNumbers()[1];
  const engine::DamageNumber& taken = spawner.liveNumbers()[2];
  EXPECT_EQ(plain.color, engine::Colors::White);
  EXPECT_FLOAT_EQ(plain.scale, 0.5f);
  EXPECT_GT(critical.scale, plain.scale) << "a critical hit reads larger";
  EXPECT_GT(critical.color.r, critical.color.b + 0.5f) << "and warm";
  EXPECT_GT(critical.color.g, critical.color.b);
  EXPECT_FLOAT_EQ(taken.scale, 0.5f);
  EXPECT_GT(taken.color.r, 0.9f) << "damage to the player is red";
  EXPECT_LT(taken.color.g, 0.4f);
  EXPECT_LT(taken.color.b, 0.4f);
}
