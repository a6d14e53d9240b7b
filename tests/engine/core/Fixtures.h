/*
 * The fixture keeps one runtime alive for a test, with the component types registered and a shared
 * journal emptied. Recorder writes its lifecycle hooks and called methods to that journal, while
 * Linker and RankTable hold references, records and events for the copy tests. The Bind functions
 * decide which members the engine can copy or call by name. A CoreTest has to exist before a test
 * creates objects, because they are made in the current runtime.
 */
#pragma once
// Small components shared by the core tests: each records what happened to it.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace coretest {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class Recorder : public engine::Component {
  RUMBLE_TYPE(Recorder, engine::Component)

 public:
  std::string label = "r";
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  // Counted rather than noted, so running frames adds no lines to the journal.
  void Update() override { ++updates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Ping() { Note("Ping"); }
  void Take(int v) { Note("Take" + std::to_string(v)); }
  int updates = 0;

 private:
  // The label is read when the note is made, so entries made before a test changes it still start
  // with "r:".
  void Note(const std::string& what) { Journal().push_back(label + ":" + what); }
};

// A component whose fields point at other objects, for copy remapping.
class Linker : public engine::Component {
  RUMBLE_TYPE(Linker, engine::Component)

 public:
  engine::Ref<engine::GameObject> goTarget;
  engine::Ref<engine::Transform> transTarget;
  engine::Ref<Recorder> recorder;
  std::vector<engine::Ref<engine::GameObject>> arrTargets;
  float fltValue = 1.5f;
  int intHidden = 0;  // not registered: copies start from the default
};

struct Rank {
  RUMBLE_RECORD(Rank)
  std::string strName;
  int intCombo = 0;
  engine::Ref<engine::GameObject> objBadge;
};

class RankTable : public engine::Component {
  RUMBLE_TYPE(RankTable, engine::Component)

 public:
  std::vector<Rank> arrRanks;
  engine::Event onRank;
  engine::Color color;
  engine::Vec3 posOffset{0.f};
};

// Ping and Take are bound so that an event can call them by name; updates is left out, so a copy
// starts from 0.
inline void Recorder::Bind(engine::Binder<Recorder>& b) {
  b.Field(BIND(label));
  b.Method(BIND(Ping));
  b.Method(BIND(Take));
}

inline void Linker::Bind(engine::Binder<Linker>& b) {
  b.Field(BIND(goTarget));
  b.Field(BIND(transTarget));
  b.Field(BIND(recorder));
  b.Field(BIND(arrTargets));
  b.Field(BIND(fltValue));
}

inline void Rank::Bind(engine::Binder<Rank>& b) {
  b.Field(BIND(strName));
  b.Field(BIND(intCombo));
  b.Field(BIND(objBadge));
}

inline void RankTable::Bind(engine::Binder<RankTable>& b) {
  b.Field(BIND(arrRanks));
  b.Field(BIND(onRank));
  b.Field(BIND(color));
  b.Field(BIND(posOffset));
}

inline void RegisterFixtures() {
  auto& r = engine::TypeRegistry::Get();
  r.Register<Recorder>();
  r.Register<Linker>();
  r.Register<Rank>();
  r.Register<RankTable>();
}

// A runtime with the fixtures registered and a clean journal.
struct CoreTest {
  // The runtime is a member and so already exists when this body runs. Clearing comes last, so a
  // test starts with an empty journal.
  CoreTest() {
    engine::Log::SetEcho(false);
    RegisterFixtures();
    Journal().clear();
  }
  ~CoreTest() { engine::Log::SetEcho(true); }
  engine::Runtime rt;
  // A frame lasts 0.1 s, so Frame(3) advances an unscaled clock by 0.3 s.
  void Frame(int n = 1) { rt.TickFrames(n, 0.1f); }
};

}  // namespace coretest
