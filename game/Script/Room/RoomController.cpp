/*
 * Runs a room from its set-up to the hand-over to the next one. InitializeRoom wakes the enemies
 * and lets the player fight; each defeat of one of the room's enemies leads through CheckRoomClear
 * to TriggerRoomClear, which stops the fighting, fills the doors and raises the following room.
 * The player's contact with the room's trigger then takes a pickup or calls TriggerNextRoom, which
 * starts that room and sinks this one. The flags isCalledIn and isHandedOn keep these steps from
 * undoing or repeating one another.
 */
#include "Script/Room/RoomController.h"

#include <algorithm>
#include <set>
#include <string>

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Manager/LevelManager.h"
#include "Script/Room/DoorController.h"
#include "Script/Room/SlotUpgradeReshuffleController.h"
#include "Script/Room/UpgradeTrigger/AbstractUpgradeTriggerModule.h"
#include "engine/core/EventBus.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"

namespace Vesk::Gameplay {

void RoomController::Bind(engine::Binder<RoomController>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(objBackWall));
  b.Field(BIND(roomNext));
  b.Field(BIND(listEnemies));
  b.Field(BIND(arrDoors));
  b.Field(BIND(isStartingRoom));
  b.Field(BIND(fltDelayDoorUpdate)).Unit(Seconds).Min(0);
  b.Field(BIND(slots));
  b.Method(BIND(InitializeRoom));
  b.Method(BIND(CheckRoomClear));
  b.Method(BIND(ForceRoomClear));
  b.Method(BIND(TriggerRoomClear));
  b.Method(BIND(RandomizePowerUp));
  b.Method(BIND(TriggerNextRoom));
  b.Method(BIND(SpawnRoom));
  b.Check([](const RoomController& room, std::vector<std::string>& problems) {
    // Earlier doors take at most one name each; a door must keep a name they cannot all take.
    int drawingBefore = 0;
    for (std::size_t d = 0; d < room.arrDoors.size(); ++d) {
      const DoorController* door = room.arrDoors[d].get();
      if (!door || door->arrObjDoors.empty()) continue;
      std::set<std::string> names;
      for (const auto& candidate : door->arrObjDoors)
        if (candidate) names.insert(candidate->name());
      // With three doors that each offer A and B, the third sees two names and drawingBefore at 2,
      // so it is reported. A door with a single candidate is not reported, yet it still counts as
      // an earlier door for those after it.
      if (door->arrObjDoors.size() >= 2 && static_cast<int>(names.size()) <= drawingBefore)
        problems.push_back("arrDoors[" + std::to_string(d) + "]: door '" + door->gameObject().name() + "' has " +
                           std::to_string(names.size()) + " distinct candidate names but " +
                           std::to_string(drawingBefore) + " earlier doors may take them all");
      ++drawingBefore;
    }
  });
}

void RoomController::Awake() {
  FillEmptyLinks();
  engine::EventBus::Listen(*this, &RoomController::OnEnemyPlaced);
  engine::EventBus::Listen(*this, &RoomController::OnEnemyDefeated);
}

// An enemy belongs to the room found above it in the hierarchy. OnEnemyDefeated compares this
// link, so a defeat reaches only the room that owns the enemy; listEnemies is not changed here.
void RoomController::OnEnemyPlaced(const EnemyPlaced& placed) {
  if (placed.enemy && placed.enemy->GetComponentInParent<RoomController>(true) == this) placed.enemy->room = this;
}

void RoomController::OnEnemyDefeated(const EnemyDefeated& defeated) {
  if (!defeated.enemy || defeated.enemy->room.get() != this) return;
  // A boss's defeat ends the room even while other enemies stand; any other defeat only prompts a
  // new count.
  if (defeated.isBoss)
    ForceRoomClear();
  else
    CheckRoomClear();
}

// Links set in the scene win; only an empty enemy list or a missing next room is worked out from
// the hierarchy.
void RoomController::FillEmptyLinks() {
  if (listEnemies.empty()) listEnemies = EnemiesInside();
  if (!roomNext) roomNext = FollowingRoom();
}

namespace {
// Walks the children depth first and skips the whole branch under a nested room, so no enemy is
// counted by two rooms.
void CollectEnemies(const engine::Transform& parent, std::vector<engine::Ref<EnemyController>>& out) {
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::GameObject& child = parent.GetChild(i)->gameObject();
    if (child.GetComponent<RoomController>()) continue;  // its enemies are its own
    if (auto* enemy = child.GetComponent<EnemyController>()) out.emplace_back(enemy);
    CollectEnemies(child.transform(), out);
  }
}
}  // namespace

std::vector<engine::Ref<EnemyController>> RoomController::EnemiesInside() const {
  std::vector<engine::Ref<EnemyController>> found;
  CollectEnemies(transform(), found);
  return found;
}

RoomController* RoomController::FollowingRoom() const {
  std::vector<engine::GameObject*> siblings;
  if (const engine::Transform* parent = transform().parent()) {
    for (int i = 0; i < parent->childCount(); ++i) siblings.push_back(&parent->GetChild(i)->gameObject());
  } else {
    siblings = gameObject().scene().GetRootGameObjects();
  }
  auto self = std::find(siblings.begin(), siblings.end(), &gameObject());
  if (self == siblings.end()) return nullptr;
  // The search ends at the first room after this one. If that is a starting room the result is
  // null, even when further rooms follow, so one chain of rooms never runs into the next.
  for (auto it = std::next(self); it != siblings.end(); ++it)
    if (auto* room = (*it)->GetComponent<RoomController>()) return room->isStartingRoom ? nullptr : room;
  return nullptr;
}

void RoomController::Start() {
  listDoorPowerUpName.clear();
  for (auto& door : arrDoors)
    if (door) door->InitDoor(this);
  // Start can come after SpawnRoom has already called the room in; without the isCalledIn test the
  // room would switch itself off again while rising.
  if (isStartingRoom)
    InitializeRoom();
  else if (!isCalledIn)
    gameObject().SetActive(false);  // hidden until the room before it is cleared
}

void RoomController::OnTriggerEnter(engine::Collider& other) {
  // TriggerNextRoom sets isHandedOn and a clear resets it, so further contacts while the room
  // sinks do not start the next room twice.
  if (!other.CompareTag("Player") || isHandedOn) return;
  if (AbstractUpgradeTriggerModule* pickup = NearestShownPickup(other.transform().position()))
    pickup->TriggerUpgrade();  // hands play on itself
  else
    TriggerNextRoom();  // a room without doors has nothing to give
}

// Returns null when no door shows a usable pickup; those marked isAds are passed over. At equal
// distance the earlier one is kept.
AbstractUpgradeTriggerModule* RoomController::NearestShownPickup(const engine::Vec3& to) const {
  AbstractUpgradeTriggerModule* nearest = nullptr;
  float best = 0.f;
  for (const auto& door : arrDoors) {
    if (!door) continue;
    for (const auto& candidate : door->arrObjDoors) {
      if (!candidate || !candidate->activeInHierarchy()) continue;
      auto* pickup = candidate->GetComponent<AbstractUpgradeTriggerModule>();
      if (!pickup || pickup->isAds) continue;
      const float d = glm::distance(candidate->transform().position(), to);
      if (!nearest || d < best) nearest = pickup, best = d;
    }
  }
  return nearest;
}

void RoomController::SetPlayerFighting(bool on) {
  if (CharacterController* player = CharacterController::instance.get()) {
    player->canAttack = on;
    player->canSkill = on;
  }
}

void RoomController::InitializeRoom() {
  isCalledIn = true;
  if (LevelManager::instance) LevelManager::instance->UpdateStage();
  if (objBackWall) objBackWall->SetActive(true);
  for (auto& enemy : listEnemies)
    if (enemy) enemy->InitializeEnemy();
  // Fighting goes on before the check because a room without live enemies clears at once, and that
  // clear switches fighting off. In the opposite order the player would keep attacking in a
  // cleared room.
  SetPlayerFighting(true);
  CheckRoomClear();
}

void RoomController::CheckRoomClear() {
  // An enemy dropped here never counts again, even if it is switched back on.
  std::erase_if(listEnemies, [](const engine::Ref<EnemyController>& enemy) {
    return !enemy || !enemy->gameObject().activeInHierarchy() || (enemy->status && enemy->status->isDead);
  });
  // Nothing marks the room as cleared: a later call on an empty list clears it again.
  if (listEnemies.empty()) TriggerRoomClear();
}

// Emptying the list makes the check pass whatever enemies are left; the enemy objects themselves
// are not touched here.
void RoomController::ForceRoomClear() {
  listEnemies.clear();
  CheckRoomClear();
}

void RoomController::TriggerRoomClear() {
  engine::EventBus::Raise(RoomCleared{});
  // Opens OnTriggerEnter again, so the player's next contact can take a pickup or move on.
  isHandedOn = false;
  for (auto& slot : slots) {
    if (!slot) continue;
    slot->gameObject().SetActive(true);
    slot->Init();
  }
  SetPlayerFighting(false);  // no fighting between rooms
  RandomizePowerUp();
  if (roomNext) roomNext->SpawnRoom();
}

// Names offered by an earlier roll are forgotten first, so every roll starts from the doors' full
// choice. The doors then draw in array order.
void RoomController::RandomizePowerUp() {
  listDoorPowerUpName.clear();
  StartCoroutine(ChangeDoorPowerUp());
}

engine::Routine RoomController::ChangeDoorPowerUp() {
  for (auto& door : arrDoors)
    if (door) door->SetDoor();
  co_await engine::WaitForSeconds{fltDelayDoorUpdate};
}

void RoomController::SpawnRoom() {
  // Set before the object is activated, so that Start finds the room called in and leaves it on.
  isCalledIn = true;
  gameObject().SetActive(true);
  engine::Vec3 at = transform().position();
  // Keeps x and z and drops the room to kHiddenHeight, from where the tween lifts it to local
  // height 0.
  transform().SetPosition({at.x, kHiddenHeight, at.z});
  engine::Tween::LocalMoveY(transform(), 0.f, kMoveSeconds);
}

void RoomController::TriggerNextRoom() {
  isHandedOn = true;
  // The next room is set up before this one begins to sink, so its enemies are already awake
  // during the move.
  if (roomNext) roomNext->InitializeRoom();
  engine::Tween::Rewind(transform());
  // The callback runs kMoveSeconds later, when the room may be gone, so it holds a Ref and tests
  // it instead of capturing the room itself.
  engine::Ref<engine::GameObject> self = &gameObject();
  engine::Tween::LocalMoveY(transform(), kHiddenHeight, kMoveSeconds).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

// Compares by identity and gives -1 for a door that is not in arrDoors, so check the result before
// using it as an index. A null _door matches the first empty entry.
int RoomController::GetIndexDoor(const DoorController* _door) const {
  for (std::size_t i = 0; i < arrDoors.size(); ++i)
    if (arrDoors[i].get() == _door) return static_cast<int>(i);
  return -1;
}

}  // namespace Vesk::Gameplay
