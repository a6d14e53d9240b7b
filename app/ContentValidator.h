#pragma once
// ContentValidator: loads every scene of the build list and every prefab of content/prefabs, and
// reports each file that fails, so broken level data is caught before anyone plays it.
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace rumble {

class ContentValidator {
 public:
  explicit ContentValidator(engine::Runtime& runtime) : runtime_(runtime) {}
  // One message per broken file (empty when all content loads).
  std::vector<std::string> Run();

 private:
  void CheckScene(const std::string& name, std::vector<std::string>& errors);
  void CheckPrefabs(std::vector<std::string>& errors);
  engine::Runtime& runtime_;
};

}  // namespace rumble
