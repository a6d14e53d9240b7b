// The designers' helpers: a random clip at a random pitch per contact, a pooled hit effect at the
// contact point, grouped switching, exactly one random variant.
#include <vector>

#include "Script/Module/DelayedEventModule.h"
#include "Script/Module/MultipleEnablerModule.h"
#include "Script/Module/PlayAudioOnTriggerModule.h"
#include "Script/Module/PlayParticleOnTriggerModule.h"
#include "Script/Module/PoolerContainer.h"
#include "Script/Module/PoolerObject.h"
#include "Script/Module/RandomActivateObject.h"
#include "Script/Module/TriggerEventModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "game/GameFixture.h"

namespace {

using namespace Vesk::Module;
using Vesk::Gameplay::PlayParticleOnTriggerModule;

class HelperTest : public gametest::GameTest {
 protected:
  // At 8000 samples a second, 4000 samples last half a second, far longer than the single frame
  // between two contacts, so the source is still playing when the next one arrives.
  static engine::AudioClipRef Clip(const char* name) {
    return engine::AudioClip::FromFloat(name, 1, 8000, std::vector<float>(4000, 0.2f));
  }
  engine::Collider& Other() { return engine::GameObject::Create("Other").AddComponent<engine::SphereCollider>(); }
  // Builds a collision by hand, as the tests call the handlers directly and need no physics step.
  // Just the points vary; the order given is the order the module sees.
  static engine::Collision Contacts(std::vector<engine::Vec3> points) {
    engine::Collision c;
    for (auto& p : points) c.contacts.push_back({p, {0, 1, 0}, 0.f});
    return c;
  }
};

// Trigger and collision contacts alternate so that both paths are held to the same rules. With
// three equally likely clips, the chance that 60 draws miss one of them is below one in a billion.
TEST_F(HelperTest, EveryContactRestartsARandomClipAtAPitchWithinTheRange) {
  auto& go = engine::GameObject::Create("Bell");
  auto& source = go.AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  auto& sound = go.AddComponent<PlayAudioOnTriggerModule>();
  sound.fltMinPitch = 0.9f;
  sound.fltMaxPitch = 1.1f;
  sound.arrClipSFX = {Clip("a"), Clip("b"), Clip("c")};
  // The module finds the audio source on its own object by the end of this first frame; the test
  // never sets that field.
  Tick();
  ASSERT_EQ(sound.audio.get(), &source);
  std::vector<bool> seen(3, false);
  engine::Collider& other = Other();
  for (int i = 0; i < 60; ++i) {
    if (i % 2)
      sound.OnTriggerEnter(other);
    else
      sound.OnCollisionEnter(Contacts({{0, 0, 0}}));
    ASSERT_TRUE(source.isPlaying());
    EXPECT_GE(source.pitch, 0.9f);
    EXPECT_LE(source.pitch, 1.1f);
    // Even at pitch 0.9 a frame moves the clip on by about 0.015 s, so a clip left playing from
    // the last contact would exceed the limit.
    EXPECT_LT(source.time(), 0.01f) << "a new contact starts the sound again";
    for (int k = 0; k < 3; ++k) seen[k] = seen[k] || source.clip == sound.arrClipSFX[k];
    Tick();
  }
  EXPECT_EQ(seen, std::vector<bool>(3, true));
  // A range of no width leaves a single possible pitch, so the result can be compared exactly.
  sound.fltMinPitch = sound.fltMaxPitch = 1.3f;
  sound.OnTriggerEnter(other);
  EXPECT_FLOAT_EQ(source.pitch, 1.3f);
}

class ParticleHelperTest : public HelperTest {
 protected:
  // Builds a pool of two effects and a wall with a fixed effect of its own, so that each test can
  // tell which of the two was played.
  ParticleHelperTest() {
    auto& templ = engine::GameObject::Create("Spark");
    templ.AddComponent<PoolerObject>();
    auto& fx = templ.AddComponent<engine::ParticleSystem>();
    fx.playOnAwake = false;
    // When the effect ends it switches its object off, and that is what returns the copy to the
    // pool; nothing else here does so.
    fx.stopAction = engine::StopAction::Disable;
    fx.duration = 0.2f;
    fx.startLifetime = engine::FloatRange{0.1f};
    templ.SetActive(false);
    auto& poolGo = engine::GameObject::Create("HitPool");
    // The pool fills when its object becomes active, so it stays off until the template and the
    // size are set.
    poolGo.SetActive(false);
    pool = &poolGo.AddComponent<PoolerContainer>();
    pool->prefabs.emplace_back(&templ);
    pool->poolSize = 2;
    poolGo.SetActive(true);
    auto& wall = engine::GameObject::Create("Wall");
    helper = &wall.AddComponent<PlayParticleOnTriggerModule>();
    helper->poolHitVFX = pool;
    auto& own = engine::GameObject::Create("Dust", &wall.transform()).AddComponent<engine::ParticleSystem>();
    own.playOnAwake = false;
    // Makes sure the fixed effect starts out silent, since the tests read whether it is playing.
    own.StopAndClear();
    helper->particle = &own;
  }
  PoolerContainer* pool = nullptr;
  PlayParticleOnTriggerModule* helper = nullptr;
};

// Two contact points are given to show that just the first counts. The effect has no parent once
// handed out, so neither the wall nor the pool can move it or switch it off.
TEST_F(ParticleHelperTest, ACollisionPlaysOnePooledEffectAtItsFirstContactPoint) {
  helper->OnCollisionEnter(Contacts({{1, 2, 3}, {5, 5, 5}}));
  ASSERT_TRUE(helper->vfxFlag);
  engine::GameObject& spark = helper->vfxFlag->gameObject();
  EXPECT_TRUE(spark.activeInHierarchy());
  EXPECT_EQ(spark.transform().parent(), nullptr);
  EXPECT_EQ(spark.transform().position(), engine::Vec3(1, 2, 3));
  EXPECT_TRUE(helper->vfxFlag->isPlaying());
  EXPECT_EQ(pool->collection.size(), 1u) << "one effect per collision";
  EXPECT_FALSE(helper->particle->isPlaying()) << "a collision never plays the fixed effect";
  // The effect runs for 0.2 s and its particles live 0.1 s longer, so 0.6 s is twice the time it
  // needs to finish.
  TickSeconds(0.6f);
  EXPECT_FALSE(spark.activeSelf()) << "the finished effect switched itself off";
  EXPECT_EQ(pool->collection.size(), 2u) << "and went back to its pool";
}

// A trigger contact passes a collider and no contact point, so there is no place to put a pooled
// effect. Both copies must still be free afterwards.
TEST_F(ParticleHelperTest, ATriggerContactPlaysTheFixedEffectAndNeverUsesThePool) {
  helper->OnTriggerEnter(Other());
  EXPECT_TRUE(helper->particle->isPlaying());
  EXPECT_EQ(pool->collection.size(), 2u);
  EXPECT_FALSE(helper->vfxFlag);
}

// The three objects are not children of the group, so their own switches change through the
// enabler alone. In between, B is toggled and C is left off by hand; the next round must still
// bring all three to the same state.
TEST_F(HelperTest, GroupedObjectsFollowTheEnablerOnAndOffWhateverHappenedInBetween) {
  auto& group = engine::GameObject::Create("Group");
  auto& enabler = group.AddComponent<MultipleEnablerModule>();
  std::vector<engine::GameObject*> objs;
  for (const char* n : {"A", "B", "C"}) {
    objs.push_back(&engine::GameObject::Create(n));
    enabler.arrObjs.emplace_back(objs.back());
  }
  group.SetActive(false);
  for (auto* o : objs) EXPECT_FALSE(o->activeSelf());
  group.SetActive(true);
  for (auto* o : objs) EXPECT_TRUE(o->activeSelf());
  objs[1]->SetActive(false);
  objs[1]->SetActive(true);
  objs[2]->SetActive(false);
  group.SetActive(false);
  for (auto* o : objs) EXPECT_FALSE(o->activeSelf());
  // The component is already enabled and its object is off, so this call must not disturb the
  // activation that follows.
  enabler.SetEnabled(true);
  group.SetActive(true);
  for (auto* o : objs) EXPECT_TRUE(o->activeSelf());
  enabler.SetEnabled(false);
  for (auto* o : objs) EXPECT_FALSE(o->activeSelf()) << "disabling the component alone counts too";
}

// The choice is made once per component, so each run builds a new holder. Over 30 runs with equal
// chances, the odds that one of the three is never picked are about 1 in 60000.
TEST_F(HelperTest, ExactlyOneRandomVariantStaysOnAndEachCanBeTheOne) {
  std::vector<int> shown(3, 0);
  for (int run = 0; run < 30; ++run) {
    auto& holder = engine::GameObject::Create("Variants");
    auto& random = holder.AddComponent<RandomActivateObject>();
    std::vector<engine::GameObject*> objs;
    for (int i = 0; i < 3; ++i) {
      objs.push_back(&engine::GameObject::Create("V", &holder.transform()));
      random.arrObj.emplace_back(objs.back());
    }
    // The choice falls in this frame, after the list has been filled.
    Tick();
    int on = 0;
    for (int i = 0; i < 3; ++i)
      if (objs[static_cast<std::size_t>(i)]->activeSelf()) {
        ++on;
        ++shown[static_cast<std::size_t>(i)];
      }
    EXPECT_EQ(on, 1);
    engine::Destroy(holder);
  }
  for (int count : shown) EXPECT_GT(count, 0);
  auto& single = engine::GameObject::Create("Single");
  auto& one = single.AddComponent<RandomActivateObject>();
  auto& only = engine::GameObject::Create("Only");
  // Starting with the object off shows that the chosen one is actively switched on, not just
  // spared when the others are switched off.
  only.SetActive(false);
  one.arrObj.emplace_back(&only);
  Tick();
  EXPECT_TRUE(only.activeSelf());
}

}  // namespace

namespace {

// Nothing has fired after 0.45 s and one event has after 0.55 s. Later an enabling is cut short at
// 0.3 s and another runs 0.3 s: if time carried over, the 0.6 s together would fire, but the count
// restarts and the event comes only after 0.25 s more.
TEST_F(HelperTest, ADelayedEventFiresOnceItsDelayAfterEachEnablingAndNotAfterASwitchOff) {
  auto& marker = engine::GameObject::Create("Marker");
  // Off while the delay and the listener are set, because becoming active starts the count.
  marker.SetActive(false);
  auto& delayed = marker.AddComponent<Vesk::Module::DelayedEventModule>();
  delayed.fltDelay = 0.5f;
  int fired = 0;
  delayed.onElapsed.AddListener([&] { ++fired; });
  marker.SetActive(true);
  TickSeconds(0.45f);
  EXPECT_EQ(fired, 0);
  TickSeconds(0.1f);
  EXPECT_EQ(fired, 1);
  TickSeconds(2.f);
  EXPECT_EQ(fired, 1) << "once per enabling";
  marker.SetActive(false);
  marker.SetActive(true);
  TickSeconds(0.3f);
  marker.SetActive(false);  // the warning was called off
  TickSeconds(1.f);
  marker.SetActive(true);
  TickSeconds(0.3f);
  EXPECT_EQ(fired, 1) << "each enabling counts from its start";
  TickSeconds(0.25f);
  EXPECT_EQ(fired, 2);
}

}  // namespace

namespace {

// The stranger comes first, so that the test also shows a wrong tag does not use up the single
// answer. Turning isOnce off lets the trigger answer again even though it has already fired.
TEST_F(HelperTest, ATriggerEventAnswersOnlyItsTagAndOnlyOnceUnlessAsked) {
  auto& gate = engine::GameObject::Create("Gate");
  auto& trigger = gate.AddComponent<Vesk::Module::TriggerEventModule>();
  int entered = 0;
  trigger.onEnter.AddListener([&] { ++entered; });
  auto& stranger = engine::GameObject::Create("Enemy").AddComponent<engine::SphereCollider>();
  auto& hero = engine::GameObject::Create("Hero").AddComponent<engine::SphereCollider>();
  hero.gameObject().SetTag("Player");
  trigger.OnTriggerEnter(stranger);
  EXPECT_EQ(entered, 0);
  trigger.OnTriggerEnter(hero);
  trigger.OnTriggerEnter(hero);
  EXPECT_EQ(entered, 1);
  trigger.isOnce = false;
  trigger.OnTriggerEnter(hero);
  EXPECT_EQ(entered, 2);
}

}  // namespace
