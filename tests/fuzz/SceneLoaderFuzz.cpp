// libFuzzer target: any text handed to the scene loader either builds a scene or fails with a
// LoadError; nothing may crash, leak, overflow or hit undefined behaviour.
//
// The fuzz build has only the core, so a probe component and record with a field of every kind
// that the loader reads (numbers, strings, vectors, colours, references, lists, events, nested
// records) are registered here to let inputs reach every field reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneLoader.h"

namespace {

enum class ProbeMode : int { Idle = 0, Busy = 1 };

class FuzzProbe;

struct FuzzRecord {
  std::string strName;
  int intCount = 0;
  float fltWeight = 0.f;  // percent
  engine::Ref<engine::GameObject> objTarget;
  std::vector<engine::Ref<FuzzProbe>> arrProbes;
};

class FuzzProbe : public engine::Component {
 public:
  int intValue = 0;
  float fltValue = 0.f;  // seconds
  bool isOn = false;
  std::string strText;
  ProbeMode mode = ProbeMode::Idle;
  engine::Vec2 posFlat{0.f};
  engine::Vec3 posOffset{0.f};  // world units
  engine::Quat rotTurn{1.f, 0.f, 0.f, 0.f};
  engine::Color color;
  engine::Ref<engine::GameObject> goTarget;
  engine::Ref<engine::Transform> transTarget;
  engine::Ref<FuzzProbe> probe;
  std::vector<engine::Ref<engine::GameObject>> arrTargets;
  std::vector<int> arrNumbers;
  std::vector<bool> arrFlags;
  std::vector<std::string> arrNames;
  engine::Event onEvent;
  FuzzRecord record;
  std::vector<FuzzRecord> arrRecords;

  void Ping() {}
  void Take(int) {}
  void Say(std::string) {}
  void Weigh(float) {}
};

void RegisterProbe() {
  auto& r = engine::TypeRegistry::Get();
  r.Record<FuzzRecord>("FuzzRecord")
      .Field("strName", &FuzzRecord::strName)
      .Field("intCount", &FuzzRecord::intCount)
      .Field("fltWeight", &FuzzRecord::fltWeight)
      .Field("objTarget", &FuzzRecord::objTarget)
      .Field("arrProbes", &FuzzRecord::arrProbes);
  r.Component<FuzzProbe>("FuzzProbe")
      .Field("intValue", &FuzzProbe::intValue)
      .Field("fltValue", &FuzzProbe::fltValue)
      .Field("isOn", &FuzzProbe::isOn)
      .Field("strText", &FuzzProbe::strText)
      .Field("mode", &FuzzProbe::mode)
      .Field("posFlat", &FuzzProbe::posFlat)
      .Field("posOffset", &FuzzProbe::posOffset)
      .Field("rotTurn", &FuzzProbe::rotTurn)
      .Field("color", &FuzzProbe::color)
      .Field("goTarget", &FuzzProbe::goTarget)
      .Field("transTarget", &FuzzProbe::transTarget)
      .Field("probe", &FuzzProbe::probe)
      .Field("arrTargets", &FuzzProbe::arrTargets)
      .Field("arrNumbers", &FuzzProbe::arrNumbers)
      .Field("arrFlags", &FuzzProbe::arrFlags)
      .Field("arrNames", &FuzzProbe::arrNames)
      .Field("onEvent", &FuzzProbe::onEvent)
      .Field("record", &FuzzProbe::record)
      .Field("arrRecords", &FuzzProbe::arrRecords)
      .Method("Ping", &FuzzProbe::Ping)
      .Method("Take", &FuzzProbe::Take)
      .Method("Say", &FuzzProbe::Say)
      .Method("Weigh", &FuzzProbe::Weigh);
}

engine::Runtime& FuzzRuntime() {
  // Created once and never destroyed: tearing it down at exit would only slow every run.
  static engine::Runtime* rt = [] {
    engine::Log::SetEcho(false);
    auto* runtime = new engine::Runtime();
    RegisterProbe();
    return runtime;
  }();
  return *rt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Runtime& rt = FuzzRuntime();
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::Scene& scene = rt.CreateScene("fuzz", -1);
  try {
    engine::SceneLoader::LoadSceneText(rt, text, "fuzz", scene);
  } catch (const engine::LoadError&) {
    // Rejected input is the expected outcome for almost everything the fuzzer makes.
  }
  rt.DestroyScene(scene);
  return 0;
}
