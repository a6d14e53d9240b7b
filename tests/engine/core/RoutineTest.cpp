/*
 * Drives coroutines and delayed calls through whole frames and checks in which frame each step
 * runs. A Runner component starts routines that note the frame number at each step, and the tests
 * compare those marks with the expected frames. The routines belong to the component that started
 * them, so deactivating or destroying its object ends them, as does stopping them by hand. The
 * task count of the scheduler shows that ended routines are really dropped.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "core/RoutineScheduler.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

using namespace coretest;
using engine::GameObject;

namespace {
// Frames are 0.1 s; the runner notes the frame number at each step of its routine.
struct Runner : engine::Component {
  RUMBLE_TYPE(Runner, engine::Component)

 public:
  std::vector<int> marks;
  bool flag = false;
  void Mark() { marks.push_back(engine::Time::frameCount()); }

  engine::Routine Seconds(float s) {
    Mark();
    co_await engine::WaitForSeconds{s};
    Mark();
  }
  engine::Routine Frames() {
    Mark();
    co_await engine::NextFrame{};
    Mark();
    co_await engine::NextFrame{};
    Mark();
  }
  engine::Routine Until() {
    co_await engine::WaitUntil{[this] { return flag; }};
    Mark();
  }
  // The routine keeps a reference to the list across its wait, so the caller's vector must outlive
  // the routine.
  engine::Routine EndOfFrame(std::vector<std::string>& order) {
    order.push_back("routine-before");
    co_await engine::WaitForEndOfFrame{};
    order.push_back("routine-eof");
  }
  engine::Routine Child() {
    co_await engine::WaitForSeconds{0.2f};
    Mark();
  }
  engine::Routine Parent() {
    Mark();
    co_await Child();
    Mark();
  }
  engine::Routine Instant() {
    Mark();
    co_return;
  }
  engine::Routine Nothing() { co_return; }
  // Five marks fall before the first real wait: its own, one from each Instant, its own again and
  // the one that opens Parent. The last three follow when Parent's child wakes.
  engine::Routine Chain() {
    Mark();
    co_await Instant();
    co_await Instant();
    Mark();
    co_await Parent();
    Mark();
  }
  engine::Routine ManyInstant(int count) {
    for (int i = 0; i < count; ++i) co_await Nothing();
    Mark();
    co_await engine::NextFrame{};
    Mark();
  }
  engine::Routine Forever() {
    for (;;) {
      co_await engine::NextFrame{};
      Mark();
    }
  }
  engine::Routine StopsItself() {
    Mark();
    // The routine is running while it is stopped, so it goes on to the next co_await and is not
    // resumed from there; the second Mark must not happen.
    StopAllCoroutines();
    co_await engine::NextFrame{};
    Mark();
  }
  void Tick() { Mark(); }
};

struct EofWatcher : engine::Component {
  std::vector<std::string>* order = nullptr;
  void LateUpdate() override { order->push_back("late-update"); }
};

// Binding gives Tick a name, which is how Invoke, CancelInvoke and IsInvoking find it.
void Runner::Bind(engine::Binder<Runner>& b) { b.Method(BIND(Tick)); }

Runner& MakeRunner() {
  engine::TypeRegistry::Get().Register<Runner>();
  return GameObject::Create("runner").AddComponent<Runner>();
}
}  // namespace

TEST(Routine, RunsAtOnceUpToTheFirstWait) {
  CoreTest t;
  Runner& r = MakeRunner();
  r.StartCoroutine(r.Seconds(1.f));
  EXPECT_EQ(r.marks.size(), 1u);
}

TEST(Routine, WaitForSecondsCountsScaledGameTime) {
  struct Case {
    float seconds;
    float timeScale;
    int resumeFrame;
  };
  // Each wait starts in frame 1. At 0.1 s a frame, 0.25 s is over after three more frames, in
  // frame 4. A wait of 0 still lasts until frame 2. At half speed a frame counts 0.05 s, so 0.3 s
  // takes six frames and ends in frame 7.
  for (const Case& c : {Case{0.25f, 1.f, 4}, Case{0.3f, 1.f, 4}, Case{0.f, 1.f, 2}, Case{0.3f, 0.5f, 7}}) {
    CoreTest t;
    engine::Time::SetTimeScale(c.timeScale);
    Runner& r = MakeRunner();
    t.Frame();  // frame 1
    r.StartCoroutine(r.Seconds(c.seconds));
    t.Frame(8);
    ASSERT_EQ(r.marks.size(), 2u) << c.seconds;
    EXPECT_EQ(r.marks[1], c.resumeFrame) << "seconds " << c.seconds << " scale " << c.timeScale;
  }
}

TEST(Routine, NextFrameResumesOncePerFrame) {
  CoreTest t;
  Runner& r = MakeRunner();
  t.Frame();
  r.StartCoroutine(r.Frames());
  t.Frame(3);
  EXPECT_EQ(r.marks, (std::vector<int>{1, 2, 3}));
}

TEST(Routine, WaitUntilChecksOnceAFrame) {
  CoreTest t;
  Runner& r = MakeRunner();
  r.StartCoroutine(r.Until());
  t.Frame(3);
  EXPECT_TRUE(r.marks.empty());
  r.flag = true;
  t.Frame();
  EXPECT_EQ(r.marks, (std::vector<int>{4}));
}

TEST(Routine, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
  CoreTest t;
  std::vector<std::string> order;
  struct Starter : engine::Component {
    Runner* runner = nullptr;
    std::vector<std::string>* order = nullptr;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      // Starting from Update puts the wait before this frame's LateUpdate, so the routine can
      // still resume at the end of the same frame.
      runner->StartCoroutine(runner->EndOfFrame(*order));
    }
  };
  Runner& r = MakeRunner();
  auto& w = GameObject::Create("w").AddComponent<EofWatcher>();
  w.order = &order;
  auto& s = GameObject::Create("s").AddComponent<Starter>();
  s.runner = &r;
  s.order = &order;
  t.Frame();
  EXPECT_EQ(order, (std::vector<std::string>{"routine-before", "late-update", "routine-eof"}));
}

TEST(Routine, AwaitingARoutineRunsItToItsEnd) {
  CoreTest t;
  Runner& r = MakeRunner();
  t.Frame();
  r.StartCoroutine(r.Parent());
  t.Frame(4);
  // Parent marks frame 1, and the child's 0.2 s end two frames later. The child and the waiting
  // Parent then both mark frame 3, with no extra frame for the return.
  EXPECT_EQ(r.marks, (std::vector<int>{1, 3, 3}));
}

TEST(Routine, AwaitedRoutinesThatNeverWaitLetTheCallerGoOnInTheSameFrame) {
  CoreTest t;
  Runner& r = MakeRunner();
  t.Frame();
  r.StartCoroutine(r.Chain());
  EXPECT_EQ(r.marks, (std::vector<int>{1, 1, 1, 1, 1})) << "up to the wait inside Parent's child";
  t.Frame(4);
  EXPECT_EQ(r.marks, (std::vector<int>{1, 1, 1, 1, 1, 3, 3, 3})) << "child, Parent and Chain go on in one frame";
  EXPECT_EQ(engine::Runtime::Current().routines().taskCount(), 0u);
}

TEST(Routine, AwaitingManyRoutinesInALoopKeepsTheStackFlat) {
  CoreTest t;
  Runner& r = MakeRunner();
  t.Frame();
  // If each finished routine resumed its caller through a nested call, 300000 rounds would
  // overflow the stack. All of them must finish inside StartCoroutine, still in frame 1.
  r.StartCoroutine(r.ManyInstant(300000));
  EXPECT_EQ(r.marks, (std::vector<int>{1}));
  t.Frame();
  EXPECT_EQ(r.marks, (std::vector<int>{1, 2}));
}

TEST(Routine, StopsWhenTheObjectIsDeactivatedAndStaysStopped) {
  CoreTest t;
  Runner& r = MakeRunner();
  r.StartCoroutine(r.Forever());
  t.Frame(2);
  const std::size_t before = r.marks.size();
  r.gameObject().SetActive(false);
  // Switching the object back on must not revive the routine: deactivation ends it and does not
  // merely pause it.
  r.gameObject().SetActive(true);
  t.Frame(3);
  EXPECT_EQ(r.marks.size(), before);
  EXPECT_EQ(t.rt.routines().taskCount(), 0u);
}

TEST(Routine, StopsWhenAParentIsDeactivated) {
  CoreTest t;
  Runner& r = MakeRunner();
  auto& parent = GameObject::Create("parent");
  r.transform().SetParent(&parent.transform());
  r.StartCoroutine(r.Forever());
  parent.SetActive(false);
  parent.SetActive(true);
  t.Frame(2);
  EXPECT_TRUE(r.marks.empty());
}

TEST(Routine, DisablingOnlyTheComponentKeepsItRunning) {
  CoreTest t;
  Runner& r = MakeRunner();
  r.StartCoroutine(r.Forever());
  // Unlike deactivating the object, this leaves the routine running, so both frames add a mark.
  r.SetEnabled(false);
  t.Frame(2);
  EXPECT_EQ(r.marks.size(), 2u);
}

TEST(Routine, StopsWhenTheObjectIsDestroyed) {
  CoreTest t;
  Runner& r = MakeRunner();
  r.StartCoroutine(r.Forever());
  engine::Destroy(r.gameObject());
  t.Frame(3);
  EXPECT_EQ(t.rt.routines().taskCount(), 0u);
}

TEST(Routine, StopAllCoroutinesFromInsideARoutineEndsItAtItsNextWait) {
  CoreTest t;
  Runner& r = MakeRunner();
  r.StartCoroutine(r.StopsItself());
  t.Frame(3);
  EXPECT_EQ(r.marks.size(), 1u);
  EXPECT_EQ(t.rt.routines().taskCount(), 0u);
}

TEST(Routine, StopCoroutineEndsOnlyThatRoutine) {
  CoreTest t;
  Runner& r = MakeRunner();
  auto a = r.StartCoroutine(r.Forever());
  r.StartCoroutine(r.Until());
  // Forever would mark in each of the next frames, so empty marks show that it ended. Until sits
  // on the same component and must still answer to the flag.
  r.StopCoroutine(a);
  t.Frame(2);
  EXPECT_TRUE(r.marks.empty());
  r.flag = true;
  t.Frame();
  EXPECT_EQ(r.marks.size(), 1u);
}

TEST(Routine, DoesNotStartOnAnInactiveObject) {
  CoreTest t;
  Runner& r = MakeRunner();
  r.gameObject().SetActive(false);
  // The returned handle tests false, and the empty marks show that not even the part before the
  // first wait ran.
  EXPECT_FALSE(r.StartCoroutine(r.Seconds(0.1f)));
  EXPECT_TRUE(r.marks.empty());
}

TEST(Invoke, CallsTheMethodAfterTheDelay) {
  CoreTest t;
  Runner& r = MakeRunner();
  r.Invoke("Tick", 0.35f);
  EXPECT_TRUE(r.IsInvoking("Tick"));
  // Three frames reach only 0.3 s, short of the 0.35 s delay; the fourth reaches 0.4 s and makes
  // the call.
  t.Frame(3);
  EXPECT_TRUE(r.marks.empty());
  t.Frame();
  EXPECT_EQ(r.marks, (std::vector<int>{4}));
  EXPECT_FALSE(r.IsInvoking("Tick"));
}

TEST(Invoke, CancelAndDestroyDropPendingCalls) {
  CoreTest t;
  Runner& r = MakeRunner();
  r.Invoke("Tick", 0.1f);
  r.CancelInvoke("Tick");
  t.Frame(2);
  EXPECT_TRUE(r.marks.empty());
  Runner& other = GameObject::Create("other").AddComponent<Runner>();
  other.Invoke("Tick", 0.2f);
  engine::Destroy(other.gameObject());
  const int errors = engine::Log::errorCount();
  t.Frame(3);  // the call to the destroyed component is dropped, not attempted
  EXPECT_EQ(engine::Log::errorCount(), errors);
  EXPECT_TRUE(r.marks.empty());
}

TEST(Invoke, AnUnknownMethodLogsAnError) {
  CoreTest t;
  Runner& r = MakeRunner();
  // The error count runs on across calls, so the test compares it with its value from before.
  const int errors = engine::Log::errorCount();
  r.Invoke("Nope", 0.f);
  t.Frame();
  EXPECT_EQ(engine::Log::errorCount(), errors + 1);
}
