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
 public:
  std::string label = "r";
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { ++updates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Ping() { Note("Ping"); }
  void Take(int v) { Note("Take" + std::to_string(v)); }
  int updates = 0;

 private:
  void Note(const std::string& what) { Journal().push_back(label + ":" + what); }
};

// A component whose fields point at other objects, for copy remapping.
class Linker : public engine::Component {
 public:
  engine::Ref<engine::GameObject> goTarget;
  engine::Ref<engine::Transform> transTarget;
  engine::Ref<Recorder> recorder;
  std::vector<engine::Ref<engine::GameObject>> arrTargets;
  float fltValue = 1.5f;
  int intHidden = 0;  // not registered: copies start from the default
};

struct Rank {
  std::string strName;
  int intCombo = 0;
  engine::Ref<engine::GameObject> objBadge;
};

class RankTable : public engine::Component {
 public:
  std::vector<Rank> arrRanks;
  engine::Event onRank;
  engine::Color color;
  engine::Vec3 posOffset{0.f};
};

inline void RegisterFixtures() {
  auto& r = engine::TypeRegistry::Get();
  r.Component<Recorder>("Recorder").Field("label", &Recorder::label).Method("Ping", &Recorder::Ping).Method("Take", &Recorder::Take);
  r.Component<Linker>("Linker")
      .Field("goTarget", &Linker::goTarget)
      .Field("transTarget", &Linker::transTarget)
      .Field("recorder", &Linker::recorder)
      .Field("arrTargets", &Linker::arrTargets)
      .Field("fltValue", &Linker::fltValue);
  r.Record<Rank>("Rank").Field("strName", &Rank::strName).Field("intCombo", &Rank::intCombo).Field("objBadge", &Rank::objBadge);
  r.Component<RankTable>("RankTable")
      .Field("arrRanks", &RankTable::arrRanks)
      .Field("onRank", &RankTable::onRank)
      .Field("color", &RankTable::color)
      .Field("posOffset", &RankTable::posOffset);
}

// A runtime with the fixtures registered and a clean journal.
struct CoreTest {
  CoreTest() {
    engine::Log::SetEcho(false);
    RegisterFixtures();
    Journal().clear();
  }
  ~CoreTest() { engine::Log::SetEcho(true); }
  engine::Runtime rt;
  void Frame(int n = 1) { rt.TickFrames(n, 0.1f); }
};

}  // namespace coretest
