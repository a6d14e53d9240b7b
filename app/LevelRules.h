#pragma once
// LevelRules: what a level scene ("Level 1", "Level 2", ...) must hold for a run to start, go on
// and end. Exactly one LevelManager, Combo, UIController, SmallIconManager and one player
// (CharacterController); one starting room whose chain of roomNext links reaches an
// EndRoomController without a loop; doors that can always draw (a door with two or more
// candidates has at least as many distinct candidate names as its room has doors, or its draw may
// never end); and pickups whose object names contain the name of an icon of the row, so taking
// one shows it and the result screen counts it. Every enemy inside a room is in that room's
// listEnemies (an unlisted one never wakes). A room fills what the scene leaves empty when it
// wakes, and the rules read the level as it will play: an empty roomNext is the first room that
// follows among the room's siblings unless that one is a starting room, an empty listEnemies every
// enemy under the room. Every boss (EnemyController with isBoss) has a bar that follows it: the
// first boss of an end room's list is shown on the UIController's bossHP, which must be set; any
// other boss needs a BossBarLinkModule naming it and a bar.
//
// The rules read the types and fields by their designer names through the TypeRegistry, so they
// hold for any type registered under those names and skip a rule whose fields are not known.
#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Scene;
}  // namespace engine

namespace rumble {

class LevelRules {
 public:
  LevelRules(std::string file, const engine::Scene& scene);
  // "Level " followed by a number.
  static bool IsLevelName(const std::string& sceneName);
  // One line per broken rule, naming the file, the object and the field.
  std::vector<std::string> Problems() const;

 private:
  void CheckSingletons(std::vector<std::string>& problems) const;
  void CheckRoomChain(std::vector<std::string>& problems) const;
  void CheckDoors(std::vector<std::string>& problems) const;
  void CheckPickups(std::vector<std::string>& problems) const;
  void CheckEnemiesListed(std::vector<std::string>& problems) const;
  void CheckBossBars(std::vector<std::string>& problems) const;
  std::vector<engine::Component*> All(const std::string& typeName) const;
  std::string At(const engine::GameObject& go, const std::string& field) const;

  std::string file_;
  std::vector<engine::Component*> components_;
};

}  // namespace rumble
