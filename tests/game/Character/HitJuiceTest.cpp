// What a blow shows beyond its number: the hit-stop of heavy blows, the white flash, the squash of
// the visual part, the camera kick, the floor ring of the uppercut, and the comfort switch.
#include "Script/Character/Effects/HitJuiceModule.h"
#include "Script/Character/Skill/DragonJumpSkillModule.h"
#include "engine/core/Time.h"
#include "engine/data/ComfortSettings.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/motion/HitStop.h"
#include "engine/motion/ScreenEffects.h"
#include "engine/render/MeshRenderer.h"
#include "game/FighterFixture.h"

namespace {

using namespace gametest;
using engine::Vec3;
using Vesk::Gameplay::HitJuiceModule;

// The struck dummy carries the module on its root, while the mesh hangs on a child, so a change to
// the visual part can be told from one to the body. Tests reach the module either through a real
// blow with TriggerDamage or by calling OnHit or Land directly, which leaves out the damage rules.
class HitJuiceTest : public FighterTest {
 protected:
  void SetUp() override {
    Playing();
    auto& visual = engine::GameObject::Create("Visual", &dummy.root->transform());
    mesh = &visual.AddComponent<engine::MeshRenderer>();
    // Three different channel values, so a glow that is restored can be told from one reset to
    // black or to a single grey.
    mesh->emissive = {0.1f, 0.2f, 0.3f, 1.f};
    auto& ring = engine::GameObject::Create("Ring", &dummy.root->transform());
    vfxRing = &ring.AddComponent<engine::ParticleSystem>();
    vfxRing->StopAndClear();  // it played on waking, as a scene's would unless told not to
    juice = &dummy.root->AddComponent<HitJuiceModule>();
    juice->transVisual = &visual.transform();
    juice->vfxRing = vfxRing;
    // This link carries a blow from the damage intake to the module. Without it TriggerDamage
    // would still hurt but show none of these effects.
    dummy.hit->juice = juice;
    Tick();
  }
  // Selecting the skill is enough for the next blow to count as an uppercut; the skill itself is
  // not started.
  void Uppercut() {
    auto& uppercut = hero.attack->gameObject().AddComponent<Vesk::Gameplay::DragonJumpSkillModule>();
    hero.attack->SetSelectedSkill(&uppercut);
  }
  // Frames after the blow's own frame in which the game clock stood still, up to the first that ran.
  int FrozenFrames() {
    int frozen = 0;
    // A stop of four frames takes five ticks: four that count and the running one that ends the
    // loop. The cap of 100 turns a clock that never restarts into a wrong count instead of an
    // endless test.
    for (Tick(); engine::Time::deltaTime() == 0.f && frozen < 100; Tick()) ++frozen;
    return frozen;
  }

  Fighter hero = MakeFighter("Hero", Stats{.power = 10.f});
  // Health far above the damage keeps the dummy alive through several blows, so no kill mixes in.
  Target dummy = MakeEnemy("Dummy", Stats{.health = 1000.f});
  engine::MeshRenderer* mesh = nullptr;
  engine::ParticleSystem* vfxRing = nullptr;
  HitJuiceModule* juice = nullptr;
};

TEST_F(HitJuiceTest, OnlyHeavyBlowsStopTheClockAndOnlyTheUppercutRingsTheFloor) {
  struct Case {
    const char* blow;
    float criticalChance;
    bool uppercut;
    int frozenFrames;
    bool ring;
  } cases[] = {
      {"plain punch", 0.f, false, 0, false},
      {"critical hit", 100.f, false, 4, false},
      {"uppercut", 0.f, true, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blow);
    hero.status->fltCriticalChance = c.criticalChance;
    // The skill stays selected afterwards, so the uppercut has to be the last case in the table.
    if (c.uppercut) Uppercut();
    vfxRing->StopAndClear();
    // Waits out the cool-down of the previous case's blow, which would otherwise make the intake
    // ignore this one.
    TickSeconds(dummy.hit->GetfltDamageDelay() + 0.1f);
    // Read before the blow, since a stop may change the scale; the value must be the same once the
    // clock runs again.
    const float scaleBefore = engine::Time::timeScale();
    dummy.hit->TriggerDamage(*hero.fist);
    EXPECT_EQ(vfxRing->isPlaying(), c.ring);
    EXPECT_EQ(FrozenFrames(), c.frozenFrames);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), scaleBefore) << "the clock runs at its own speed again";
  }
}

TEST_F(HitJuiceTest, AHeavyBlowDuringAStopLengthensItButTheClockThenRunsOn) {
  hero.status->fltCriticalChance = 100.f;
  dummy.hit->fltDamageDelay = 0.f;
  dummy.hit->TriggerDamage(*hero.fist);
  // Two of the four frames are used up here. Adding the stops together would then give six more
  // frames, and ignoring the second blow would give two.
  Tick(2);
  EXPECT_EQ(engine::Time::deltaTime(), 0.f);
  // The cool-down cannot run out while the clock stands, so the second blow comes straight in.
  juice->OnHit({10.f, true, false, Vec3(1, 0, 0)});
  EXPECT_EQ(FrozenFrames(), 4) << "four frames counted from the second blow, not added to what was left";
}

TEST_F(HitJuiceTest, TheFlashWhitensTheMeshesAndLeavesTheirOwnGlowBehind) {
  dummy.hit->TriggerDamage(*hero.fist);
  EXPECT_TRUE(juice->isFlashing());
  EXPECT_GT(mesh->emissive.r, 0.8f);
  EXPECT_GT(mesh->emissive.b, 0.8f);
  // The extra 0.05 seconds keeps the check clear of the very frame in which the flash ends.
  TickSeconds(juice->fltFlashTime + 0.05f);
  EXPECT_FALSE(juice->isFlashing());
  EXPECT_FLOAT_EQ(mesh->emissive.r, 0.1f);
  EXPECT_FLOAT_EQ(mesh->emissive.g, 0.2f);
  EXPECT_FLOAT_EQ(mesh->emissive.b, 0.3f);
}

TEST_F(HitJuiceTest, TheSquashShapesTheVisualPartOnlyAndSettlesAtRest) {
  // A rest scale of 2 tells a return to the part's own shape from a plain reset to 1.
  juice->transVisual->SetLocalScale(Vec3(2.f));
  juice->Start();  // the rest shape is read when the part is first seen
  dummy.hit->TriggerDamage(*hero.fist);
  const Vec3 squashed = juice->transVisual->localScale();
  EXPECT_LT(squashed.y, 2.f);
  EXPECT_GT(squashed.x, 2.f);
  EXPECT_EQ(dummy.root->transform().localScale(), Vec3(1.f)) << "the physics body keeps its shape";
  // A second blow mid-squash starts over from the rest shape, not from the squashed one.
  Tick(3);
  juice->OnHit({1.f, false, false, Vec3(0.f)});
  TickSeconds(juice->fltSquashTime + 0.05f);
  EXPECT_FALSE(juice->isSquashing());
  // Compared exactly, so the rest scale has to be put back at the end and not merely approached.
  EXPECT_EQ(juice->transVisual->localScale(), Vec3(2.f));
}

TEST_F(HitJuiceTest, TheKickFollowsTheBlowAndGrowsWithItUpToItsCap) {
  auto kickAfter = [&](float damage, bool heavy) {
    // Cleared first so that the offset read back belongs to this one kick and not to a sum with
    // the one before.
    engine::ScreenEffects::Get().Clear();
    juice->OnHit({damage, heavy, false, Vec3(0, 0, 1)});
    return engine::ScreenEffects::Get().cameraOffset();
  };
  const Vec3 light = kickAfter(5.f, false);
  const Vec3 harder = kickAfter(15.f, false);
  EXPECT_GT(light.z, 0.f) << "the camera jumps the way the blow went";
  EXPECT_FLOAT_EQ(light.x, 0.f);
  EXPECT_GT(harder.z, light.z);
  EXPECT_GT(kickAfter(5.f, true).z, light.z) << "a heavy blow kicks harder than its damage alone";
  // A damage of 1000 goes far past the cap, so the offset must equal the cap itself.
  EXPECT_FLOAT_EQ(kickAfter(1000.f, true).z, juice->fltKickMax);
}

TEST_F(HitJuiceTest, ALandingSquashesAndRaisesDustAndOnlyASlamShakesTheFloor) {
  auto& dust = engine::GameObject::Create("Dust", &dummy.root->transform()).AddComponent<engine::ParticleSystem>();
  juice->vfxDust = &dust;
  for (bool slam : {false, true}) {
    SCOPED_TRACE(slam ? "slam" : "landing");
    juice->isSlamLanding = slam;
    engine::ScreenEffects::Get().Clear();
    dust.StopAndClear();
    vfxRing->StopAndClear();
    juice->Land();
    EXPECT_TRUE(dust.isPlaying());
    EXPECT_TRUE(juice->isSquashing());
    EXPECT_EQ(vfxRing->isPlaying(), slam);
    // One comparison serves both cases: the slam must push the offset below zero and the plain
    // landing must not.
    EXPECT_EQ(engine::ScreenEffects::Get().cameraOffset().y < 0.f, slam) << "a slam kicks the camera down";
    EXPECT_EQ(FrozenFrames(), slam ? juice->intHitStopFrames : 0);
  }
}

TEST_F(HitJuiceTest, ReducedEffectsLeaveNoFlashAndNoKickButTheBlowStillLands) {
  engine::ComfortSettings::SetReduceShakeAndFlash(true);
  // A certain critical hit is a heavy blow, the kind that would otherwise flash and kick the most.
  hero.status->fltCriticalChance = 100.f;
  dummy.hit->TriggerDamage(*hero.fist);
  EXPECT_FALSE(juice->isFlashing());
  EXPECT_FLOAT_EQ(mesh->emissive.r, 0.1f);
  EXPECT_EQ(engine::ScreenEffects::Get().cameraOffset(), Vec3(0.f));
  EXPECT_FALSE(engine::ScreenEffects::Get().isKicking());
  EXPECT_TRUE(juice->isSquashing()) << "the squash moves nothing on screen but the struck one";
  // Power 10 doubled by the critical hit takes 20 from 1000.
  EXPECT_FLOAT_EQ(dummy.status->CurrentHealth(), 980.f);
}

}  // namespace
