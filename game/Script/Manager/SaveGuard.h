#pragma once
// SaveGuard: how the game reads and writes its saved integers. A write the store refuses (disk
// full, read-only folder) is reported once per run (the game manager remembers it in
// isSaveRefused, which the HUD may show), and play goes on with the values in memory.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace Vesk {

class SaveGuard {
 public:
  static int ReadInt(const std::string& key, int defaultValue);
  static bool WriteInt(const std::string& key, int value);
  // Writes every pair in one transaction: all of them are kept, or none.
  static bool WriteAll(std::initializer_list<std::pair<std::string, int>> values);
  // Runs `writes` (any SetInt or DeleteKey, also through other code) as one transaction; a
  // ReadInt inside it reads the value stored now, which no other game changes until it ends.
  static bool Together(const std::function<void()>& writes, const std::string& what);
  static bool refused();

 private:
  static bool Report(bool saved, const std::string& what);
};

}  // namespace Vesk
