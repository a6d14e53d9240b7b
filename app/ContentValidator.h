#pragma once
// ContentValidator: checks all content the way the game will meet it, before anyone plays it.
// It reads the shared content files, builds every scene of the build list, every prefab of
// content/prefabs and every model recipe of content/models without waking anything (which checks
// every value against its field's range and runs each type's own rules, see SceneLoader.h; what a
// load only logs is a problem here), and holds every scene named "Level N" to the level rules
// (LevelRules.h). Each problem is reported once, however many files meet it. Values that equal
// what their field holds without them are no problem, only noise a saved scene would leave out:
// one warning line per file.
#include <set>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace rumble {

class ContentValidator {
 public:
  explicit ContentValidator(engine::Runtime& runtime) : runtime_(runtime) {}
  // One line per problem (empty when all content is sound).
  std::vector<std::string> Run();
  // After Run: one line per file that writes values equal to what their field already holds.
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  void Check();
  void CheckScene(const std::string& name);
  void CheckPrefabs();
  void CheckModels();
  void Report(const std::string& lines);
  engine::Runtime& runtime_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  std::set<std::string> reported_;
};

}  // namespace rumble
