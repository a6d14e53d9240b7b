#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <string>

#include "engine/core/RuntimeState.h"

namespace engine {

namespace {
using Listeners = std::map<std::uint64_t, Log::Listener>;

// What belongs to the process: its stderr, its count of errors and the listeners that subscribed
// while no runtime was current.
struct ProcessLog {
  Listeners listeners;
  std::uint64_t nextId = 1;
  bool echo = true;
  int errors = 0;
  int depth = 0;
};
ProcessLog& P() {
  static ProcessLog s;
  return s;
}

// The listeners that subscribed while their runtime was current (an on-screen overlay): they hear
// the lines written while it is current and go with it.
struct RuntimeLog {
  Listeners listeners;
};
RuntimeLog* CurrentRuntimeLog(bool make) {
  Runtime* rt = Runtime::TryCurrent();
  if (!rt) return nullptr;
  return make ? &RuntimeState<RuntimeLog>(*rt) : FindRuntimeState<RuntimeLog>(*rt);
}

const char* Label(LogType t) {
  switch (t) {
    case LogType::Error:
      return "error";
    case LogType::Assert:
      return "assert";
    case LogType::Warning:
      return "warning";
    case LogType::Log:
      return "info";
    case LogType::Exception:
      return "exception";
  }
  return "?";
}

void Tell(const Listeners& listeners, const std::string& text, LogType type) {
  // A copy: a listener may subscribe or unsubscribe while being told.
  const Listeners told = listeners;
  for (const auto& [id, fn] : told) fn(text, std::string(), type);
}
}  // namespace

void Log::Write(LogType type, std::string_view message) {
  ProcessLog& s = P();
  if (type == LogType::Error || type == LogType::Exception) ++s.errors;
  if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", Label(type), static_cast<int>(message.size()), message.data());
  // A listener that logs must not recurse forever.
  if (s.depth > 2) return;
  ++s.depth;
  const std::string text(message);
  if (const RuntimeLog* own = CurrentRuntimeLog(false)) Tell(own->listeners, text, type);
  Tell(s.listeners, text, type);
  --s.depth;
}

void Log::Info(std::string_view m) { Write(LogType::Log, m); }
void Log::Warning(std::string_view m) { Write(LogType::Warning, m); }
void Log::Error(std::string_view m) { Write(LogType::Error, m); }
void Log::Exception(std::string_view m) { Write(LogType::Exception, m); }
void Log::Assert(bool condition, std::string_view m) {
  if (!condition) Write(LogType::Assert, m);
}

std::uint64_t Log::Subscribe(Listener listener) {
  const std::uint64_t id = P().nextId++;
  RuntimeLog* own = CurrentRuntimeLog(true);
  (own ? own->listeners : P().listeners)[id] = std::move(listener);
  return id;
}

void Log::Unsubscribe(std::uint64_t id) {
  if (RuntimeLog* own = CurrentRuntimeLog(false)) own->listeners.erase(id);
  P().listeners.erase(id);
}

void Log::SetEcho(bool echo) { P().echo = echo; }
int Log::errorCount() { return P().errors; }

}  // namespace engine
