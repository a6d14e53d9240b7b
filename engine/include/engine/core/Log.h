#pragma once
// Log: the log stream. Lines go to stderr and to every subscriber (the on-screen log overlay).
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
  static void Unsubscribe(std::uint64_t id);
  // Tests silence stderr; subscribers still hear every line.
  static void SetEcho(bool echo);
  static int errorCount();  // errors and exceptions since start
};

}  // namespace engine
