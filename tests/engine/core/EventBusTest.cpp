/*
 * Checks who hears a notice on the event bus, in what order, and when a listener stops hearing.
 * Ear components write what they receive to one shared list, which the fixture clears before each
 * test. Raise delivers before it returns, so the list can be compared straight away without
 * stepping a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixtures.h"
#include "engine/core/EventBus.h"

using engine::EventBus;
using engine::GameObject;

namespace {

struct Hit {
  int amount = 0;
};
struct Other {};

std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

struct Ear : engine::Component {
  std::string name;
  void OnHit(const Hit& hit) { Heard().push_back(name + ":" + std::to_string(hit.amount)); }
  void OnOther(const Other&) { Heard().push_back(name + ":other"); }
};

Ear& MakeEar(const std::string& name) {
  Ear& ear = GameObject::Create(name).AddComponent<Ear>();
  ear.name = name;
  EventBus::Listen(ear, &Ear::OnHit);
  return ear;
}

struct EventBusTest : coretest::CoreTest, ::testing::Test {
  EventBusTest() { Heard().clear(); }
};

TEST_F(EventBusTest, ANoticeReachesItsTypesListenersAtOnceInTheOrderTheyBeganToListen) {
  Ear& b = MakeEar("b");
  MakeEar("a");
  EventBus::Listen(b, &Ear::OnOther);
  b.gameObject().SetActive(false);  // as a direct call would, it reaches an inactive listener
  EventBus::Raise(Hit{3});
  EXPECT_EQ(Heard(), (std::vector<std::string>{"b:3", "a:3"}));
  EventBus::Raise(Other{});
  EXPECT_EQ(Heard().back(), "b:other");
  // Listening to Other as well does not add to the count for Hit.
  EXPECT_EQ(EventBus::ListenerCount<Hit>(), 2u);
}

TEST_F(EventBusTest, DestroyedAndForgottenListenersHearNothingMore) {
  Ear& gone = MakeEar("gone");
  Ear& quiet = MakeEar("quiet");
  MakeEar("stays");
  engine::Destroy(gone.gameObject());
  Frame();
  EventBus::Forget(quiet);
  EventBus::Raise(Hit{1});
  EXPECT_EQ(Heard(), (std::vector<std::string>{"stays:1"}));
  EXPECT_EQ(EventBus::ListenerCount<Hit>(), 1u);
}

TEST_F(EventBusTest, AListenerMadeWhileANoticeIsOutHearsTheNextOne) {
  struct Recruiter : engine::Component {
    void OnHit(const Hit& hit) {
      Heard().push_back("recruiter:" + std::to_string(hit.amount));
      // Only amount 1 recruits and raises, so the nested notice ends the recursion. The new ear
      // hears the nested Hit{2} but not the Hit{1} still being delivered.
      if (hit.amount == 1) {
        MakeEar("late");
        EventBus::Raise(Hit{2});  // raised again from inside a handler
      }
    }
  };
  EventBus::Listen(GameObject::Create("r").AddComponent<Recruiter>(), &Recruiter::OnHit);
  EventBus::Raise(Hit{1});
  EXPECT_EQ(Heard(), (std::vector<std::string>{"recruiter:1", "recruiter:2", "late:2"}));
}

TEST_F(EventBusTest, ANoticeNeverCrossesIntoAnotherRuntime) {
  MakeEar("first");
  {
    // The new runtime becomes the current one, so Hit{5} finds no listeners in it.
    engine::Runtime beside;
    EventBus::Raise(Hit{5});
    EXPECT_TRUE(Heard().empty());
    MakeEar("beside");
    EventBus::Raise(Hit{6});
    // Makes the fixture's runtime current again until the block ends, so Hit{7} reaches "first"
    // and not "beside".
    const engine::Runtime::Scope scope(rt);
    EventBus::Raise(Hit{7});
  }
  EXPECT_EQ(Heard(), (std::vector<std::string>{"beside:6", "first:7"}));
}

}  // namespace
