#pragma once
// Log: the log stream. Lines go to stderr and to the subscribers (the on-screen log overlay).
// A subscriber made while a runtime is current belongs to it: it hears the lines written while
// that runtime is current and ends with it, so one runtime's overlay never shows another's lines.
// One made with no runtime current hears every line of the process.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Log {
 public:
  using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Exception(std::string_view message);
  static void Assert(bool condition, std::string_view message);
  static void Write(LogType type, std::string_view message);

  static std::uint64_t Subscribe(Listener listener);
  // Call it while the subscriber's runtime is current (or with none, for a process subscriber).
  static void Unsubscribe(std::uint64_t id);
  // Tests silence stderr (the process's); subscribers still hear every line.
  static void SetEcho(bool echo);
  static int errorCount();  // errors and exceptions of the process since start
};

}  // namespace engine
