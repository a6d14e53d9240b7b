/*
 * Drives ParticleSystem through emission, ageing, stopping and scene loading, and compares
 * particle counts and positions with values worked out by hand. Most tests build an emitter with
 * Effect(), which throws nothing until a burst or rate is set, then advance it with Frames() in
 * steps of 1/8 s. A step emits what falls due from its start up to its end, and a newborn finishes
 * that step at age 0 without having moved. The expected numbers depend on this order. The loading
 * tests go through SceneLoader instead and check the parsed fields or the text of the LoadError.
 */
#include "FxFixture.h"
#include "engine/data/SceneLoader.h"

using engine::ParticleBurst;
using engine::ParticleSystem;
using engine::StopAction;
using engine::StopBehavior;
using fxtest::FxTest;
using fxtest::kDt;

TEST_F(FxTest, BurstsFireOnceEachAtTheirTime) {
  ParticleSystem& ps = Effect();
  ps.duration = 2.f;
  ps.bursts = {ParticleBurst{0.f, 5}, ParticleBurst{0.5f, 7}};
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 5);
  Frames(3);  // t = 0.5 is the start of the fifth step
  EXPECT_EQ(ps.particleCount(), 5);
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 12);
  // Thirteen frames make 1.625 s, still inside the 2 s cycle, so a burst that fired again would
  // show here. The 100 s default lifetime keeps deaths out of the count.
  Frames(8);
  EXPECT_EQ(ps.particleCount(), 12);
}

TEST_F(FxTest, LoopingRepeatsItsBurstsEveryCycle) {
  ParticleSystem& ps = Effect();
  ps.duration = 0.5f;
  ps.looping = true;
  ps.bursts = {ParticleBurst{0.f, 3}};
  // A cycle of 0.5 s is four frames, so bursts fall in frames 1, 5 and 9: 6 particles after eight
  // frames and 9 after the ninth.
  Frames(8);  // cycles starting at 0 and 0.5
  EXPECT_EQ(ps.particleCount(), 6);
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 9);
  EXPECT_TRUE(ps.isPlaying());
}

TEST_F(FxTest, RateOverTimeEmitsPerSecondAndCarriesFractions) {
  struct Case {
    float rate;
    int frames;
    int expected;
  };
  // The expected count is rate * frames / 8 rounded down. At 2/s a frame adds 0.25, so three
  // frames hold 0.75 and emit nothing, and the fourth completes one particle. These products are
  // exact in binary, so no case hangs on rounding.
  for (const Case c : {Case{8.f, 8, 8}, Case{4.f, 8, 4}, Case{2.f, 3, 0}, Case{2.f, 4, 1}, Case{24.f, 4, 12}}) {
    ParticleSystem& ps = Effect();
    ps.looping = true;
    ps.rateOverTime = c.rate;
    Frames(c.frames);
    EXPECT_EQ(ps.particleCount(), c.expected) << c.rate << "/s over " << c.frames << " frames";
    // Each case gets a new emitter, so no fraction left from the last one can add to its count.
    engine::Destroy(ps.gameObject());
    Frames(1);
  }
}

TEST_F(FxTest, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSystem& ps = Effect("fx", 0.5f);
  ps.bursts = {ParticleBurst{0.f, 10}};
  Frames(4);  // born at age 0, now 0.375 old
  EXPECT_EQ(ps.particleCount(), 10);
  // The fifth step brings the age to exactly 0.5, which shows that a particle dies on reaching its
  // lifetime, not on passing it.
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(FxTest, MaxParticlesCapsEmissionWithoutGrowingStorage) {
  ParticleSystem& ps = Effect();
  // Effect() has already added the component with room for 1000, so the lower cap needs the Stop
  // and Play below to take effect.
  ps.maxParticles = 10;
  ps.looping = true;
  ps.rateOverTime = 40.f;
  ps.Stop();
  ps.Play();  // picks up the new capacity
  Frames(1);
  // Taken with 5 of the 10 slots filled (40/s is 5 a frame). The same pointer at a full 10 shows
  // that the room was set aside before it was needed.
  const engine::Vec3* storage = ps.positions().data();
  Frames(10);
  EXPECT_EQ(ps.particleCount(), 10);
  EXPECT_EQ(ps.positions().data(), storage);
}

TEST_F(FxTest, StopEndsEmissionAndPlaysOnUntilTheLastParticleDies) {
  ParticleSystem& ps = Effect("fx", 0.5f);
  ps.looping = true;
  ps.rateOverTime = 8.f;
  // One particle a frame leaves ages 0.375, 0.25, 0.125 and 0, so after Stop one dies in each of
  // the next four frames.
  Frames(4);
  ASSERT_EQ(ps.particleCount(), 4);
  ps.Stop();
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 3);  // the oldest died, none was born
  Frames(3);
  EXPECT_EQ(ps.particleCount(), 0);
  // Playing ends in the same frame as the last particle, with no idle frame between.
  EXPECT_FALSE(ps.isPlaying());
  ps.Play();
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 1);
}

TEST_F(FxTest, StopAndClearWithChildrenEmptiesTheWholeTreeAtOnce) {
  ParticleSystem& parent = Effect("parent");
  ParticleSystem& child = Effect("child", 100.f, &parent.transform());
  for (ParticleSystem* ps : {&parent, &child}) {
    ps->looping = true;
    ps->rateOverTime = 8.f;
  }
  Frames(2);
  // With false as first argument only the parent is stopped, and the clearing is immediate: the
  // checks below run without a frame in between.
  parent.Stop(false, StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(parent.particleCount(), 0);
  EXPECT_FALSE(parent.isPlaying());
  EXPECT_TRUE(child.isEmitting());

  parent.Play();
  Frames(2);
  parent.Stop(true, StopBehavior::StopEmittingAndClear);
  for (ParticleSystem* ps : {&parent, &child}) {
    EXPECT_EQ(ps->particleCount(), 0) << ps->name();
    EXPECT_FALSE(ps->isPlaying()) << ps->name();
  }
  // Two more frames give a system that was cleared but still emitting the chance to show itself in
  // the total.
  Frames(2);
  EXPECT_EQ(engine::FxSystem::Get().particleCount(), 0);
}

TEST_F(FxTest, DisableStopActionSwitchesTheObjectOffAndReactivationPlaysAgain) {
  ParticleSystem& ps = Effect("hit", 0.25f);
  ps.duration = 0.5f;
  ps.stopAction = StopAction::Disable;
  ps.bursts = {ParticleBurst{0.f, 4}};
  // The burst is born in frame 1 and reaches its 0.25 s in frame 3, while the 0.5 s cycle lasts
  // until frame 4. The stop action waits for both the cycle and the particles.
  Frames(3);
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 0);  // dead, but the cycle runs to its end
  EXPECT_TRUE(ps.gameObject().activeSelf());
  Frames(1);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_FALSE(ps.gameObject().activeSelf());

  // Activation alone starts play at once, and the cycle begins again at time 0, so the burst at 0
  // fires a second time.
  ps.gameObject().SetActive(true);  // handed out again by a pool
  EXPECT_TRUE(ps.isPlaying());
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 4);
}

TEST_F(FxTest, StopActionRunsAfterStoppingOnceParticlesAreGone) {
  ParticleSystem& looping = Effect("loop", 0.25f);
  looping.looping = true;
  looping.rateOverTime = 8.f;
  looping.stopAction = StopAction::Disable;
  ParticleSystem& doomed = Effect("doomed");
  doomed.looping = true;
  doomed.stopAction = StopAction::Destroy;
  // At 8/s with a life of 0.25 s, two particles are alive now, aged 0.125 and 0. After Stop they
  // die in the next two frames, and the object must stay on until the second is gone.
  Frames(4);
  EXPECT_TRUE(looping.gameObject().activeSelf());
  looping.Stop();
  doomed.Stop(true, StopBehavior::StopEmittingAndClear);
  // The object is still there right after the clearing Stop; its destruction comes with the next
  // frame. The Ref does not keep it alive and reads as false once it is gone.
  engine::Ref<engine::GameObject> doomedObject = &doomed.gameObject();
  Frames(1);
  EXPECT_FALSE(doomedObject);
  EXPECT_TRUE(looping.gameObject().activeSelf());  // one particle left
  Frames(1);
  EXPECT_FALSE(looping.gameObject().activeSelf());
}

TEST_F(FxTest, AnInactiveEffectNeitherEmitsNorPlays) {
  auto& go = engine::GameObject::Create("off");
  go.SetActive(false);
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.looping = true;
  ps.rateOverTime = 80.f;
  // Play on an inactive object is dropped, not remembered: activating it further down leaves it
  // stopped.
  ps.Play();
  Frames(4);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(engine::FxSystem::Get().particleSystems().empty());

  ps.playOnAwake = false;
  go.SetActive(true);
  EXPECT_FALSE(ps.isPlaying());
  ps.Play();
  Frames(1);
  // One frame at 80/s is exactly 10, so the four frames spent switched off built up no emission.
  EXPECT_EQ(ps.particleCount(), 10);
  go.SetActive(false);
  EXPECT_EQ(ps.particleCount(), 0);  // a switched-off effect keeps nothing for its next use
}

TEST_F(FxTest, WorldParticlesStayBehindWhileLocalOnesFollowTheEmitter) {
  ParticleSystem& world = Effect("world");
  ParticleSystem& local = Effect("local");
  local.simulationSpace = engine::SimulationSpace::Local;
  for (ParticleSystem* ps : {&world, &local}) {
    // A zero radius puts the birth point exactly on the emitter, so x can be compared without
    // allowing for random spread.
    ps->shape.radius = 0.f;
    ps->bursts = {ParticleBurst{0.f, 1}};
    ps->transform().SetPosition({1.f, 0.f, 0.f});
  }
  Frames(1);
  world.transform().SetPosition({5.f, 0.f, 0.f});
  local.transform().SetPosition({5.f, 0.f, 0.f});
  Frames(1);
  EXPECT_NEAR(world.positions()[0].x, 1.f, 1e-5f);
  // positions() gives world coordinates for local particles too, hence 5 and not an offset of 0.
  EXPECT_NEAR(local.positions()[0].x, 5.f, 1e-5f);
}

TEST_F(FxTest, SpeedGravityAndLifetimeCurvesShapeEachParticle) {
  ParticleSystem& ps = Effect("fx", 1.f);
  ps.shape.type = engine::ParticleShapeType::Box;
  // A box of no size is a single point whose particles fly straight along forward, which makes z
  // predictable: 2 units/s for 0.5 s is 1.
  ps.shape.boxSize = engine::Vec3(0.f);
  ps.startSpeed = 2.f;  // along the emitter's forward, +Z
  ps.gravityModifier = 1.f;
  ps.startSize = 2.f;
  ps.sizeOverLifetime = {1.f, 0.f};
  ps.startColor = engine::Color(1.f, 0.5f, 0.f, 1.f);
  ps.colorOverLifetime = {engine::Colors::White, engine::Color(1.f, 1.f, 1.f, 0.f)};
  ps.bursts = {ParticleBurst{0.f, 1}};
  Frames(5);  // half a second old
  ASSERT_EQ(ps.particleCount(), 1);
  EXPECT_NEAR(ps.positions()[0].z, 1.f, 1e-4f);
  // The exact fall at 9.81 would be about 1.23, but stepping at 1/8 s lands above or below that
  // depending on whether speed or position is updated first. The wide bounds allow either.
  EXPECT_LT(ps.positions()[0].y, -0.5f);  // pulled down by gravity, about g t² / 2
  EXPECT_GT(ps.positions()[0].y, -2.0f);
  // Curves multiply the start values. Half way through life the size is 2 * 0.5 = 1, alpha is 1 *
  // 0.5, and green stays 0.5 * 1.
  EXPECT_NEAR(ps.sizes()[0], 1.f, 1e-5f);
  EXPECT_NEAR(ps.colors()[0].a, 0.5f, 1e-5f);
  EXPECT_NEAR(ps.colors()[0].g, 0.5f, 1e-5f);
}

TEST_F(FxTest, ShapesKeepParticlesInsideTheirVolume) {
  struct Case {
    engine::ParticleShapeType type;
    float limit;
  };
  // 0.5 * sqrt(3) is the distance from the centre of a unit cube to its corner. The box case
  // relies on the default boxSize, as the loop sets only the radius.
  for (const Case c : {Case{engine::ParticleShapeType::Sphere, 0.5f}, Case{engine::ParticleShapeType::Cone, 0.5f},
                       Case{engine::ParticleShapeType::Box, 0.5f * std::sqrt(3.f)}}) {
    ParticleSystem& ps = Effect();
    ps.shape.type = c.type;
    ps.shape.radius = 0.5f;
    ps.transform().SetPosition({0.f, 10.f, 0.f});
    ps.bursts = {ParticleBurst{0.f, 200}};
    // A single frame leaves the particles where they were born, so the distances measure the shape
    // and no flight.
    Frames(1);
    float farthest = 0.f;
    for (const engine::Vec3& p : ps.positions())
      farthest = std::max(farthest, glm::length(p - engine::Vec3(0.f, 10.f, 0.f)));
    EXPECT_LE(farthest, c.limit + 1e-4f);
    // With 200 points it is practically impossible for an even spread to stay within half the
    // limit, so the random draw does not make this check flicker.
    EXPECT_GT(farthest, c.limit * 0.5f);  // spread out, not piled on the centre
    engine::Destroy(ps.gameObject());
    Frames(1);
  }
}

TEST_F(FxTest, SceneFilesNameChoicesAndRanges) {
  const std::string scene = R"({"objects": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "fields": {
      "shape": {"type": "Cone", "angle": 10}, "stopAction": "Disable", "simulationSpace": "Local",
      "startLifetime": [0.5, 1.5], "startSpeed": 3, "bursts": [{"time": 0.1, "count": 20}], "blend": "Alpha",
      "colorOverLifetime": {"start": "#ffffff", "end": "#ff000000"}}}]}]})";
  engine::SceneLoader::LoadSceneText(rt, scene, "sparks.json", rt.activeScene());
  const auto roots = rt.activeScene().GetRootGameObjects();
  ASSERT_EQ(roots.size(), 1u);
  engine::GameObject* go = roots[0];
  auto* ps = go->GetComponent<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(ps->shape.type, engine::ParticleShapeType::Cone);
  EXPECT_EQ(ps->stopAction, StopAction::Disable);
  EXPECT_EQ(ps->simulationSpace, engine::SimulationSpace::Local);
  EXPECT_EQ(ps->blend, engine::ParticleBlend::Alpha);
  // A two-element array gives a range's min and max, while a plain number such as startSpeed's 3
  // is accepted for a range as well.
  EXPECT_FLOAT_EQ(ps->startLifetime.max, 1.5f);
  EXPECT_FLOAT_EQ(ps->startSpeed.min, 3.f);
  ASSERT_EQ(ps->bursts.size(), 1u);
  EXPECT_EQ(ps->bursts[0].count, 20);
  // "#ff000000" ends in the alpha byte, so this is red with alpha 0. Read with alpha first it
  // would be opaque black.
  EXPECT_FLOAT_EQ(ps->colorOverLifetime.end.a, 0.f);
}

TEST_F(FxTest, AnUnknownChoiceFailsNamingTheField) {
  const std::string scene = R"({"objects": [{"name": "Sparks", "components": [{"type": "ParticleSystem",
      "fields": {"stopAction": "Explode"}}]}]})";
  try {
    engine::SceneLoader::LoadSceneText(rt, scene, "sparks.json", rt.activeScene());
    // FAIL returns from the test, which is fine for a single case. The table-driven test below
    // uses ADD_FAILURE so that its remaining cases still run.
    FAIL() << "the load should fail";
  } catch (const engine::LoadError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("stopAction"), std::string::npos) << what;
    EXPECT_NE(what.find("Explode"), std::string::npos) << what;
  }
}

TEST_F(FxTest, ANegativeCountFailsTheLoadNamingFieldValueAndRange) {
  // Each entry pairs a whole JSON "fields" object with the fragments its error must contain. For a
  // value nested in a list, both the outer field and the element's own field have to be named.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {R"({"maxParticles": -5})", {"sparks.json", "'/Sparks'", "'maxParticles'", "-5", "at least 0"}},
      {R"({"bursts": [{"time": 0, "count": -3}]})", {"'bursts'", "ParticleBurst 'count'", "-3", "at least 0"}},
  };
  for (const auto& [fields, mentions] : cases) {
    const std::string scene =
        R"({"objects": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "fields": )" + fields + "}]}]}";
    try {
      engine::SceneLoader::LoadSceneText(rt, scene, "sparks.json", rt.activeScene());
      ADD_FAILURE() << fields << ": the load should fail";
    } catch (const engine::LoadError& e) {
      const std::string what = e.what();
      for (const auto& m : mentions) EXPECT_NE(what.find(m), std::string::npos) << fields << ": " << what;
    }
  }
}

TEST_F(FxTest, WorldParticlesStartWhereAndFlyTheWayTheEmitterFacedAtTheirBirth) {
  // A carrier moving and turning every frame, with the emitter held off to one side of it: each
  // frame's particle starts at that frame's emitter and keeps that frame's forward.
  auto& carrier = engine::GameObject::Create("carrier");
  ParticleSystem& ps = Effect("trail", 100.f, &carrier.transform());
  // The offset makes the carrier's turn move the emitter as well as aim it, so a birth point taken
  // from the carrier would be wrong.
  ps.transform().SetLocalPosition({0.5f, 0.f, 0.f});
  ps.shape.type = engine::ParticleShapeType::Box;
  ps.shape.boxSize = engine::Vec3(0.f);
  ps.startSpeed = 4.f;
  ps.looping = true;
  ps.rateOverTime = 8.f;  // one a frame
  std::vector<engine::Vec3> born, forward;
  for (int frame = 0; frame < 6; ++frame) {
    carrier.transform().SetPosition({static_cast<float>(frame), 0.f, 2.f * static_cast<float>(frame)});
    carrier.transform().SetEulerAngles({0.f, 30.f * static_cast<float>(frame), 0.f});
    // Recorded after the carrier has moved and before the tick, which is the pose the emitter has
    // when this frame's particle is born.
    born.push_back(ps.transform().position());
    forward.push_back(ps.transform().forward());
    Frames(1);
  }
  ASSERT_EQ(ps.particleCount(), 6);
  for (int i = 0; i < 6; ++i) {
    // Particle i has moved in 5 - i frames at 0.5 units each: 2.5 units for the first, none for
    // the last. The index matches the birth order because nothing dies within 100 s.
    const float flown = 4.f * kDt * static_cast<float>(5 - i);  // a newborn first moves the frame after
    const engine::Vec3 want = born[i] + forward[i] * flown;
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(ps.positions()[i][axis], want[axis], 1e-4f) << "particle " << i;
  }
}

TEST_F(FxTest, LocalParticlesTurnWithTheirParentAndStillFallStraightDown) {
  auto& parent = engine::GameObject::Create("parent");
  ParticleSystem& ps = Effect("aura", 100.f, &parent.transform());
  ps.simulationSpace = engine::SimulationSpace::Local;
  ps.transform().SetLocalPosition({1.f, 0.f, 0.f});
  ps.shape.radius = 0.f;
  ps.bursts = {ParticleBurst{0.f, 1}};
  Frames(1);
  ASSERT_EQ(ps.particleCount(), 1);
  EXPECT_NEAR(ps.positions()[0].x, 1.f, 1e-5f);

  parent.transform().SetEulerAngles({0.f, 90.f, 0.f});  // the emitter swings round
  Frames(1);
  const engine::Vec3 emitter = ps.transform().position();
  // The quarter turn carries the emitter about 1.41 units away from (1, 0, 0). Without this guard
  // the next check would also pass if nothing had turned.
  ASSERT_GT(glm::length(emitter - engine::Vec3(1.f, 0.f, 0.f)), 1.f);
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(ps.positions()[0][axis], emitter[axis], 1e-5f);

  parent.transform().SetEulerAngles({0.f, 90.f, 90.f});  // now lying on its side
  Frames(1);
  // Taken after the parent has been laid over, so the difference to the later position comes from
  // gravity alone.
  const engine::Vec3 before = ps.positions()[0];
  ps.gravityModifier = 1.f;
  Frames(2);
  const engine::Vec3 after = ps.positions()[0];
  EXPECT_LT(after.y, before.y - 0.1f);  // gravity still pulls toward the world's down
  // Gravity applied along the emitter's own axes would show up here as sideways drift.
  EXPECT_NEAR(after.x, before.x, 1e-4f);
  EXPECT_NEAR(after.z, before.z, 1e-4f);
}

TEST_F(FxTest, BurstsAndSteadyFlowOfOneFrameShareTheCap) {
  ParticleSystem& ps = Effect();
  ps.maxParticles = 5;
  ps.looping = true;
  ps.duration = 0.25f;
  ps.rateOverTime = 16.f;  // two a frame
  // A negative burst throws none.
  ps.bursts = {ParticleBurst{0.f, 2}, ParticleBurst{0.f, -4}, ParticleBurst{0.2f, 1}};
  ps.Stop();
  ps.Play();
  // Two from the first burst and two from the flow make 4. Letting the -4 count would have
  // cancelled them.
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 4);
  // The second step covers 0.125 to 0.25 s and so includes the burst at 0.2. That one and the
  // flow's two would make 7, but the cap leaves room for one.
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 5);
}
