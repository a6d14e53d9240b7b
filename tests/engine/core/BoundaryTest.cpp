// The engine layer must never reach into the game layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

TEST(Boundary, NoEngineFileIncludesTheGame) {
  const std::filesystem::path engineDir = std::filesystem::path(RUMBLE_SOURCE_DIR) / "engine";
  const std::filesystem::path gameDir = std::filesystem::path(RUMBLE_SOURCE_DIR) / "game";
  std::vector<std::string> gameHeaders;
  for (const auto& e : std::filesystem::recursive_directory_iterator(gameDir))
    if (e.path().extension() == ".h") gameHeaders.push_back(e.path().filename().string());
  const std::regex include(R"re(^\s*#\s*include\s*["<]([^">]+)[">])re");
  int scanned = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(engineDir)) {
    if (!e.is_regular_file()) continue;
    const auto ext = e.path().extension();
    if (ext != ".h" && ext != ".cpp") continue;
    ++scanned;
    std::ifstream in(e.path());
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
      ++n;
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string target = m[1];
      EXPECT_EQ(target.rfind("game/", 0), std::string::npos) << e.path() << ":" << n << " includes " << target;
      EXPECT_EQ(target.rfind("Script/", 0), std::string::npos) << e.path() << ":" << n << " includes " << target;
      const std::string base = std::filesystem::path(target).filename().string();
      if (target.find('/') == std::string::npos && !std::filesystem::exists(e.path().parent_path() / target)) {
        for (const auto& g : gameHeaders) EXPECT_NE(base, g) << e.path() << ":" << n << " includes the game header " << target;
      }
    }
  }
  EXPECT_GT(scanned, 10);
}
