/*
 * Checks random ranges and seeding, fixed-step timing and log subscriptions, and above all which
 * state belongs to which runtime. The static calls act on the current runtime: building one makes
 * it current, and a Scope makes another current until the block ends. Log also works with no
 * runtime at all, which the subscriber tests use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "Fixtures.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace coretest;

TEST(Random, IntRangeNeverDrawsTheTop) {
  engine::Runtime rt;
  engine::Random::Seed(3);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) seen.insert(engine::Random::Range(2, 5));
  // With 5000 draws over three values a missing one is practically impossible, so equality shows
  // both that 2 and 4 are reached and that 5 is not.
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(engine::Random::Range(4, 4), 4);
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(engine::Random::Range(4, 1), 4);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
  engine::Runtime rt;
  engine::Random::Seed(4);
  // Both start far outside the range, so the first draw replaces them.
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 20000; ++i) {
    const float v = engine::Random::Range(-1.f, 1.f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, -1.f);
  EXPECT_LE(hi, 1.f);
  // The lowest 0.01 of a range 2 wide should catch about 100 of the 20000 draws, so missing it
  // would point to a skewed generator.
  EXPECT_LT(lo, -0.99f);
  EXPECT_GT(hi, 0.99f);
  EXPECT_EQ(engine::Random::Range(2.f, 2.f), 2.f);
}

TEST(Random, TheSameSeedDrawsTheSameValues) {
  engine::Runtime rt;
  auto draw = [] {
    std::vector<float> v;
    for (int i = 0; i < 10; ++i) v.push_back(engine::Random::Range(0.f, 100.f));
    return v;
  };
  engine::Random::Seed(99);
  auto a = draw();
  engine::Random::Seed(99);
  EXPECT_EQ(a, draw());
}

TEST(Random, EachRuntimeDrawsFromItsOwnGenerator) {
  auto draws = [](int n) {
    std::vector<float> v;
    for (int i = 0; i < n; ++i) v.push_back(engine::Random::Range(0.f, 100.f));
    return v;
  };
  std::vector<float> alone;
  {
    engine::Runtime rt;
    engine::Random::Seed(21);
    alone = draws(8);
  }
  engine::Runtime first;
  // The seed matches the run kept in alone. The 3 draws here and the 5 under the Scope must add up
  // to the same 8 values.
  engine::Random::Seed(21);
  std::vector<float> interleaved = draws(3);
  {
    engine::Runtime beside;  // unseeded, and drawing in between
    const std::vector<float> besideDraws = draws(5);
    engine::Runtime fresh;
    // fresh is the newest runtime and so the current one; neither it nor beside was seeded, so
    // their first five draws agree.
    EXPECT_EQ(draws(5), besideDraws) << "every runtime starts from the same default seed";
    const engine::Runtime::Scope scope(first);
    for (float v : draws(5)) interleaved.push_back(v);
  }
  EXPECT_EQ(interleaved, alone) << "another runtime's draws never move this runtime's generator";
}

TEST(Time, FixedStepsFollowGameTime) {
  CoreTest t;
  struct Counter : engine::Component {
    int fixed = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
      ++fixed;
      // Read inside FixedUpdate, deltaTime is the fixed step of 0.02 and not the frame's 0.05.
      fixedDelta = engine::Time::deltaTime();
    }
  };
  auto& c = engine::GameObject::Create("c").AddComponent<Counter>();
  t.rt.TickFrames(10, 0.05f);  // 0.5 s: 25 fixed steps of 0.02 s
  EXPECT_EQ(c.fixed, 25);
  EXPECT_FLOAT_EQ(c.fixedDelta, 0.02f);
  // At scale zero game time stands still, so ten more frames add no fixed steps, while the
  // unscaled delta still reports the frame's 0.05.
  engine::Time::SetTimeScale(0.f);
  t.rt.TickFrames(10, 0.05f);
  EXPECT_EQ(c.fixed, 25);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.f);
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.05f);
}

TEST(Log, ARuntimesSubscribersHearOnlyLinesWrittenWhileItIsCurrent) {
  engine::Log::SetEcho(false);
  std::vector<std::string> process, first, second;
  // Subscribed before a runtime exists, this one is tied to none and hears every line, including
  // the one logged after both runtimes are gone.
  const auto all =
      engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType) { process.push_back(m); });
  auto one = std::make_unique<engine::Runtime>();
  // Made while one is current, so it belongs to that runtime. The id is not kept because
  // destroying the runtime ends the subscription.
  engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType) { first.push_back(m); });
  {
    engine::Runtime two;
    const auto id =
        engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType) { second.push_back(m); });
    engine::Log::Info("in two");
    {
      // For this block one is current again, so its subscriber hears the line and the subscriber
      // of two does not.
      const engine::Runtime::Scope scope(*one);
      engine::Log::Info("in one");
    }
    engine::Log::Unsubscribe(id);
    engine::Log::Info("two, unheard");
  }
  one.reset();  // its subscriber goes with it
  engine::Log::Info("no runtime");
  engine::Log::Unsubscribe(all);
  engine::Log::SetEcho(true);
  EXPECT_EQ(process, (std::vector<std::string>{"in two", "in one", "two, unheard", "no runtime"}));
  EXPECT_EQ(first, (std::vector<std::string>{"in one"}));
  EXPECT_EQ(second, (std::vector<std::string>{"in two"}));
}

TEST(Log, SubscribersHearEveryLineWithItsType) {
  std::vector<std::pair<std::string, engine::LogType>> heard;
  engine::Log::SetEcho(false);
  auto id = engine::Log::Subscribe(
      [&](const std::string& m, const std::string&, engine::LogType t) { heard.emplace_back(m, t); });
  engine::Log::Info("hello");
  engine::Log::Warning("careful");
  engine::Log::Error("broken");
  engine::Log::Unsubscribe(id);
  engine::Log::Info("unheard");
  engine::Log::SetEcho(true);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0], std::make_pair(std::string("hello"), engine::LogType::Log));
  // The numeric values are pinned too, so reordering the enum would fail here.
  EXPECT_EQ(static_cast<int>(heard[1].second), 2);
  EXPECT_EQ(static_cast<int>(heard[2].second), 0);
}
