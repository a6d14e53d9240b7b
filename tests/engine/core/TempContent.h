/*
 * Creates a randomly named folder under the system's temporary directory, with a default
 * physics.json, and deletes it all on destruction. The object must therefore outlive every runtime
 * that reads from dir().
 */
#pragma once
// A throw-away content folder for tests: write scene and prefab files, then load them.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace coretest {

class TempContent {
 public:
  TempContent() {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("rumble-content-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir_ / "scenes");
    std::filesystem::create_directories(dir_ / "prefabs");
    nlohmann::json layers = nlohmann::json::array();
    // The position in the array is the layer number, so all 32 slots are written and the unnamed
    // ones hold an empty string.
    for (int i = 0; i < 32; ++i) layers.push_back(i == 0 ? "Default" : i == 8 ? "Player" : i == 10 ? "Dead" : "");
    Write("physics.json", nlohmann::json{{"layers", layers}}.dump());
  }
  ~TempContent() {
    std::error_code ec;
    // The error_code overload does not throw on a filesystem error, which matters because an
    // exception leaving a destructor ends the program.
    std::filesystem::remove_all(dir_, ec);
  }
  // The temporary stream closes at the end of the statement, so the file is complete on return. An
  // existing file is replaced, but a missing subfolder is not created.
  void Write(const std::string& relative, const std::string& text) const { std::ofstream(dir_ / relative) << text; }
  void Scene(const std::string& name, const std::string& text) const { Write("scenes/" + name + ".json", text); }
  void Prefab(const std::string& name, const std::string& text) const { Write("prefabs/" + name + ".json", text); }
  std::string dir() const { return dir_.string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace coretest
