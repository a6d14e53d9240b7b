/*
 * Hooks and systems push a hand-driven clock forward by known amounts, and the tests check which
 * share of a frame each amount lands in. The fixture installs that clock first, then adds the two
 * systems and the hooks. The last test leaves the default clock in place and really sleeps.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Fixtures.h"
#include "engine/core/FrameTimings.h"

using namespace coretest;

namespace {
// A clock the fixture's hooks move by hand, so each phase's share is known to the millisecond.
double g_now = 0.0;

struct SlowPhysics : engine::System {
  void FixedStep(float) override { g_now += 2.0; }
};
struct SlowDrawing : engine::System {
  void Render() override { g_now += 5.0; }
};
struct SlowHooks : engine::Component {
  void FixedUpdate() override { g_now += 1.0; }
  void Update() override { g_now += 3.0; }
  void LateUpdate() override { g_now += 0.5; }
};
struct Watcher : engine::Component {
  engine::FrameTimings seen;
  // Copies the timings in the middle of a frame, so the test can look afterwards at what was
  // reported then.
  void Update() override { seen = engine::Runtime::Current().frameTimings(); }
};

class FrameTimingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 0.0;
    // The lambda captures nothing and reads the global, so it sees whatever the hooks added last.
    t.rt.SetTimingClock([] { return g_now; });
    t.rt.GetSystem<SlowPhysics>();
    t.rt.GetSystem<SlowDrawing>();
    engine::GameObject::Create("hooks").AddComponent<SlowHooks>();
  }
  CoreTest t;
};
}  // namespace

TEST_F(FrameTimingsTest, SplitAFrameIntoPhysicsDrawingAndLogic) {
  t.rt.Tick(0.04f);  // two fixed steps
  const engine::FrameTimings& f = t.rt.frameTimings();
  EXPECT_DOUBLE_EQ(f.physicsMs, 4.0) << "the systems' fixed steps, both of them";
  EXPECT_DOUBLE_EQ(f.renderMs, 5.0);
  // With two fixed steps, FixedUpdate adds 2 x 1 ms, then Update 3 ms and LateUpdate 0.5 ms, 5.5
  // ms in all.
  EXPECT_DOUBLE_EQ(f.logicMs, 2.0 + 3.0 + 0.5) << "FixedUpdate hooks are game logic, not physics";
}

TEST_F(FrameTimingsTest, AFrameWithoutFixedStepSpendsNothingOnPhysics) {
  t.rt.Tick(0.04f);
  t.rt.Tick(0.01f);  // below one fixed step
  // Zero, not the 4 ms of the frame before: the shares start afresh with a new frame.
  EXPECT_DOUBLE_EQ(t.rt.frameTimings().physicsMs, 0.0);
  EXPECT_DOUBLE_EQ(t.rt.frameTimings().logicMs, 3.5);
}

TEST_F(FrameTimingsTest, DuringAFrameTheLastFinishedFrameIsReported) {
  auto& watcher = engine::GameObject::Create("watcher").AddComponent<Watcher>();
  t.rt.Tick(0.04f);
  EXPECT_DOUBLE_EQ(watcher.seen.renderMs, 0.0) << "nothing had finished before the first frame";
  t.rt.Tick(0.02f);
  EXPECT_DOUBLE_EQ(watcher.seen.physicsMs, 4.0) << "the first frame's two steps, not the second's one";
}

TEST(FrameTimings, AreMeasuredOnTheSteadyClockByDefault) {
  CoreTest t;
  struct Sleeper : engine::Component {
    void Update() override { std::this_thread::sleep_for(std::chrono::milliseconds(4)); }
  };
  engine::GameObject::Create("sleeper").AddComponent<Sleeper>();
  t.rt.Tick(0.016f);
  // A sleep may last longer than asked but not shorter, so a lower bound is all that can be
  // checked.
  EXPECT_GE(t.rt.frameTimings().logicMs, 4.0);
}
