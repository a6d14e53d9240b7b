// The include rules of CONVENTIONS.md: the engine never reaches into the game, an engine module
// includes only what it is built on, private headers stay home, a public header sits with its
// implementation, and the game's folders include their own layer or the ones below.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = RUMBLE_SOURCE_DIR;

struct Include {
  fs::path file;  // relative to the source root
  int line;
  std::string target;
};

// Every quoted or bracketed include of the .h and .cpp files under a folder of the source root.
std::vector<Include> IncludesUnder(const std::string& folder) {
  static const std::regex include(R"re(^\s*#\s*include\s*["<]([^">]+)[">])re");
  std::vector<Include> found;
  for (const auto& e : fs::recursive_directory_iterator(kRoot / folder)) {
    const auto ext = e.path().extension();
    if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(e.path());
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
      std::smatch m;
      if (std::regex_search(text, m, include)) found.push_back({fs::relative(e.path(), kRoot), n, m[1]});
    }
  }
  return found;
}

std::string Where(const Include& i) { return i.file.string() + ":" + std::to_string(i.line) + " includes " + i.target; }

// ---- The engine's modules, as engine/CMakeLists.txt builds them.

struct EngineModules {
  std::map<std::string, std::string> moduleOfFolder;  // "data" -> "core"
  std::map<std::string, std::set<std::string>> deps;  // module -> every module it is built on

  static EngineModules Read() {
    std::ifstream in(kRoot / "engine" / "CMakeLists.txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::string cmake = text.str();
    EngineModules m;
    const std::regex call(R"(rumble_engine_module\((\w+)([^)]*)\))");
    for (auto it = std::sregex_iterator(cmake.begin(), cmake.end(), call); it != std::sregex_iterator(); ++it) {
      const std::string name = (*it)[1];
      const std::string args = (*it)[2];
      std::vector<std::string> words;
      std::istringstream split(args);
      for (std::string w; split >> w;) words.push_back(w);
      std::string section;
      bool hasDirs = false;
      for (const std::string& w : words) {
        if (w == "DIRS" || w == "DEPS" || w == "LIBS") {
          section = w;
          continue;
        }
        if (section == "DIRS") m.moduleOfFolder[w] = name, hasDirs = true;
        if (section == "DEPS" && w.rfind("engine_", 0) == 0) m.deps[name].insert(w.substr(7));
      }
      if (!hasDirs) m.moduleOfFolder[name] = name;
      m.deps[name];
    }
    // Each module's dependencies, with theirs.
    for (bool grew = true; grew;) {
      grew = false;
      for (auto& [name, set] : m.deps)
        for (const std::string& d : std::set<std::string>(set))
          for (const std::string& dd : m.deps[d]) grew |= set.insert(dd).second;
    }
    return m;
  }

  // The engine folder of an engine file: engine/<folder>/..., engine/include/engine/<folder>/...;
  // the headers right in engine/include/engine/ belong to the whole layer ("all").
  static std::string FolderOf(const fs::path& file) {
    std::vector<std::string> parts;
    for (const auto& p : file) parts.push_back(p.string());
    if (parts.size() > 3 && parts[1] == "include") return parts.size() == 4 ? "all" : parts[3];
    return parts.size() > 2 ? parts[1] : "";
  }
};

TEST(Boundary, NoEngineFileIncludesTheGame) {
  std::vector<std::string> gameHeaders;
  for (const auto& e : fs::recursive_directory_iterator(kRoot / "game"))
    if (e.path().extension() == ".h") gameHeaders.push_back(e.path().filename().string());
  const std::vector<Include> includes = IncludesUnder("engine");
  EXPECT_GT(includes.size(), 100u);
  for (const Include& i : includes) {
    EXPECT_EQ(i.target.rfind("game/", 0), std::string::npos) << Where(i);
    EXPECT_EQ(i.target.rfind("Script/", 0), std::string::npos) << Where(i);
    EXPECT_EQ(i.target.rfind("FortuneWheel/", 0), std::string::npos) << Where(i);
    if (i.target.find('/') == std::string::npos && !fs::exists(kRoot / i.file.parent_path() / i.target)) {
      for (const auto& g : gameHeaders) EXPECT_NE(i.target, g) << Where(i) << ", a game header";
    }
  }
}

TEST(Boundary, AnEngineModuleIncludesOnlyTheModulesItIsBuiltOn) {
  const EngineModules modules = EngineModules::Read();
  ASSERT_EQ(modules.moduleOfFolder.at("data"), "core");
  ASSERT_TRUE(modules.deps.at("render").count("ui"));
  const std::regex publicHeader(R"(^engine/(\w+)/)");
  for (const Include& i : IncludesUnder("engine")) {
    std::smatch m;
    if (!std::regex_search(i.target, m, publicHeader)) continue;
    const std::string from = modules.moduleOfFolder.at(EngineModules::FolderOf(i.file));
    const auto to = modules.moduleOfFolder.find(m[1]);
    ASSERT_NE(to, modules.moduleOfFolder.end()) << Where(i) << ": no module has the folder " << m[1];
    if (to->second == from) continue;
    EXPECT_TRUE(modules.deps.at(from).count(to->second))
        << Where(i) << ": module " << from << " is not built on " << to->second << " (engine/CMakeLists.txt)";
  }
}

TEST(Boundary, APrivateHeaderIsIncludedOnlyInsideItsModule) {
  const EngineModules modules = EngineModules::Read();
  for (const Include& i : IncludesUnder("engine")) {
    if (i.target.rfind("engine/", 0) == 0 || i.target.find('/') == std::string::npos) continue;
    const std::string folder = fs::path(i.target).begin()->string();
    if (!fs::is_directory(kRoot / "engine" / folder)) continue;  // a library's header, <bullet/...>
    const std::string from = modules.moduleOfFolder.at(EngineModules::FolderOf(i.file));
    const auto to = modules.moduleOfFolder.find(folder);
    ASSERT_NE(to, modules.moduleOfFolder.end()) << Where(i) << ": a header outside every module";
    EXPECT_EQ(to->second, from) << Where(i) << ": a private header of another module";
  }
}

TEST(Boundary, APublicHeaderSitsInTheFolderThatImplementsIt) {
  // engine/include/engine/data/SceneManager.h is implemented by engine/data/SceneManager.cpp.
  std::map<std::string, std::vector<std::string>> sourceFolders;  // "SceneManager" -> {"data"}
  for (const auto& e : fs::recursive_directory_iterator(kRoot / "engine"))
    if (e.path().extension() == ".cpp")
      sourceFolders[e.path().stem().string()].push_back(EngineModules::FolderOf(fs::relative(e.path(), kRoot)));
  int paired = 0;
  for (const auto& e : fs::recursive_directory_iterator(kRoot / "engine" / "include" / "engine")) {
    if (e.path().extension() != ".h") continue;
    const auto found = sourceFolders.find(e.path().stem().string());
    if (found == sourceFolders.end()) continue;
    const std::string folder = EngineModules::FolderOf(fs::relative(e.path(), kRoot));
    ++paired;
    EXPECT_NE(std::find(found->second.begin(), found->second.end(), folder), found->second.end())
        << fs::relative(e.path(), kRoot) << " is implemented in engine/" << found->second.front() << "/, not engine/"
        << folder << "/";
  }
  EXPECT_GT(paired, 50);
}

// ---- The game's layers, bottom first. A file includes game headers of its own layer or below.

enum class GameLayer { Helpers, Managers, Gameplay, Screens, Registration };

const char* Name(GameLayer layer) {
  switch (layer) {
    case GameLayer::Helpers:
      return "helpers";
    case GameLayer::Managers:
      return "managers";
    case GameLayer::Gameplay:
      return "gameplay";
    case GameLayer::Screens:
      return "screens";
    case GameLayer::Registration:
      return "registration";
  }
  return "?";
}

// The layer of a game path relative to game/ ("Script/Character/Combo.h"); none for a path that
// names no known folder, which the test reports so that a new folder gets a place.
std::optional<GameLayer> LayerOf(const std::string& path) {
  static const std::vector<std::pair<std::string, GameLayer>> kFolders = {
      {"Script/EngineFwd.h", GameLayer::Helpers}, {"Script/Module/", GameLayer::Helpers},
      {"Script/Manager/", GameLayer::Managers},   {"Script/Input/", GameLayer::Gameplay},
      {"Script/Animator/", GameLayer::Gameplay},  {"Script/Character/", GameLayer::Gameplay},
      {"Script/Enemy/", GameLayer::Gameplay},     {"Script/Room/", GameLayer::Gameplay},
      {"Script/Trap/", GameLayer::Gameplay},      {"Script/UI/", GameLayer::Screens},
      {"FortuneWheel/", GameLayer::Screens},      {"GameTypes.h", GameLayer::Helpers},  // declarations only
      {"GameTypes.cpp", GameLayer::Registration},
  };
  for (const auto& [prefix, layer] : kFolders)
    if (path.rfind(prefix, 0) == 0) return layer;
  return std::nullopt;
}

// Inside the gameplay layer the folders point one way too, bottom first: a character knows nothing
// of enemies, an enemy nothing of rooms. What a lower folder needs of a higher one is an
// interface declared below (HealthBar, Foe) or a notice on the event bus.
const std::vector<std::string> kGameplayFolders = {"Script/Input/", "Script/Animator/", "Script/Character/",
                                                   "Script/Trap/",  "Script/Enemy/",    "Script/Room/"};

std::optional<std::size_t> GameplayRank(const std::string& path) {
  for (std::size_t i = 0; i < kGameplayFolders.size(); ++i)
    if (path.rfind(kGameplayFolders[i], 0) == 0) return i;
  return std::nullopt;
}

// Why `from` may not include `target` (both relative to game/), or empty when it may.
std::string GameIncludeProblem(const std::string& from, const std::string& target) {
  const auto a = LayerOf(from);
  if (!a) return from + " is in no layer of the game";
  const auto b = LayerOf(target);
  if (!b) return {};  // not a game header
  if (*b > *a) return from + " (" + Name(*a) + ") includes " + target + " (" + Name(*b) + "), a layer above it";
  const auto ra = GameplayRank(from), rb = GameplayRank(target);
  if (ra && rb && *rb > *ra)
    return from + " includes " + target + ": " + kGameplayFolders[*rb] + " is a gameplay folder above " +
           kGameplayFolders[*ra];
  return {};
}

TEST(Boundary, TheGameLayerRuleTellsUpFromDown) {
  struct Case {
    const char* from;
    const char* target;
    bool allowed;
  };
  const Case cases[] = {
      {"Script/Character/Combo.cpp", "Script/Manager/GameManager.h", true},
      {"Script/Enemy/EnemyController.cpp", "Script/Character/Combo.h", true},  // a gameplay folder below
      {"Script/Room/RoomController.cpp", "Script/Enemy/EnemyController.h", true},
      {"Script/Trap/TrapAttackCheckerModule.h", "Script/Character/AttackCheckerModule.h", true},
      {"Script/Character/Skill/SkillA.cpp", "Script/Character/Combo.h", true},  // within one folder
      {"Script/Character/CharacterController.cpp", "Script/Enemy/EnemyController.h", false},
      {"Script/Character/GetHitCheckerModule.cpp", "Script/UI/MiniHealthBarController.h", false},
      {"Script/Enemy/Skill/CurveBulletModule.cpp", "Script/Trap/TrapAttackCheckerModule.h", true},
      {"Script/Trap/TrapTimingModule.cpp", "Script/Enemy/EnemyController.h", false},
      {"Script/Enemy/EnemyController.cpp", "Script/Room/RoomController.h", false},
      {"Script/UI/PanelCombo.cpp", "Script/Character/Combo.h", true},
      {"Script/Room/RoomController.cpp", "Script/Module/VectorMath.h", true},
      {"GameTypes.cpp", "Script/UI/UIController.h", true},
      {"Script/Character/Combo.cpp", "Script/UI/PanelCombo.h", false},
      {"Script/Enemy/EnemyController.cpp", "Script/UI/UIController.h", false},
      {"Script/Room/RoomController.cpp", "FortuneWheel/Scripts/FortuneWheelManager.h", false},
      {"Script/Manager/GameManager.cpp", "Script/Character/CharacterController.h", false},
      {"Script/Module/PoolerContainer.cpp", "Script/Manager/GameManager.h", false},
      {"Script/Shop/ShopController.cpp", "Script/Manager/GameManager.h", false},  // a folder with no layer
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameIncludeProblem(c.from, c.target).empty(), c.allowed) << c.from << " -> " << c.target;
}

TEST(Boundary, GameFoldersIncludeOnlyTheirOwnLayerOrTheOnesBelow) {
  const std::vector<Include> includes = IncludesUnder("game");
  EXPECT_GT(includes.size(), 100u);
  for (const Include& i : includes) {
    const std::string from = fs::relative(kRoot / i.file, kRoot / "game").string();
    std::string target = i.target;
    // A header named relative to the including file is read as the path it resolves to.
    if (fs::exists(kRoot / i.file.parent_path() / target))
      target = fs::relative(kRoot / i.file.parent_path() / target, kRoot / "game").lexically_normal().string();
    const std::string problem = GameIncludeProblem(from, target);
    EXPECT_TRUE(problem.empty()) << Where(i) << ": " << problem;
  }
}

}  // namespace
