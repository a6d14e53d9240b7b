#include "LevelRules.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace rumble {

namespace {

std::string PathOf(const engine::GameObject& go) {
  std::string path;
  for (const engine::Transform* t = &go.transform(); t; t = t->parent()) path = "/" + t->gameObject().name() + path;
  return path;
}

void Collect(engine::GameObject& go, std::vector<engine::Component*>& out) {
  for (const auto& c : go.components())
    if (c->typeInfo()) out.push_back(c.get());
  for (int i = 0; i < go.transform().childCount(); ++i) Collect(go.transform().GetChild(i)->gameObject(), out);
}

const engine::FieldInfo* FieldOf(const engine::Component& c, const std::string& field) {
  return c.typeInfo()->FindField(field);
}

// The objects a reference field (or an array of them) points at, empty entries left out.
std::vector<engine::Object*> Targets(engine::Component& c, const engine::FieldInfo& field) {
  struct Gather final : engine::RefVisitor {
    std::vector<engine::Object*> found;
    void Visit(engine::RefBase& ref) override {
      if (engine::Object* o = ref.object()) found.push_back(o);
    }
  } gather;
  field.visit(&c, gather);
  return gather.found;
}

engine::GameObject* ObjectOf(engine::Object* o) {
  if (auto* go = dynamic_cast<engine::GameObject*>(o)) return go;
  if (auto* c = dynamic_cast<engine::Component*>(o)) return &c->gameObject();
  return nullptr;
}

bool Is(const engine::Component& c, const char* typeName) { return c.typeInfo()->IsA(typeName); }

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "'" : ", '") + n + "'";
  return out;
}

}  // namespace

LevelRules::LevelRules(std::string file, const engine::Scene& scene) : file_(std::move(file)) {
  for (engine::GameObject* root : scene.GetRootGameObjects()) Collect(*root, components_);
}

bool LevelRules::IsLevelName(const std::string& sceneName) {
  const std::string prefix = "Level ";
  if (sceneName.size() <= prefix.size() || sceneName.compare(0, prefix.size(), prefix) != 0) return false;
  return std::all_of(sceneName.begin() + static_cast<long>(prefix.size()), sceneName.end(),
                     [](char ch) { return ch >= '0' && ch <= '9'; });
}

std::vector<std::string> LevelRules::Problems() const {
  std::vector<std::string> problems;
  CheckSingletons(problems);
  CheckRoomChain(problems);
  CheckDoors(problems);
  CheckPickups(problems);
  CheckBossBars(problems);
  return problems;
}

std::vector<engine::Component*> LevelRules::All(const std::string& typeName) const {
  std::vector<engine::Component*> out;
  for (engine::Component* c : components_)
    if (Is(*c, typeName.c_str())) out.push_back(c);
  return out;
}

std::string LevelRules::At(const engine::GameObject& go, const std::string& field) const {
  return file_ + ": object '" + PathOf(go) + "'" + (field.empty() ? "" : ", field '" + field + "'");
}

void LevelRules::CheckSingletons(std::vector<std::string>& problems) const {
  for (const char* type : {"LevelManager", "Combo", "UIController", "SmallIconManager", "CharacterController"}) {
    const auto found = All(type);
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
    const engine::FieldInfo* f = FieldOf(*room, "isStartingRoom");
    if (f && f->flag && f->flag(room)) starts.push_back(room);
  }
  if (starts.size() != 1) {
    std::vector<std::string> where;
    for (const engine::Component* c : starts) where.push_back(PathOf(c->gameObject()));
    problems.push_back(file_ + ": a level has exactly one RoomController with isStartingRoom true, this one has " +
                       std::to_string(starts.size()) + (where.empty() ? "" : " (" + Joined(where) + ")"));
    return;
  }
  std::set<engine::Component*> seen;
  for (engine::Component* room = starts.front(); room;) {
    if (Is(*room, "EndRoomController")) return;
    seen.insert(room);
    const engine::FieldInfo* next = FieldOf(*room, "roomNext");
    const auto targets = next ? Targets(*room, *next) : std::vector<engine::Object*>{};
    auto* following = targets.empty() ? nullptr : dynamic_cast<engine::Component*>(targets.front());
    if (!following) {
      problems.push_back(At(room->gameObject(), "roomNext") + ": the room chain from '" +
                         PathOf(starts.front()->gameObject()) + "' ends here without reaching an EndRoomController");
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
    const engine::FieldInfo* doorsField = FieldOf(*room, "arrDoors");
    if (!doorsField) continue;
    const auto doors = Targets(*room, *doorsField);
    for (engine::Object* target : doors) {
      auto* door = dynamic_cast<engine::Component*>(target);
      const engine::FieldInfo* candidatesField = door ? FieldOf(*door, "arrObjDoors") : nullptr;
      if (!candidatesField) continue;
      const auto candidates = Targets(*door, *candidatesField);
      if (candidates.size() < 2) continue;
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
  std::vector<std::string> icons;
  for (engine::Component* row : rows)
    if (const engine::FieldInfo* f = FieldOf(*row, "listOfSmallIcon"))
      for (engine::Object* o : Targets(*row, *f))
        if (engine::GameObject* go = ObjectOf(o); go && !go->name().empty()) icons.push_back(go->name());
  for (engine::Component* pickup : All("AbstractUpgradeTriggerModule")) {
    const std::string& name = pickup->gameObject().name();
    const bool named = std::any_of(icons.begin(), icons.end(),
                                   [&](const std::string& icon) { return name.find(icon) != std::string::npos; });
    if (!named)
      problems.push_back(At(pickup->gameObject(), "") + ": the pickup's name '" + name +
                         "' contains the name of no icon of the row (" + Joined(icons) + ")");
  }
}

void LevelRules::CheckBossBars(std::vector<std::string>& problems) const {
  for (engine::Component* link : All("BossBarLinkModule"))
    for (const char* field : {"boss", "bar"})
      if (const engine::FieldInfo* f = FieldOf(*link, field); f && Targets(*link, *f).empty())
        problems.push_back(At(link->gameObject(), field) + ": the boss bar link names no " + field +
                           ", so the bar it opens has nothing to show (\"status empty\" every frame)");
  const auto huds = All("UIController");
  if (huds.size() != 1) return;  // told once as a missing or doubled HUD
  const engine::FieldInfo* barField = FieldOf(*huds.front(), "bossHP");
  if (!barField || !Targets(*huds.front(), *barField).empty()) return;
  for (engine::Component* room : All("EndRoomController")) {
    const engine::FieldInfo* enemiesField = FieldOf(*room, "listEnemies");
    if (!enemiesField) continue;
    for (engine::Object* target : Targets(*room, *enemiesField)) {
      auto* enemy = dynamic_cast<engine::Component*>(target);
      const engine::FieldInfo* boss = enemy ? FieldOf(*enemy, "isBoss") : nullptr;
      if (!boss || !boss->flag || !boss->flag(enemy)) continue;
      problems.push_back(At(huds.front()->gameObject(), "bossHP") + ": the end room '" + PathOf(room->gameObject()) +
                         "' holds the boss '" + PathOf(enemy->gameObject()) +
                         "', and the HUD has no boss bar to show it");
      return;
    }
  }
}

}  // namespace rumble
