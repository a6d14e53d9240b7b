#pragma once
// Debugger: the on-screen log overlay. While enabled, every log line of the application shows as
// a coloured "[Type] message" line; lines come from a fixed pool, the oldest reused first. It
// survives scene loads; a copy in a later scene removes itself.
#include <cstdint>
#include <string>
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/Log.h"
#include "engine/core/TypeDecl.h"

namespace Vesk {

class Debugger : public engine::Component {
  RUMBLE_TYPE(Debugger, engine::Component)

 public:
#ifdef NDEBUG
  bool enableDebug = false;
#else
  bool enableDebug = true;  // on in debug builds unless the scene says otherwise
#endif
  engine::Ref<engine::Label> lineTemplate;    // inactive line object with a label
  engine::Ref<engine::Transform> transLines;  // parent of the lines (a vertical layout)
  int intPoolSize = 12;                       // lines on screen at most

  static inline engine::PerRuntime<Debugger> instance;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLogReceived(const std::string& logString, const std::string& stackTrace, engine::LogType type);
  void SpawnLog(const std::string& message, engine::LogType type);

  static std::string Format(const std::string& message, engine::LogType type);
  static engine::Color ColorOf(engine::LogType type);
  const std::vector<engine::Ref<engine::Label>>& lines() const { return pool_; }

 private:
  engine::Label* Pop();
  std::vector<engine::Ref<engine::Label>> pool_;
  std::size_t next_ = 0;
  std::uint64_t subscription_ = 0;
  bool spawning_ = false;
};

}  // namespace Vesk
