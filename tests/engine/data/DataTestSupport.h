#pragma once
// Helpers shared by the data tests: a throw-away folder, a log recorder, environment overrides
// and running a step in a child process.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace datatest {

class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("rumble-data-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string operator/(const std::string& name) const { return (dir_ / name).string(); }
  const std::filesystem::path& path() const { return dir_; }
  // Names of the entries in the folder that start with prefix.
  std::vector<std::string> Matching(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
      const std::string name = e.path().filename().string();
      if (name.rfind(prefix, 0) == 0) found.push_back(name);
    }
    return found;
  }

 private:
  std::filesystem::path dir_;
};

inline std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Records the log lines of one type while alive.
class LogRecorder {
 public:
  explicit LogRecorder(engine::LogType type = engine::LogType::Error) {
    engine::Log::SetEcho(false);
    id_ = engine::Log::Subscribe([this, type](const std::string& m, const std::string&, engine::LogType t) {
      if (t == type) lines.push_back(m);
    });
  }
  ~LogRecorder() {
    engine::Log::Unsubscribe(id_);
    engine::Log::SetEcho(true);
  }
  std::vector<std::string> lines;

 private:
  std::uint64_t id_ = 0;
};

// Sets (or, for nullopt, clears) environment variables and restores them afterwards.
class EnvOverride {
 public:
  void Set(const char* name, std::optional<std::string> value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    Apply(name, value);
  }
  ~EnvOverride() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) Apply(it->first.c_str(), it->second);
  }

 private:
  static void Apply(const char* name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Runs step in a forked child and returns its exit code (-1 when it died from a signal). The
// child leaves with _exit, skipping the parent's destructors and test bookkeeping.
inline int RunInChild(const std::function<int()>& step) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    engine::Log::SetEcho(false);
    ::_exit(step());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace datatest
