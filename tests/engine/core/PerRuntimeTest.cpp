/*
 * Checks that one static PerRuntime handle holds a separate target for each Runtime. Making a
 * Runtime makes it current; a plain read or write of the handle uses the current runtime, while
 * get(runtime) or a Runtime::Scope reaches another. Targets must vanish with their runtime or
 * their component, without touching the slots of other runtimes or handles.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Fixtures.h"
#include "engine/core/PerRuntime.h"

using coretest::Recorder;
using engine::GameObject;
using engine::Runtime;

namespace {
struct Manager : engine::Component {
  static inline engine::PerRuntime<Manager> instance;
  // Awake runs inside AddComponent, so the tests can read the handle right after adding a Manager.
  void Awake() override { instance = this; }
};
struct Other : engine::Component {
  static inline engine::PerRuntime<Recorder> first;
  static inline engine::PerRuntime<Recorder> second;
};
}  // namespace

TEST(PerRuntime, RuntimesSideBySideEachSeeTheirOwnTarget) {
  Runtime older;
  Manager& a = GameObject::Create("manager").AddComponent<Manager>();
  Runtime newer;
  EXPECT_FALSE(Manager::instance) << "the newer runtime is current and has no manager yet";
  EXPECT_EQ(Manager::instance.get(older), &a);
  Manager& b = GameObject::Create("manager").AddComponent<Manager>();
  EXPECT_EQ(Manager::instance.get(), &b);
  {
    // While the scope lives, older is current again, so plain reads and the arrow operator reach a
    // and not b.
    const Runtime::Scope scope(older);
    EXPECT_EQ(Manager::instance.get(), &a);
    EXPECT_EQ(Manager::instance->gameObject().name(), "manager");
  }
  EXPECT_EQ(Manager::instance.get(newer), &b);
  EXPECT_EQ(Manager::instance.get(older), &a);
}

TEST(PerRuntime, ARuntimeMadeAfterAnotherEndedStartsWithoutTarget) {
  auto first = std::make_unique<Runtime>();
  GameObject::Create("manager").AddComponent<Manager>();
  ASSERT_TRUE(Manager::instance);
  first.reset();
  EXPECT_FALSE(Manager::instance) << "no runtime is current";
  Runtime second;
  EXPECT_FALSE(Manager::instance);
  EXPECT_EQ(Manager::instance.get(), nullptr);
  Manager& mine = GameObject::Create("manager").AddComponent<Manager>();
  EXPECT_EQ(Manager::instance.get(), &mine);
}

TEST(PerRuntime, EndingTheOlderRuntimeLeavesTheNewerOnesTarget) {
  auto older = std::make_unique<Runtime>();
  GameObject::Create("manager").AddComponent<Manager>();
  Runtime newer;
  Manager& b = GameObject::Create("manager").AddComponent<Manager>();
  // Ending older must clear its own slot only; b belongs to newer, which stays current.
  older.reset();
  EXPECT_EQ(Manager::instance.get(), &b);
}

TEST(PerRuntime, ReadsAsNullOnceItsTargetIsDestroyedOrCleared) {
  coretest::CoreTest t;
  Recorder& r = GameObject::Create("r").AddComponent<Recorder>();
  Other::first = &r;
  EXPECT_TRUE(Other::first == &r);
  EXPECT_FALSE(Other::second) << "each handle has a slot of its own";
  Other::second = &r;
  Other::second = nullptr;
  EXPECT_FALSE(Other::second);
  engine::Destroy(r.gameObject());
  // Destroy takes effect by the end of a frame, so one has to run before the handle reads as null.
  t.Frame();
  EXPECT_FALSE(Other::first);
  EXPECT_TRUE(Other::first == nullptr);
}
