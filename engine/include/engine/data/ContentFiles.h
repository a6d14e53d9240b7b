#pragma once
// ContentFiles: the files every scene relies on. physics.json must name 32 layers and list only
// pairs of known layers under "collision": {"ignore": [[a, b], ...]}; localization.json must give
// every text id in each of the five languages and nothing else. A file that is absent is left to
// the systems that read it (they log it and fall back to defaults). A broken physics.json fails
// every scene load, so the game never runs with half its collision table; a gap in the texts is
// a problem for the validator, while the game shows English (or the id's name) in its place.
#include <string>
#include <vector>

namespace engine {

class ContentFiles {
 public:
  // One line per problem, naming the file and the entry; empty when the files are sound.
  static std::vector<std::string> Problems(const std::string& contentDir);
  // Throws LoadError holding every problem of physics.json, one per line.
  static void Check(const std::string& contentDir);

 private:
  static void CheckPhysics(const std::string& file, std::vector<std::string>& problems);
  static void CheckLocalization(const std::string& file, std::vector<std::string>& problems);
};

}  // namespace engine
