// Designer events: the calls and listeners of an event run over the lists as they were when it
// was invoked, whatever the calls do to the event meanwhile.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/core/Event.h"

namespace coretest {

// A component whose methods, called from an event, change that same event.
class EventMeddler : public engine::Component {
  RUMBLE_TYPE(EventMeddler, engine::Component)

 public:
  engine::Event* event = nullptr;
  Recorder* recorder = nullptr;
  int depth = 0;
  // Replaces the event's calls with one that hands the recorder 7.
  void Rebuild() {
    event->calls().clear();
    event->AddCall({&recorder->gameObject(), "Recorder", "Take", 7});
  }
  // Invokes the event once more from inside its own run.
  void Reenter() {
    if (depth++ == 0) event->Invoke();
  }
};

void EventMeddler::Bind(engine::Binder<EventMeddler>& b) {
  b.Method(BIND(Rebuild));
  b.Method(BIND(Reenter));
}

struct EventTest : CoreTest {
  EventTest() {
    engine::TypeRegistry::Get().Register<EventMeddler>();
    auto& go = engine::GameObject::Create("Target");
    recorder = &go.AddComponent<Recorder>();
    meddler = &go.AddComponent<EventMeddler>();
    meddler->event = &event;
    meddler->recorder = recorder;
    Journal().clear();
  }
  void Call(const std::string& component, const std::string& method) {
    event.AddCall({&recorder->gameObject(), component, method, {}});
  }
  engine::Event event;
  Recorder* recorder = nullptr;
  EventMeddler* meddler = nullptr;
};

TEST(Event, ACallThatRebuildsTheEventFinishesTheOldListAndTheNextRunTakesTheNew) {
  EventTest t;
  int heard = 0;
  t.Call("EventMeddler", "Rebuild");
  t.Call("Recorder", "Ping");
  t.event.AddListener([&] { ++heard; });
  t.event.Invoke();
  EXPECT_EQ(Journal(), std::vector<std::string>{"r:Ping"});
  EXPECT_EQ(heard, 1);
  t.event.Invoke();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r:Ping", "r:Take7"}));
  EXPECT_EQ(heard, 2);
}

TEST(Event, AnEventInvokedFromItsOwnCallRunsInFullInsideAndOut) {
  EventTest t;
  t.Call("EventMeddler", "Reenter");
  t.Call("Recorder", "Ping");
  t.event.Invoke();
  // The inner run pings first, then the outer run goes on to its own ping.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r:Ping", "r:Ping"}));
  t.meddler->depth = 1;  // no more re-entry: a later run is a plain one again
  t.event.Invoke();
  EXPECT_EQ(Journal().size(), 3u);
}

TEST(Event, ARunAfterTheCallsChangedFromOutsideRunsTheNewCalls) {
  EventTest t;
  t.Call("Recorder", "Ping");
  t.event.Invoke();
  t.event.calls().front().method = "Take";
  t.event.calls().front().arg = 3;
  t.event.Invoke();
  t.event.calls().clear();
  t.event.Invoke();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"r:Ping", "r:Take3"}));
}

}  // namespace coretest
