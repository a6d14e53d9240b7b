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
  RUMBLE_RECORD(FuzzRecord)
  std::string strName;
  int intCount = 0;
  float fltWeight = 0.f;  // percent
  engine::Ref<engine::GameObject> objTarget;
  std::vector<engine::Ref<FuzzProbe>> arrProbes;
};

class FuzzProbe : public engine::Component {
  RUMBLE_TYPE(FuzzProbe, engine::Component)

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

void FuzzRecord::Bind(engine::Binder<FuzzRecord>& b) {
  b.Field(BIND(strName));
  b.Field(BIND(intCount));
  b.Field(BIND(fltWeight));
  b.Field(BIND(objTarget));
  b.Field(BIND(arrProbes));
}

void FuzzProbe::Bind(engine::Binder<FuzzProbe>& b) {
  b.Field(BIND(intValue));
  b.Field(BIND(fltValue));
  b.Field(BIND(isOn));
  b.Field(BIND(strText));
  b.Field(BIND(mode));
  b.Field(BIND(posFlat));
  b.Field(BIND(posOffset));
  b.Field(BIND(rotTurn));
  b.Field(BIND(color));
  b.Field(BIND(goTarget));
  b.Field(BIND(transTarget));
  b.Field(BIND(probe));
  b.Field(BIND(arrTargets));
  b.Field(BIND(arrNumbers));
  b.Field(BIND(arrFlags));
  b.Field(BIND(arrNames));
  b.Field(BIND(onEvent));
  b.Field(BIND(record));
  b.Field(BIND(arrRecords));
  b.Method(BIND(Ping));
  b.Method(BIND(Take));
  b.Method(BIND(Say));
  b.Method(BIND(Weigh));
}

void RegisterProbe() {
  auto& r = engine::TypeRegistry::Get();
  r.Register<FuzzRecord>();
  r.Register<FuzzProbe>();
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
