#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <string>

namespace engine {

namespace {
struct LogState {
  std::map<std::uint64_t, Log::Listener> listeners;
  std::uint64_t nextId = 1;
  bool echo = true;
  int errors = 0;
  int depth = 0;
};
LogState& S() {
  static LogState s;
  return s;
}
const char* Label(LogType t) {
  switch (t) {
    case LogType::Error: return "error";
    case LogType::Assert: return "assert";
    case LogType::Warning: return "warning";
    case LogType::Log: return "info";
    case LogType::Exception: return "exception";
  }
  return "?";
}
}  // namespace

void Log::Write(LogType type, std::string_view message) {
  LogState& s = S();
  if (type == LogType::Error || type == LogType::Exception) ++s.errors;
  if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", Label(type), static_cast<int>(message.size()), message.data());
  // A listener that logs must not recurse forever.
  if (s.depth > 2) return;
  ++s.depth;
  const std::string text(message);
  const auto listeners = s.listeners;
  for (const auto& [id, fn] : listeners) fn(text, std::string(), type);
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
  const std::uint64_t id = S().nextId++;
  S().listeners[id] = std::move(listener);
  return id;
}

void Log::Unsubscribe(std::uint64_t id) { S().listeners.erase(id); }
void Log::SetEcho(bool echo) { S().echo = echo; }
int Log::errorCount() { return S().errors; }

}  // namespace engine
