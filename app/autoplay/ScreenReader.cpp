/*
 * Turns the running scene into a Sight: world objects become flat ground positions and oriented
 * rectangles, and HUD objects become screen points and flags. Read starts from a default Sight,
 * sets the camera axes, then lets ReadWorld and ReadHud fill in the rest, so whatever is absent
 * keeps its default. ReadWorld walks a cached list of candidate objects, sorts each one's
 * components into kinds by a bit mask kept per type, and checks visibility and state afresh on
 * each call. The two GroundPatch tests here are the geometry that the steering uses on the hazards
 * and walls collected.
 */
#include "ScreenReader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/DeathOnTouchModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Enemy/ReflectDamageOnHitModule.h"
#include "Script/Enemy/Skill/BulletModule.h"
#include "Script/Enemy/Skill/CurveBulletModule.h"
#include "Script/Enemy/Skill/HideSkillModule.h"
#include "Script/Enemy/Skill/OmenIndicationSkillModule.h"
#include "Script/Manager/GameManager.h"
#include "Script/Room/GuidePoint.h"
#include "Script/Room/SlotUpgradeReshuffleController.h"
#include "Script/Room/UpgradeTrigger/AbstractUpgradeTriggerModule.h"
#include "Script/Trap/TrapTimingModule.h"
#include "Script/UI/PanelContinueController.h"
#include "Script/UI/PanelPauseController.h"
#include "Script/UI/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/FloorDecal.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace rumble::autoplay {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// A warning patch promises a blow; a trap only may hurt, so a path through one is allowed when
// there is no other.
constexpr float kWarningDanger = 6.f;
constexpr float kTrapDanger = 0.5f;
// A pit ends the life at a touch: no way through one is worth it.
constexpr float kPitDanger = 20.f;
constexpr const char* kPickupSuffix = " Pickup";

// Drops the height. A tilted direction comes out shorter than it went in, so directions go through
// Unit afterwards while positions are used as they are.
Vec2 Ground(const Vec3& v) { return {v.x, v.z}; }

// The fallback covers vectors too short to have a direction, such as the forward of a camera
// looking straight down once it is flattened; dividing by that length would give NaN or a wild
// value.
Vec2 Unit(Vec2 v, Vec2 fallback) {
  const float length = glm::length(v);
  return length > 1e-4f ? v / length : fallback;
}

// Accepts null, so callers can pass an optional reference unchecked. An object queued for
// destruction counts as gone even while it is still active.
bool Shows(const GameObject* go) { return go && go->activeInHierarchy() && !go->destroyQueued(); }

// The ground footprint of every mesh drawn under `root`.
void AddPatches(GameObject& root, float danger, bool urgent, std::vector<GroundPatch>& out,
                std::optional<Vec2> owner = std::nullopt) {
  for (engine::MeshRenderer* mesh : root.GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!mesh->enabled() || !Shows(&mesh->gameObject())) continue;
    const engine::Mat4 m = mesh->meshMatrix();
    GroundPatch patch;
    // With w = 1 the matrix moves the local origin to its world place; with w = 0 below, only
    // rotation and scale act, giving half sides as vectors. The 0.5 takes the mesh as one unit
    // wide in x and z: a scale of 4 in x yields a halfU of length 2.
    patch.center = Ground(Vec3(m * engine::Vec4(0.f, 0.f, 0.f, 1.f)));
    patch.halfU = Ground(Vec3(m * engine::Vec4(0.5f, 0.f, 0.f, 0.f)));
    patch.halfV = Ground(Vec3(m * engine::Vec4(0.f, 0.f, 0.5f, 0.f)));
    patch.danger = danger;
    patch.urgent = urgent;
    patch.owner = owner;
    out.push_back(patch);
  }
  for (engine::FloorDecal* decal : root.GetComponentsInChildren<engine::FloorDecal>()) {
    if (!decal->enabled() || !Shows(&decal->gameObject())) continue;
    const engine::DecalFootprint f = decal->footprint();
    // The axis turned by a quarter: (1, 0) gives (0, 1). With half sizes 3 and 1 the patch then
    // gets halfU (3, 0) and halfV (0, 1).
    const Vec2 across{-f.axis.y, f.axis.x};
    out.push_back({f.center, f.axis * f.halfSize.x, across * f.halfSize.y, danger, urgent, owner});
  }
}

// An object without a RectTransform has no place on screen, so the caller's optional stays empty
// and the bot finds nothing to tap there.
std::optional<Vec2> ScreenCenter(const GameObject& go) {
  const auto* rect = go.GetComponent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  return rect->screenRect().center();
}

std::string PickupName(const std::string& objectName) {
  const std::string suffix = kPickupSuffix;
  // The strict comparison leaves a name that is nothing but the suffix whole, so the result is not
  // emptied; "Heal Pickup" becomes "Heal".
  if (objectName.size() > suffix.size() &&
      objectName.compare(objectName.size() - suffix.size(), suffix.size(), suffix) == 0)
    return objectName.substr(0, objectName.size() - suffix.size());
  return objectName;
}

int PriceOnTag(const Vesk::Gameplay::SlotUpgradeReshuffleController& slot) {
  // The label wins over the field, so the price is the one on display. atoi reads leading digits
  // only: "50" gives 50, and text that starts with no number gives 0.
  if (slot.txtGemPrice) return std::atoi(slot.txtGemPrice->text.c_str());
  return slot.intGemPriceNow;
}

Vec2 SlotApproach(const GameObject& slot, Vec2 fallback) {
  if (auto* guide = slot.GetComponentInChildren<Vesk::Gameplay::GuidePoint>())
    return Ground(guide->transform().position());
  return fallback;
}

// An enemy whose spikes are out only while it hides shows it by its hiding pose.
bool Guarded(const GameObject& enemy) {
  // Spikes without isReflectOnHide are not reported as guarded, whatever the pose. They are looked
  // for on the enemy itself, the hiding skill anywhere beneath it.
  const auto* spikes = enemy.GetComponent<Vesk::Gameplay::ReflectDamageOnHitModule>();
  if (!spikes || !spikes->isReflectOnHide) return false;
  const auto* hide = enemy.GetComponentInChildren<Vesk::Gameplay::HideSkillModule>();
  return hide && hide->IsHide();
}

}  // namespace

// Projects the offset from the centre on each side's direction and compares it with the half
// length plus the margin, so a turned rectangle needs no special case. With a half length of 2 and
// a margin of 0.55, a point 2.55 along that side is still inside.
bool GroundPatch::Contains(Vec2 point, float margin) const {
  const Vec2 d = point - center;
  auto inside = [&](Vec2 half) {
    const float length = glm::length(half);
    // A side with no length has no direction to divide by; the world x axis stands in for it and
    // only the margin is left as width.
    if (length < 1e-4f) return std::fabs(glm::dot(d, Unit(half, {1.f, 0.f}))) <= margin;
    return std::fabs(glm::dot(d, half / length)) <= length + margin;
  };
  return inside(halfU) && inside(halfV);
}

float GroundPatch::Depth(Vec2 point, float margin) const {
  const Vec2 d = point - center;
  float depth = std::numeric_limits<float>::max();
  for (Vec2 half : {halfU, halfV}) {
    const float length = glm::length(half);
    const float along =
        length < 1e-4f ? std::fabs(glm::dot(d, Unit(half, {1.f, 0.f}))) : std::fabs(glm::dot(d, half / length));
    // The smaller of the two remaining distances is the nearest edge. For half sides 2 and 1 with
    // margin 0.55, a point 1.5 along the first and 0 along the second has 1.05 and 1.55 left, so
    // its depth is 1.05. Outside, a remainder is negative and the final max turns it into 0.
    depth = std::min(depth, length + margin - along);
  }
  return std::max(depth, 0.f);
}

Sight ScreenReader::Read() const {
  Sight sight;
  if (engine::Camera* camera = engine::Camera::main()) {
    sight.cameraForward = Unit(Ground(camera->transform().forward()), {0.f, 1.f});
    sight.cameraRight = Unit(Ground(camera->transform().right()), {1.f, 0.f});
  }
  ReadWorld(sight);
  ReadHud(sight);
  return sight;
}

namespace {
using namespace Vesk::Gameplay;

// What an object on screen is, from one pass over its components: the first of each kind, as
// GetComponent would find it. Most objects of a level are none of these; a level holds thousands.
struct Kinds {
  const CharacterController* player = nullptr;
  const EnemyController* enemy = nullptr;
  const OmenIndicationSkillModule* omen = nullptr;
  const CurveBulletModule* shell = nullptr;
  const TrapTimingModule* trap = nullptr;
  const engine::Collider* collider = nullptr;
  const BulletModule* bullet = nullptr;
  const AbstractUpgradeTriggerModule* pickup = nullptr;
  const SlotUpgradeReshuffleController* slot = nullptr;
  const GuidePoint* guide = nullptr;
  const Vesk::UI::PanelPauseController* pause = nullptr;
  // Set by a live component of some kind, so ReadWorld can drop an object whose relevant
  // components are all dead.
  bool any = false;
};

// One bit per kind, since a type may match several through its bases. The mask is 16 bits wide
// here, in KindMask and in the reader's cache; kinds beyond that width need all three widened.
enum Kind : std::uint16_t {
  kPlayer = 1 << 0,
  kEnemy = 1 << 1,
  kOmen = 1 << 2,
  kShell = 1 << 3,
  kTrap = 1 << 4,
  kCollider = 1 << 5,
  kBullet = 1 << 6,
  kPickup = 1 << 7,
  kSlot = 1 << 8,
  kGuide = 1 << 9,
  kPause = 1 << 10,
};

// The kinds a registered type is, through its bases.
std::uint16_t KindsOf(const engine::TypeInfo* type) {
  const engine::TypeRegistry& registry = engine::TypeRegistry::Get();
  const std::pair<const engine::TypeInfo*, Kind> kinds[] = {
      {registry.Find<CharacterController>(), kPlayer},
      {registry.Find<EnemyController>(), kEnemy},
      {registry.Find<OmenIndicationSkillModule>(), kOmen},
      {registry.Find<CurveBulletModule>(), kShell},
      {registry.Find<TrapTimingModule>(), kTrap},
      {registry.Find<engine::Collider>(), kCollider},
      {registry.Find<BulletModule>(), kBullet},
      {registry.Find<AbstractUpgradeTriggerModule>(), kPickup},
      {registry.Find<SlotUpgradeReshuffleController>(), kSlot},
      {registry.Find<GuidePoint>(), kGuide},
      {registry.Find<Vesk::UI::PanelPauseController>(), kPause},
  };
  std::uint16_t mask = 0;
  // Climbing the base chain lets a derived type match: any subclass of Collider gets kCollider.
  // The loop ends at null, so a null entry in the table could never match.
  for (const engine::TypeInfo* t = type; t; t = t->base)
    for (const auto& [info, kind] : kinds)
      if (t == info) mask |= kind;
  return mask;
}

// The cast is unchecked; the mask bit is what proves the component is a T. Each call must
// therefore pair the slot with its own Kind. A filled slot is left alone, which keeps the first
// component found.
template <class T>
void Take(const T*& slot, const engine::Component& c, std::uint16_t mask, Kind kind) {
  if (!slot && (mask & kind)) slot = static_cast<const T*>(&c);
}
}  // namespace

// Each type's kinds are worked out once and kept.
std::uint16_t ScreenReader::KindMask(const engine::TypeInfo* type) const {
  if (!type) return 0;
  auto [it, fresh] = kindsByType_.try_emplace(type, 0);
  // The entry goes in as 0 and is filled only when new. A result of 0 is kept as well, so types of
  // no interest also skip the walk through their bases.
  if (fresh) it->second = KindsOf(type);
  return it->second;
}

namespace {
template <class F>
Kinds Classify(const GameObject& go, const F& maskOf) {
  Kinds k;
  for (const auto& c : go.components()) {
    const std::uint16_t mask = maskOf(c->typeInfo());
    // The cheap mask test comes first, because most components fail it.
    if (!mask || !c->IsAlive()) continue;
    k.any = true;
    Take(k.player, *c, mask, kPlayer);
    Take(k.enemy, *c, mask, kEnemy);
    Take(k.omen, *c, mask, kOmen);
    Take(k.shell, *c, mask, kShell);
    Take(k.trap, *c, mask, kTrap);
    Take(k.collider, *c, mask, kCollider);
    Take(k.bullet, *c, mask, kBullet);
    Take(k.pickup, *c, mask, kPickup);
    Take(k.slot, *c, mask, kSlot);
    Take(k.guide, *c, mask, kGuide);
    Take(k.pause, *c, mask, kPause);
  }
  return k;
}
}  // namespace

// Objects are only ever added at the end of the runtime's list, with a new id, and taken out of
// it: the same count and the same last object mean the same objects. The game adds none of these
// kinds to an object made before.
const std::vector<GameObject*>& ScreenReader::Candidates() const {
  const auto& objects = runtime_.objects();
  const std::uint64_t last = objects.empty() || !objects.back() ? 0 : objects.back()->GetInstanceID();
  // Comparing both values catches a swap: if one object goes and another is added, the count is
  // unchanged but the last id differs. The list holds raw pointers, so a missed change would leave
  // a dangling one. The initial count is the largest size_t, which forces a build on the first
  // call.
  if (objects.size() == candidatesOf_ && last == candidatesLast_) return candidates_;
  candidatesOf_ = objects.size();
  candidatesLast_ = last;
  candidates_.clear();
  for (GameObject* go : objects) {
    if (!go) continue;
    // Only types are tested here, not visibility or life, since those can change without altering
    // the count or last id; ReadWorld tests them on each read. The break keeps an object with
    // several matching components from being listed twice.
    for (const auto& c : go->components())
      if (KindMask(c->typeInfo())) {
        candidates_.push_back(go);
        break;
      }
  }
  return candidates_;
}

void ScreenReader::ReadWorld(Sight& sight) const {
  for (GameObject* go : Candidates()) {
    if (!Shows(go)) continue;
    const Kinds k = Classify(*go, [this](const engine::TypeInfo* type) { return KindMask(type); });
    if (!k.any) continue;
    const Vec2 at = Ground(go->transform().position());
    if (k.pause && !k.pause->isAsking()) {
      if (engine::Transform* resume = go->transform().Find("Safe/Frame/Resume"); resume && Shows(&resume->gameObject()))
        sight.resumeButton = ScreenCenter(resume->gameObject());
    }
    if (k.player && k.player->status) {
      sight.hasPlayer = true;
      sight.player = at;
      sight.health = k.player->status->CurrentHealth();
      sight.maxHealth = k.player->status->fltHealth;
    }
    if (k.enemy && go->CompareTag("Enemy") && k.enemy->status && !k.enemy->status->isDead) {
      // The same position goes into guarded and waiting when they apply, so those lists are
      // subsets of enemies and can be matched by equal coordinates.
      sight.enemies.push_back(at);
      if (Guarded(*go)) sight.guarded.push_back(at);
      if (!k.enemy->isInit) sight.waiting.push_back(at);
    }
    if (k.omen && Shows(k.omen->objIndicator.get())) {
      std::optional<Vec2> owner;
      // The owner is the position of the enemy above the skill in the hierarchy; with none above,
      // the patch has no owner.
      if (auto* enemy = go->GetComponentInParent<EnemyController>()) owner = Ground(enemy->transform().position());
      AddPatches(*k.omen->objIndicator, kWarningDanger, true, sight.hazards, owner);
    }
    if (k.shell && Shows(k.shell->objIndicator.get()))
      AddPatches(*k.shell->objIndicator, kWarningDanger, true, sight.hazards);
    if (k.trap) {
      const bool kills = go->GetComponentInChildren<DeathOnTouchModule>() != nullptr;
      // Not urgent, so the planner adds the flat danger wherever the body stands in it. An urgent
      // patch grows with depth instead: a warning of 6 at depth 1 counts as 12.
      AddPatches(*go, kills ? kPitDanger : kTrapDanger, false, sight.hazards);
    }
    if (k.collider && go->CompareTag("Wall") && k.collider->enabled() && !k.collider->isTrigger) {
      const engine::Bounds box = k.collider->bounds();
      // The bounds are aligned to the world axes, so a turned wall is recorded as the larger box
      // around it. Danger is 0 because the planner stops at walls rather than scoring them.
      sight.walls.push_back({Ground(box.center), {box.extents.x, 0.f}, {0.f, box.extents.z}, 0.f, false});
    }
    if (k.bullet && k.bullet->isPlay)
      sight.projectiles.push_back({at, Unit(Ground(go->transform().forward()), {0.f, -1.f})});
    if (k.pickup) sight.pickups.push_back({PickupName(go->name()), at});
    // The object's address serves only as an identity between frames. Broken or uninitialised
    // slots are left out.
    if (k.slot && !k.slot->isBroken && k.slot->isInit)
      sight.slots.push_back({go, at, SlotApproach(*go, at), PriceOnTag(*k.slot)});
    // A slot's own guide ring is part of the slot; the others mark where a room's fight begins.
    if (k.guide && !go->GetComponentInParent<SlotUpgradeReshuffleController>()) sight.guides.push_back(at);
  }
}

void ScreenReader::ReadHud(Sight& sight) const {
  // Read before the UI, because the start control below depends on sight.playing, and because gems
  // should still be filled in when there is no UI and the function returns early.
  if (Vesk::GameManager* manager = Vesk::GameManager::instance.get()) {
    sight.playing = manager->isGamePlay;
    sight.gems = manager->intGemHave;
  }
  Vesk::UI::UIController* ui = Vesk::UI::UIController::instance.get();
  if (!ui) return;
  if (ui->eventStartGame && Shows(&ui->eventStartGame->gameObject()) && !sight.playing)
    sight.startControl = ScreenCenter(ui->eventStartGame->gameObject());
  if (Vesk::UI::PanelContinueController* panel = ui->getPanelContinue(); panel && Shows(&panel->gameObject())) {
    // Set before the button is examined: the panel can show while paying is impossible, and the
    // bot needs to tell that case from no panel at all.
    sight.continueShown = true;
    engine::Button* pay = panel->btnContinueGem.get();
    if (pay && pay->IsInteractable() && Shows(&pay->gameObject()))
      sight.continueButton = ScreenCenter(pay->gameObject());
  }
  sight.resultShown = ui->objResult && Shows(ui->objResult.get());
}

}  // namespace rumble::autoplay
