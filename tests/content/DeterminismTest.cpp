// The Arena played twice from one seed and one input script must come out the same, frame by
// frame: in one process (where the second run's objects sit at other addresses), in a forked
// process, after or beside another runtime that uses its own input, language, store and draws,
// and beside a second run playing at the same time. A failure names the first frame that differs
// and the lines of the state that differ there.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Determinism.h"
#include "engine/core/Random.h"
#include "engine/data/Localization.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderSystem.h"
#include "engine/sensing/DetectionSensor.h"

namespace {

using determinism::ArenaPlayer;
using determinism::ArenaScript;
using determinism::ArenaTrace;

// The frame where two traces first part, or -1 when they agree (a shorter trace differs where it ends).
int FirstDifference(const ArenaTrace& a, const ArenaTrace& b) {
  const std::size_t n = std::min(a.hashes.size(), b.hashes.size());
  for (std::size_t i = 0; i < n; ++i)
    if (a.hashes[i] != b.hashes[i]) return static_cast<int>(i);
  return a.hashes.size() == b.hashes.size() ? -1 : static_cast<int>(n);
}

// Something done to a run after some of its frames (the runtime, the frame just played).
using FrameHook = std::function<void(engine::Runtime&, int)>;

std::string StateAt(const ArenaScript& script, int frame, const FrameHook& hook) {
  std::string state;
  ArenaPlayer(script).Play([&](engine::Runtime& rt, int f) {
    if (hook) hook(rt, f);
    if (f == frame) state = determinism::DescribeState(rt);
  });
  return state;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Replays the script to the first differing frame, once plainly and once with `otherHook` (the
// other run's circumstances, as far as they can be had in this process), and shows the lines of
// the state that differ there.
std::string Explain(const ArenaScript& script, const ArenaTrace& reference, const ArenaTrace& other,
                    const FrameHook& otherHook = {}) {
  const int frame = FirstDifference(reference, other);
  if (frame < 0) return "the runs agree";
  const std::vector<std::string> want = Lines(StateAt(script, frame, {}));
  const std::vector<std::string> again = Lines(StateAt(script, frame, otherHook));
  std::ostringstream out;
  out << "first difference at frame " << frame << " of " << reference.hashes.size() << " (best combo "
      << reference.bestCombo << " against " << other.bestCombo << ")";
  if (want == again) return out.str() + "; a replay here matches the reference";
  const std::size_t n = std::max(want.size(), again.size());
  for (std::size_t i = 0, shown = 0; i < n && shown < 12; ++i) {
    const std::string a = i < want.size() ? want[i] : "<none>";
    const std::string b = i < again.size() ? again[i] : "<none>";
    if (a != b) out << "\n  " << a << "  |  " << b, ++shown;
  }
  return out.str();
}

// Blocks of odd sizes held while a run plays, every other one freed again, so the run's objects
// land at other addresses and in no particular address order.
std::vector<std::unique_ptr<char[]>> Clutter(int count) {
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < count; ++i) blocks.emplace_back(new char[static_cast<std::size_t>(24 + (i * 37) % 500)]);
  for (int i = count - 1; i >= 0; i -= 2) blocks[static_cast<std::size_t>(i)].reset();
  return blocks;
}

class ArenaDeterminism : public ::testing::Test {
 protected:
  static const ArenaTrace& Reference() {
    static const ArenaTrace trace = ArenaPlayer(ArenaScript{}).Play();
    return trace;
  }
  void SetUp() override {
    ASSERT_EQ(Reference().error, "");
    ASSERT_EQ(Reference().hashes.size(), static_cast<std::size_t>(ArenaScript{}.frames + 3));
  }
};

TEST_F(ArenaDeterminism, TheScriptedRunFightsAndChangesTheState) {
  // A run that stands idle would agree with anything; this one lands hits and kills.
  EXPECT_GE(Reference().bestCombo, 10);
  EXPECT_GE(Reference().deadDummies, 2);
  const std::vector<std::uint64_t>& h = Reference().hashes;
  EXPECT_NE(h.front(), h.back());
  std::size_t changed = 0;
  for (std::size_t i = 1; i < h.size(); ++i) changed += h[i] != h[i - 1] ? 1 : 0;
  EXPECT_GT(changed, h.size() / 2) << "the state stood still on most frames";
}

TEST_F(ArenaDeterminism, ASecondRunInTheSameProcessMatchesFrameByFrame) {
  auto clutter = Clutter(3000);
  const ArenaTrace again = ArenaPlayer(ArenaScript{}).Play();
  ASSERT_EQ(again.error, "");
  EXPECT_EQ(FirstDifference(Reference(), again), -1) << Explain(ArenaScript{}, Reference(), again);
}

TEST_F(ArenaDeterminism, AForkedProcessMatchesFrameByFrame) {
  int channel[2];
  ASSERT_EQ(pipe(channel), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(channel[0]);
    auto clutter = Clutter(7001);
    const ArenaTrace trace = ArenaPlayer(ArenaScript{}).Play();
    const auto* bytes = reinterpret_cast<const char*>(trace.hashes.data());
    std::size_t left = trace.hashes.size() * sizeof(std::uint64_t);
    while (left > 0) {
      const ssize_t n = write(channel[1], bytes, left);
      if (n <= 0) _exit(2);
      bytes += n;
      left -= static_cast<std::size_t>(n);
    }
    _exit(trace.error.empty() ? 0 : 1);
  }
  close(channel[1]);
  ArenaTrace forked;
  std::uint64_t value = 0;
  std::size_t got = 0;
  char* into = reinterpret_cast<char*>(&value);
  for (ssize_t n; (n = read(channel[0], into + got, sizeof value - got)) > 0;) {
    got += static_cast<std::size_t>(n);
    if (got == sizeof value) forked.hashes.push_back(value), got = 0;
  }
  close(channel[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the forked run failed, status " << status;
  EXPECT_EQ(FirstDifference(Reference(), forked), -1) << Explain(ArenaScript{}, Reference(), forked);
}

// A runtime made after the arena's, with a physics world and a renderer of its own, alive from
// one frame to another.
FrameHook NewerRuntimeBetween(int from, int to) {
  auto newer = std::make_shared<std::optional<engine::Runtime>>();
  return [=](engine::Runtime&, int frame) {
    if (frame == from) {
      newer->emplace();
      engine::PhysicsWorld::Current();
      engine::RenderSystem::Current();
    }
    if (frame == to) newer->reset();
  };
}

TEST_F(ArenaDeterminism, ANewerRuntimeAliveForAWhileChangesNothing) {
  // Between frames the newer runtime is the current one; each frame must still run entirely in
  // the arena's own runtime, its physics and its screen projection included.
  const ArenaTrace trace = ArenaPlayer(ArenaScript{}).Play(NewerRuntimeBetween(100, 400));
  ASSERT_EQ(trace.error, "");
  EXPECT_EQ(FirstDifference(Reference(), trace), -1)
      << Explain(ArenaScript{}, Reference(), trace, NewerRuntimeBetween(100, 400));
}

// Uses every module of the current runtime the way a second game would: another language, a
// store with other progress, keys and a finger held, another screen, its own draws, a listener
// on the log and a frame played.
void MeddleInTheCurrentRuntime() {
  engine::Localization::SetLanguage(engine::SystemLanguage::French);
  engine::SettingsStore::OpenMemory();
  engine::SettingsStore::SetInt("PI_Gem_Have", 999);
  engine::SettingsStore::SetInt("PI_Level", 9);
  engine::Input::Push({engine::InputEvent::Kind::KeyDown, 0, {}, engine::Key::D});
  engine::Input::Push({engine::InputEvent::Kind::PointerDown, 7, {10.f, 10.f}});
  engine::Screen::Set(300, 200);
  engine::Random::Seed(99);
  for (int i = 0; i < 50; ++i) engine::Random::Range(0.f, 1.f);
  engine::Log::Subscribe([](const std::string&, const std::string&, engine::LogType) {});
  engine::Runtime::Current().Tick(determinism::kFrame);
}

// A newer runtime, alive from one frame of the arena to another, that meddles with its modules.
FrameHook MeddlingRuntimeBetween(int from, int to) {
  auto newer = std::make_shared<std::optional<engine::Runtime>>();
  return [=](engine::Runtime&, int frame) {
    if (frame == from) {
      newer->emplace();
      MeddleInTheCurrentRuntime();
    }
    if (frame > from && frame < to && newer->has_value()) (*newer)->Tick(determinism::kFrame);
    if (frame == to) newer->reset();
  };
}

TEST_F(ArenaDeterminism, ANewerRuntimeWithItsOwnInputLanguageAndStoreChangesNothing) {
  const ArenaTrace trace = ArenaPlayer(ArenaScript{}).Play(MeddlingRuntimeBetween(100, 400));
  ASSERT_EQ(trace.error, "");
  EXPECT_EQ(FirstDifference(Reference(), trace), -1)
      << Explain(ArenaScript{}, Reference(), trace, MeddlingRuntimeBetween(100, 400));
}

TEST_F(ArenaDeterminism, ARunAfterARuntimeThatMeddledAndEndedMatches) {
  {
    engine::Runtime earlier;
    MeddleInTheCurrentRuntime();
  }
  const ArenaTrace trace = ArenaPlayer(ArenaScript{}).Play();
  ASSERT_EQ(trace.error, "");
  EXPECT_EQ(FirstDifference(Reference(), trace), -1) << Explain(ArenaScript{}, Reference(), trace);
}

TEST_F(ArenaDeterminism, TwoRunsPlayingSideBySideEachMatchTheirRunAlone) {
  // Frame by frame in turn, one with the reference seed and one with another: neither run's
  // draws, input, store or singletons may reach the other.
  ArenaScript other;
  other.seed = 12345;
  const ArenaTrace otherAlone = ArenaPlayer(other).Play();
  ArenaPlayer first(ArenaScript{}), second(other);
  ASSERT_TRUE(first.Begin());
  ASSERT_TRUE(second.Begin());
  for (bool a = true, b = true; a || b;) {
    a = first.Step();
    b = second.Step();
  }
  const ArenaTrace firstTrace = first.Finish();
  const ArenaTrace secondTrace = second.Finish();
  EXPECT_EQ(FirstDifference(Reference(), firstTrace), -1) << Explain(ArenaScript{}, Reference(), firstTrace);
  EXPECT_EQ(FirstDifference(otherAlone, secondTrace), -1) << Explain(other, otherAlone, secondTrace);
  EXPECT_NE(firstTrace.hashes.back(), secondTrace.hashes.back());
}

TEST_F(ArenaDeterminism, AnotherSeedPlaysADifferentRun) {
  // The hash sees what the seed changes (critical hits, attack choices): equal hashes mean equal runs.
  ArenaScript other;
  other.seed = 12345;
  const ArenaTrace trace = ArenaPlayer(other).Play();
  ASSERT_EQ(trace.error, "");
  EXPECT_NE(trace.hashes.back(), Reference().hashes.back());
}

// Targets around a sensor at one distance, some moving with a body and some resting: they are
// listed in the order they were made, not in the order the broadphase happens to keep them.
TEST(EqualDistances, ListInTheOrderTheObjectsWereMade) {
  engine::Log::SetEcho(false);
  engine::Runtime rt;
  auto& sensor = engine::GameObject::Create("Sensor").AddComponent<engine::DetectionSensor>();
  sensor.radius = 5.f;
  std::vector<engine::GameObject*> made;
  const engine::Vec3 spots[] = {{2, 0, 0}, {-2, 0, 0}, {0, 0, 2}, {0, 0, -2}, {0, 2, 0}, {0, -2, 0}};
  for (int i = 0; i < 6; ++i) {
    auto& go = engine::GameObject::Create("Target " + std::to_string(i));
    go.transform().SetPosition(spots[i]);
    go.AddComponent<engine::SphereCollider>().radius = 0.5f;
    if (i % 3 != 1) go.AddComponent<engine::Rigidbody>().useGravity = false;
    made.push_back(&go);
  }
  rt.TickFrames(10, engine::Time::kFixedDeltaTime);
  std::vector<std::string> names;
  for (auto* go : sensor.GetDetected()) names.push_back(go->name());
  std::vector<std::string> want;
  for (auto* go : made) want.push_back(go->name());
  EXPECT_EQ(names, want);
  engine::Log::SetEcho(true);
}

}  // namespace
