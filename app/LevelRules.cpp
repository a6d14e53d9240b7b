/*
 * Checks a built level scene by reading its components through their type info, and answers with
 * lines of text. The constructor flattens the object tree into one list of components; Problems
 * then runs the checks in a fixed order, and each check picks its components by type name, follows
 * their reference fields by field name and appends a line per breach. The helpers that stand in
 * for an empty roomNext or listEnemies are shared, so the checks agree on which room follows and
 * who is in it. The list holds plain pointers into the scene, so the scene has to stay alive until
 * Problems has returned.
 */
#include "LevelRules.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace rumble {

namespace {

// Climbs from the object to its root and puts each name in front: a Door under Room under the root
// Level gives "/Level/Room/Door".
std::string PathOf(const engine::GameObject& go) {
  std::string path;
  for (const engine::Transform* t = &go.transform(); t; t = t->parent()) path = "/" + t->gameObject().name() + path;
  return path;
}

// Goes depth first, parent before children. Components without type info are dropped here, so All
// can ask each kept one for its type without a null test.
void Collect(engine::GameObject& go, std::vector<engine::Component*>& out) {
  for (const auto& c : go.components())
    if (c->typeInfo()) out.push_back(c.get());
  for (int i = 0; i < go.transform().childCount(); ++i) Collect(go.transform().GetChild(i)->gameObject(), out);
}

// A rule reads a field by its designer name. A type without it (a field renamed in the code) stops
// the rules with a line that says so, never reads as an empty field that passes every rule.
struct MissingField : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Needs a component whose type info is set, as both the lookup and the message read it.
const engine::FieldInfo& FieldOf(const engine::Component& c, const std::string& field) {
  const engine::FieldInfo* f = c.typeInfo()->FindField(field);
  if (!f)
    throw MissingField("the level rules read field '" + field + "' of " + c.typeInfo()->name +
                       ", which the type does not have");
  return *f;
}

// The objects a reference field (or an array of them) points at, empty entries left out.
std::vector<engine::Object*> Targets(engine::Component& c, const engine::FieldInfo& field) {
  // The field hands over its references one by one, so a single reference and an array take the
  // same path. Null ones are dropped, so the size of the result counts the entries that are set,
  // not the length of the array.
  struct Gather final : engine::RefVisitor {
    std::vector<engine::Object*> found;
    void Visit(engine::RefBase& ref) override {
      if (engine::Object* o = ref.object()) found.push_back(o);
    }
  } gather;
  field.visit(&c, gather);
  return gather.found;
}

// A reference may point at an object or at a component on it; both come down to the object. Null
// or any other kind gives null.
engine::GameObject* ObjectOf(engine::Object* o) {
  if (auto* go = dynamic_cast<engine::GameObject*>(o)) return go;
  if (auto* c = dynamic_cast<engine::Component*>(o)) return &c->gameObject();
  return nullptr;
}

bool Is(const engine::Component& c, const char* typeName) { return c.typeInfo()->IsA(typeName); }

// A field that exists but is no flag throws as a missing one does; reading it as false would let a
// rule pass unchecked.
bool Flag(engine::Component& c, const char* field) {
  const engine::FieldInfo& f = FieldOf(c, field);
  if (!f.flag)
    throw MissingField("the level rules read field '" + std::string(field) + "' of " + c.typeInfo()->name +
                       " as a flag, which it is not");
  return f.flag(&c);
}

// The objects a reference field of the component points at.
std::vector<engine::Object*> TargetsOf(engine::Component& c, const char* field) {
  return Targets(c, FieldOf(c, field));
}

// A reference counts when it lands on the component itself or on the same game object, so a list
// may name the enemy's object, or another component of it, instead of its EnemyController.
bool Holds(const std::vector<engine::Object*>& targets, const engine::Component& c) {
  return std::any_of(targets.begin(), targets.end(),
                     [&](engine::Object* o) { return o == &c || ObjectOf(o) == &c.gameObject(); });
}

// The room an object belongs to: the nearest RoomController among its ancestors.
engine::Component* RoomOf(const engine::GameObject& go) {
  // The walk starts at the parent, so a RoomController on the object itself is not considered.
  // With nested rooms the inner one wins.
  for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (c->typeInfo() && c->typeInfo()->IsA("RoomController")) return c.get();
  return nullptr;
}

// Looks at the object's own components only, unlike RoomOf, which searches the ancestors.
engine::Component* RoomComponent(const engine::GameObject& go) {
  for (const auto& c : go.components())
    if (c->typeInfo() && c->typeInfo()->IsA("RoomController")) return c.get();
  return nullptr;
}

// The room a level plays after this one when its roomNext is empty: the first room that follows
// it among its siblings unless that one is a starting room, as the room finds it when it wakes.
engine::Component* FollowingRoom(const engine::Component& room) {
  const engine::GameObject& go = room.gameObject();
  std::vector<engine::GameObject*> siblings;
  if (const engine::Transform* parent = go.transform().parent()) {
    for (int i = 0; i < parent->childCount(); ++i) siblings.push_back(&parent->GetChild(i)->gameObject());
  } else {
    // A room without a parent has the scene's other root objects as its siblings.
    siblings = go.scene().GetRootGameObjects();
  }
  // If the room is not found, the iterator stays at the end and the loop does not run; stepping
  // past the end would be undefined. The first sibling with a room settles the answer: with A,
  // Hall, B (starting) and C, the search from A skips Hall, stops at B and returns null without
  // trying C.
  auto self = std::find(siblings.begin(), siblings.end(), &go);
  for (auto it = self == siblings.end() ? self : std::next(self); it != siblings.end(); ++it)
    if (engine::Component* next = RoomComponent(**it)) return Flag(*next, "isStartingRoom") ? nullptr : next;
  return nullptr;
}

// Adds to out in depth-first order, which decides who counts as the first boss in CheckBossBars.
// The parent's own components are not looked at.
void EnemiesUnder(const engine::Transform& parent, std::vector<engine::Object*>& out) {
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::GameObject& child = parent.GetChild(i)->gameObject();
    if (RoomComponent(child)) continue;  // its enemies are its own
    for (const auto& c : child.components())
      if (c->typeInfo() && c->typeInfo()->IsA("EnemyController")) {
        out.push_back(c.get());
        // One entry per object is enough, because Holds matches by game object.
        break;
      }
    EnemiesUnder(child.transform(), out);
  }
}

// A room's enemies: its listEnemies, or when that is empty the enemies under it, as the room
// fills the list when it wakes.
std::vector<engine::Object*> EnemiesOf(engine::Component& room) {
  // A single set entry turns the fallback off: a room that lists one of its three enemies yields
  // just that one. A list with nothing but null entries counts as empty.
  std::vector<engine::Object*> listed = TargetsOf(room, "listEnemies");
  if (listed.empty()) EnemiesUnder(room.gameObject().transform(), listed);
  return listed;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "'" : ", '") + n + "'";
  return out;
}

}  // namespace

// The file name only starts the problem lines; nothing is read from it here.
LevelRules::LevelRules(std::string file, const engine::Scene& scene) : file_(std::move(file)) {
  for (engine::GameObject* root : scene.GetRootGameObjects()) Collect(*root, components_);
}

bool LevelRules::IsLevelName(const std::string& sceneName) {
  const std::string prefix = "Level ";
  // The length test also keeps a bare "Level " out, since all_of is true for an empty range.
  // "Level 12" passes, "Level 2b" does not.
  if (sceneName.size() <= prefix.size() || sceneName.compare(0, prefix.size(), prefix) != 0) return false;
  return std::all_of(sceneName.begin() + static_cast<long>(prefix.size()), sceneName.end(),
                     [](char ch) { return ch >= '0' && ch <= '9'; });
}

std::vector<std::string> LevelRules::Problems() const {
  std::vector<std::string> problems;
  // A MissingField ends the remaining checks, but the lines gathered before it are kept and its
  // own line comes last.
  try {
    CheckSingletons(problems);
    CheckRoomChain(problems);
    CheckDoors(problems);
    CheckPickups(problems);
    CheckEnemiesListed(problems);
    CheckBossBars(problems);
  } catch (const MissingField& e) {
    problems.push_back(file_ + ": " + e.what());
  }
  return problems;
}

std::vector<engine::Component*> LevelRules::All(const std::string& typeName) const {
  std::vector<engine::Component*> out;
  for (engine::Component* c : components_)
    if (Is(*c, typeName.c_str())) out.push_back(c);
  return out;
}

// Builds the start of a line, such as "x.json: object '/Rooms/A', field 'roomNext'"; an empty
// field name leaves out the field part.
std::string LevelRules::At(const engine::GameObject& go, const std::string& field) const {
  return file_ + ": object '" + PathOf(go) + "'" + (field.empty() ? "" : ", field '" + field + "'");
}

void LevelRules::CheckSingletons(std::vector<std::string>& problems) const {
  for (const char* type : {"LevelManager", "Combo", "UIController", "SmallIconManager", "CharacterController"}) {
    const auto found = All(type);
    // None and several both fail; the paths are added only when there are some to name.
    if (found.size() == 1) continue;
    std::vector<std::string> where;
    for (const engine::Component* c : found) where.push_back(PathOf(c->gameObject()));
    problems.push_back(file_ + ": a level holds exactly one " + type + ", this one holds " +
                       std::to_string(found.size()) + (where.empty() ? "" : " (" + Joined(where) + ")"));
  }
}

void LevelRules::CheckRoomChain(std::vector<std::string>& problems) const {
  const auto rooms = All("RoomController");
  std::vector<engine::Component*> starts;
  for (engine::Component* room : rooms) {
    if (Flag(*room, "isStartingRoom")) starts.push_back(room);
  }
  if (starts.size() != 1) {
    std::vector<std::string> where;
    for (const engine::Component* c : starts) where.push_back(PathOf(c->gameObject()));
    problems.push_back(file_ + ": a level has exactly one RoomController with isStartingRoom true, this one has " +
                       std::to_string(starts.size()) + (where.empty() ? "" : " (" + Joined(where) + ")"));
    // Without a single start there is no defined chain to walk.
    return;
  }
  // Every pass adds a new room or returns, so the walk ends. With A to B and back to A, the line
  // is reported on B, whose next room is already in the set.
  std::set<engine::Component*> seen;
  for (engine::Component* room = starts.front(); room;) {
    // Tested before roomNext is read, so an end room needs no next room, and a starting room that
    // is itself an end room passes.
    if (Is(*room, "EndRoomController")) return;
    seen.insert(room);
    const auto targets = TargetsOf(*room, "roomNext");
    auto* following = targets.empty() ? FollowingRoom(*room) : dynamic_cast<engine::Component*>(targets.front());
    if (!following) {
      problems.push_back(At(room->gameObject(), "roomNext") + ": the room chain from '" +
                         PathOf(starts.front()->gameObject()) +
                         "' ends here without reaching an EndRoomController (roomNext is empty and no room follows "
                         "this one)");
      return;
    }
    if (seen.count(following)) {
      problems.push_back(At(room->gameObject(), "roomNext") + ": '" + PathOf(following->gameObject()) +
                         "' is already in the room chain, which loops without reaching an EndRoomController");
      return;
    }
    room = following;
  }
}

void LevelRules::CheckDoors(std::vector<std::string>& problems) const {
  for (engine::Component* room : All("RoomController")) {
    const auto doors = TargetsOf(*room, "arrDoors");
    for (engine::Object* target : doors) {
      auto* door = dynamic_cast<engine::Component*>(target);
      if (!door) continue;  // a door that is not set is the loader's to report
      const auto candidates = TargetsOf(*door, "arrObjDoors");
      if (candidates.size() < 2) continue;
      // Candidates sharing a name count once: Shop, Shop and Boss make two names, too few for a
      // room with three doors.
      std::set<std::string> names;
      for (engine::Object* o : candidates)
        if (engine::GameObject* go = ObjectOf(o)) names.insert(go->name());
      if (names.size() >= doors.size()) continue;
      problems.push_back(At(door->gameObject(), "arrObjDoors") + ": " + std::to_string(names.size()) +
                         " distinct candidate names (" + Joined(std::vector<std::string>(names.begin(), names.end())) +
                         ") for the " + std::to_string(doors.size()) + " doors of room '" + PathOf(room->gameObject()) +
                         "'; at least " + std::to_string(doors.size()) + " are needed so the draw always ends");
    }
  }
}

void LevelRules::CheckPickups(std::vector<std::string>& problems) const {
  const auto rows = All("SmallIconManager");
  if (rows.empty()) return;  // told once as a missing icon row
  // Icons with an empty name are left out, because an empty string is found in every name and
  // would let every pickup pass.
  std::vector<std::string> icons;
  for (engine::Component* row : rows)
    for (engine::Object* o : TargetsOf(*row, "listOfSmallIcon"))
      if (engine::GameObject* go = ObjectOf(o); go && !go->name().empty()) icons.push_back(go->name());
  for (engine::Component* pickup : All("AbstractUpgradeTriggerModule")) {
    const std::string& name = pickup->gameObject().name();
    // The icon's name may stand anywhere in the pickup's, with the same case: icon "Tornado"
    // matches pickup "Tornado (1)".
    const bool named = std::any_of(icons.begin(), icons.end(),
                                   [&](const std::string& icon) { return name.find(icon) != std::string::npos; });
    if (!named)
      problems.push_back(At(pickup->gameObject(), "") + ": the pickup's name '" + name +
                         "' contains the name of no icon of the row (" + Joined(icons) + ")");
  }
}

void LevelRules::CheckEnemiesListed(std::vector<std::string>& problems) const {
  for (engine::Component* enemy : All("EnemyController")) {
    engine::Component* room = RoomOf(enemy->gameObject());
    // An enemy outside any room is not judged. EnemiesUnder stops at nested rooms just as RoomOf
    // picks the nearest one, so an enemy in an inner room is looked up there and not in the outer
    // one.
    if (!room || Holds(EnemiesOf(*room), *enemy)) continue;
    problems.push_back(At(enemy->gameObject(), "") + ": the enemy stands in room '" + PathOf(room->gameObject()) +
                       "' but is not in its listEnemies, so it never wakes and the room clears without it");
  }
}

// The end room hands the first boss of its list to the HUD's bar; any other boss needs a
// BossBarLinkModule that names it and a bar.
void LevelRules::CheckBossBars(std::vector<std::string>& problems) const {
  const auto huds = All("UIController");
  const auto ends = All("EndRoomController");
  const auto links = All("BossBarLinkModule");
  for (engine::Component* boss : All("EnemyController")) {
    if (!Flag(*boss, "isBoss")) continue;
    // One link has to both name the boss and hold a bar; two links with half each do not add up.
    const bool linked = std::any_of(links.begin(), links.end(), [&](engine::Component* link) {
      return Holds(TargetsOf(*link, "boss"), *boss) && !TargetsOf(*link, "bar").empty();
    });
    if (linked) continue;
    // Each end room's list is read up to its first boss, whether or not it is this one. With a
    // plain enemy, boss A and boss B, the plain one is skipped and A ends the search, so B stays
    // without a bar.
    engine::Component* shownBy = nullptr;
    for (engine::Component* end : ends)
      for (engine::Object* o : EnemiesOf(*end)) {
        auto* listed = dynamic_cast<engine::Component*>(o);
        if (!listed || !Is(*listed, "EnemyController") || !Flag(*listed, "isBoss")) continue;
        if (listed == boss) shownBy = end;
        break;
      }
    if (!shownBy) {
      problems.push_back(At(boss->gameObject(), "isBoss") +
                         ": no boss bar follows this boss: it is not the first boss in an EndRoomController's "
                         "listEnemies, and no BossBarLinkModule names it with a bar");
      continue;
    }
    // Reached only for a boss shown by an end room. With no UIController nothing is added here, as
    // CheckSingletons already reports that.
    for (engine::Component* hud : huds)
      if (TargetsOf(*hud, "bossHP").empty())
        problems.push_back(At(hud->gameObject(), "bossHP") + ": the end room '" + PathOf(shownBy->gameObject()) +
                           "' shows its boss '" + PathOf(boss->gameObject()) + "' on this bar, which is empty");
  }
}

}  // namespace rumble
