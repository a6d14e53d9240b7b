// Runs the built game binary with arguments and collects what it printed, as a player's shell would.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace apptest {

struct Result {
  int exitCode;
  std::string output;  // standard output and standard error, interleaved
};

inline Result RunRumble(const std::string& args) {
  const std::string cmd = std::string(RUMBLE_BINARY_DIR) + "/app/rumble " + args + " 2>&1";
  Result r{-1, {}};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  while (std::fgets(buf.data(), buf.size(), p)) r.output += buf.data();
  const int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace apptest
