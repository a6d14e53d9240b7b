#include <gtest/gtest.h>

#include <algorithm>

#include "Fixtures.h"

using namespace coretest;

namespace {
std::vector<int>& Animated() {
  static std::vector<int> v;
  return v;
}
template <int N>
struct Numbered : engine::System {
  void Animate(float) override { Animated().push_back(N); }
};
template <int... N>
void MakeAll(std::integer_sequence<int, N...>) {
  (engine::Runtime::Current().GetSystem<Numbered<N + 1>>(), ...);
}
// Makes twenty more systems the first time it animates, as a hook using a module first would.
struct Maker : engine::System {
  bool made = false;
  void Animate(float) override {
    Animated().push_back(0);
    if (made) return;
    made = true;
    MakeAll(std::make_integer_sequence<int, 20>{});
  }
};
}  // namespace

TEST(Runtime, SystemsMadeDuringAPassJoinFromTheNextPass) {
  CoreTest t;
  Animated().clear();
  t.rt.GetSystem<Maker>();
  t.Frame();
  EXPECT_EQ(Animated(), (std::vector<int>{0}));
  Animated().clear();
  t.Frame();
  ASSERT_EQ(Animated().size(), 21u);
  EXPECT_EQ(Animated().front(), 0);
  EXPECT_EQ(Animated().back(), 20);
}

TEST(Runtime, FrameRunsPhasesInOrder) {
  CoreTest t;
  static std::vector<std::string> order;
  order.clear();
  struct PhaseSystem : engine::System {
    void BeginFrame() override { order.push_back("begin"); }
    void FixedStep(float) override { order.push_back("physics"); }
    void Animate(float) override { order.push_back("animate"); }
    void Render() override { order.push_back("render"); }
    void EndFrame() override { order.push_back("end"); }
  };
  struct Hooks : engine::Component {
    void Start() override { order.push_back("start"); }
    void FixedUpdate() override { order.push_back("fixed"); }
    void Update() override { order.push_back("update"); }
    void LateUpdate() override { order.push_back("late"); }
  };
  t.rt.GetSystem<PhaseSystem>();
  engine::GameObject::Create("h").AddComponent<Hooks>();
  t.rt.Tick(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"begin", "start", "fixed", "physics", "update", "animate", "late",
                                             "render", "end"}));
}

TEST(Runtime, EndingAnOlderRuntimeLeavesTheNewerOneCurrent) {
  auto older = std::make_unique<engine::Runtime>();
  engine::Runtime newer;
  EXPECT_EQ(&engine::Runtime::Current(), &newer);
  {
    const engine::Runtime::Scope scope(*older);
    EXPECT_EQ(&engine::Runtime::Current(), older.get());
  }
  older.reset();
  EXPECT_EQ(engine::Runtime::TryCurrent(), &newer);
  engine::GameObject& go = engine::GameObject::Create("made after the older runtime ended");
  EXPECT_EQ(newer.liveObjectCount(), 1u);
  EXPECT_TRUE(go.IsAlive());
}

namespace {
std::vector<std::string>& Calls() {
  static std::vector<std::string> v;
  return v;
}
// Writes Update only.
struct Updating : engine::Component {
  std::string label;
  void Update() override { Calls().push_back(label + ":update"); }
};
// Writes LateUpdate only: its Update and FixedUpdate are the base's, called once and then never.
struct LateOnly : engine::Component {
  std::string label;
  void LateUpdate() override { Calls().push_back(label + ":late"); }
};
template <class C>
C& Make(const std::string& label) {
  auto& c = engine::GameObject::Create(label).AddComponent<C>();
  c.label = label;
  return c;
}
}  // namespace

// Hooks a class leaves alone drop out of the walk, and freeing objects or making new ones keeps
// the rest in creation order.
TEST(Runtime, EachHookReachesTheComponentsThatWriteItInCreationOrder) {
  CoreTest t;
  Calls().clear();
  Updating& a = Make<Updating>("a");
  Make<LateOnly>("b");
  Make<Updating>("c");
  t.rt.Tick(0.02f);
  t.rt.Tick(0.02f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a:update", "c:update", "b:late", "a:update", "c:update", "b:late"}));
  Calls().clear();
  engine::Destroy(a.gameObject());
  t.rt.Tick(0.02f);  // a still runs this frame; it is freed at the end of it
  Make<Updating>("d");
  Make<LateOnly>("e");
  t.rt.Tick(0.02f);
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"a:update", "c:update", "b:late", "c:update", "d:update", "b:late", "e:late"}));
}

namespace {
// Switches another component on or off from its Update.
struct Switcher : engine::Component {
  engine::Component* target = nullptr;
  bool turnOn = true;
  void Update() override {
    if (target) target->SetEnabled(turnOn);
    target = nullptr;
  }
};
}  // namespace

// A walk visits only what is live: components switched off, or on inactive objects, are not in
// its list at all, so a level full of dormant rooms costs what its active part costs.
TEST(Runtime, HookListsHoldOnlyLiveComponentsThatUseTheHook) {
  CoreTest t;
  Calls().clear();
  Updating& on = Make<Updating>("on");
  std::vector<Updating*> off;
  for (int i = 0; i < 50; ++i) {
    off.push_back(&Make<Updating>("off"));
    off.back()->SetEnabled(false);
  }
  engine::GameObject& dormant = engine::GameObject::Create("dormant");
  dormant.SetActive(false);
  for (int i = 0; i < 50; ++i) dormant.AddComponent<Updating>().label = "dormant";
  t.rt.Tick(0.02f);
  t.rt.Tick(0.02f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"on:update", "on:update"}));
  // The base FixedUpdate and LateUpdate ran once, found idle, and let go of the one live component.
  EXPECT_EQ(t.rt.hookedCounts().update, 1u);
  EXPECT_EQ(t.rt.hookedCounts().fixedUpdate, 0u);
  EXPECT_EQ(t.rt.hookedCounts().lateUpdate, 0u);

  off[7]->SetEnabled(true);
  dormant.SetActive(true);
  on.SetEnabled(false);
  EXPECT_EQ(t.rt.hookedCounts().update, 51u) << "switching on joins, switching off leaves";
  Calls().clear();
  t.rt.Tick(0.02f);
  EXPECT_EQ(Calls().size(), 51u);
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "on:update"), 0);
  dormant.SetActive(false);
  EXPECT_EQ(t.rt.hookedCounts().update, 1u);
}

// A walk reaches what is live when its turn comes, as when every component stood in the list:
// one switched on ahead of the walk runs in it, one behind it from the next frame, one switched
// off ahead of it does not run, and one made during the walk waits for its Start next frame.
TEST(Runtime, ComponentsSwitchedDuringAWalkRunWhenLiveAtTheirTurn) {
  CoreTest t;
  Calls().clear();
  Updating& early = Make<Updating>("early");
  Switcher& switcher = engine::GameObject::Create("switcher").AddComponent<Switcher>();
  Updating& ahead = Make<Updating>("ahead");
  Updating& off = Make<Updating>("off");
  t.rt.Tick(0.02f);  // every one has started
  early.SetEnabled(false);
  ahead.SetEnabled(false);
  Calls().clear();

  switcher.target = &ahead;
  t.rt.Tick(0.02f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ahead:update", "off:update"}));
  Calls().clear();
  switcher.target = &early;
  t.rt.Tick(0.02f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ahead:update", "off:update"})) << "early was passed already";
  Calls().clear();
  t.rt.Tick(0.02f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"early:update", "ahead:update", "off:update"}));

  Calls().clear();
  switcher.target = &off;
  switcher.turnOn = false;
  t.rt.Tick(0.02f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"early:update", "ahead:update"}));
  EXPECT_EQ(t.rt.hookedCounts().update, 3u) << "early, the switcher and ahead, each once";
}

// Switching off and on again inside one walk keeps one slot, and a component made inside the
// walk starts the next frame and runs from then.
TEST(Runtime, AWalkKeepsOneSlotPerComponentThroughSwitching) {
  CoreTest t;
  Calls().clear();
  struct Flicker : engine::Component {
    engine::Component* target = nullptr;
    bool spawn = false;
    void Update() override {
      if (target) {
        target->SetEnabled(false);
        target->SetEnabled(true);
        target->SetEnabled(false);
        target->SetEnabled(true);
      }
      if (spawn) Make<Updating>("spawned");
      target = nullptr;
      spawn = false;
    }
  };
  Flicker& flicker = engine::GameObject::Create("flicker").AddComponent<Flicker>();
  Updating& a = Make<Updating>("a");
  t.rt.Tick(0.02f);
  Calls().clear();
  flicker.target = &a;
  flicker.spawn = true;
  t.rt.Tick(0.02f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a:update"}));
  Calls().clear();
  t.rt.Tick(0.02f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"a:update", "spawned:update"}));
  EXPECT_EQ(t.rt.hookedCounts().update, 3u);
}
