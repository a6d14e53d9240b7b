#include "ScreenReader.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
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
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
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
constexpr const char* kPickupSuffix = " Pickup";

Vec2 Ground(const Vec3& v) { return {v.x, v.z}; }

Vec2 Unit(Vec2 v, Vec2 fallback) {
  const float length = glm::length(v);
  return length > 1e-4f ? v / length : fallback;
}

bool Shows(const GameObject* go) { return go && go->activeInHierarchy() && !go->destroyQueued(); }

// The ground footprint of every mesh drawn under `root`.
void AddPatches(GameObject& root, float danger, bool urgent, std::vector<GroundPatch>& out,
                std::optional<Vec2> owner = std::nullopt) {
  for (engine::MeshRenderer* mesh : root.GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!mesh->enabled() || !Shows(&mesh->gameObject())) continue;
    const engine::Mat4 m = mesh->meshMatrix();
    GroundPatch patch;
    patch.center = Ground(Vec3(m * engine::Vec4(0.f, 0.f, 0.f, 1.f)));
    patch.halfU = Ground(Vec3(m * engine::Vec4(0.5f, 0.f, 0.f, 0.f)));
    patch.halfV = Ground(Vec3(m * engine::Vec4(0.f, 0.f, 0.5f, 0.f)));
    patch.danger = danger;
    patch.urgent = urgent;
    patch.owner = owner;
    out.push_back(patch);
  }
}

std::optional<Vec2> ScreenCenter(const GameObject& go) {
  const auto* rect = go.GetComponent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  return rect->screenRect().center();
}

std::string PickupName(const std::string& objectName) {
  const std::string suffix = kPickupSuffix;
  if (objectName.size() > suffix.size() &&
      objectName.compare(objectName.size() - suffix.size(), suffix.size(), suffix) == 0)
    return objectName.substr(0, objectName.size() - suffix.size());
  return objectName;
}

int PriceOnTag(const Vesk::Gameplay::SlotUpgradeReshuffleController& slot) {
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
  const auto* spikes = enemy.GetComponent<Vesk::Gameplay::ReflectDamageOnHitModule>();
  if (!spikes || !spikes->isReflectOnHide) return false;
  const auto* hide = enemy.GetComponentInChildren<Vesk::Gameplay::HideSkillModule>();
  return hide && hide->IsHide();
}

}  // namespace

bool GroundPatch::Contains(Vec2 point, float margin) const {
  const Vec2 d = point - center;
  auto inside = [&](Vec2 half) {
    const float length = glm::length(half);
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

void ScreenReader::ReadWorld(Sight& sight) const {
  using namespace Vesk::Gameplay;
  for (GameObject* go : runtime_.objects()) {
    if (!Shows(go)) continue;
    const Vec2 at = Ground(go->transform().position());
    if (auto* pause = go->GetComponent<Vesk::UI::PanelPauseController>(); pause && !pause->isAsking()) {
      if (engine::Transform* resume = go->transform().Find("Safe/Frame/Resume"); resume && Shows(&resume->gameObject()))
        sight.resumeButton = ScreenCenter(resume->gameObject());
    }
    if (auto* player = go->GetComponent<CharacterController>(); player && player->status) {
      sight.hasPlayer = true;
      sight.player = at;
      sight.health = player->status->CurrentHealth();
      sight.maxHealth = player->status->fltHealth;
    }
    if (auto* enemy = go->CompareTag("Enemy") ? go->GetComponent<EnemyController>() : nullptr)
      if (enemy->status && !enemy->status->isDead) {
        sight.enemies.push_back(at);
        if (Guarded(*go)) sight.guarded.push_back(at);
      }
    if (auto* omen = go->GetComponent<OmenIndicationSkillModule>(); omen && Shows(omen->objIndicator.get())) {
      std::optional<Vec2> owner;
      if (auto* enemy = go->GetComponentInParent<EnemyController>()) owner = Ground(enemy->transform().position());
      AddPatches(*omen->objIndicator, kWarningDanger, true, sight.hazards, owner);
    }
    if (auto* shell = go->GetComponent<CurveBulletModule>(); shell && Shows(shell->objIndicator.get()))
      AddPatches(*shell->objIndicator, kWarningDanger, true, sight.hazards);
    if (go->GetComponent<TrapTimingModule>()) AddPatches(*go, kTrapDanger, false, sight.hazards);
    if (go->CompareTag("Wall"))
      if (auto* wall = go->GetComponent<engine::Collider>(); wall && wall->enabled() && !wall->isTrigger) {
        const engine::Bounds box = wall->bounds();
        sight.walls.push_back({Ground(box.center), {box.extents.x, 0.f}, {0.f, box.extents.z}, 0.f, false});
      }
    if (auto* bullet = go->GetComponent<BulletModule>(); bullet && bullet->isPlay)
      sight.projectiles.push_back({at, Unit(Ground(go->transform().forward()), {0.f, -1.f})});
    if (go->GetComponent<AbstractUpgradeTriggerModule>()) sight.pickups.push_back({PickupName(go->name()), at});
    if (auto* slot = go->GetComponent<SlotUpgradeReshuffleController>(); slot && !slot->isBroken && slot->isInit)
      sight.slots.push_back({go, at, SlotApproach(*go, at), PriceOnTag(*slot)});
    // A slot's own guide ring is part of the slot; the others mark where a room's fight begins.
    if (go->GetComponent<GuidePoint>() && !go->GetComponentInParent<SlotUpgradeReshuffleController>())
      sight.guides.push_back(at);
  }
}

void ScreenReader::ReadHud(Sight& sight) const {
  if (Vesk::GameManager* manager = Vesk::GameManager::instance.get()) {
    sight.playing = manager->isGamePlay;
    sight.gems = manager->intGemHave;
  }
  Vesk::UI::UIController* ui = Vesk::UI::UIController::instance.get();
  if (!ui) return;
  if (ui->eventStartGame && Shows(&ui->eventStartGame->gameObject()) && !sight.playing)
    sight.startControl = ScreenCenter(ui->eventStartGame->gameObject());
  if (Vesk::UI::PanelContinueController* panel = ui->getPanelContinue(); panel && Shows(&panel->gameObject())) {
    sight.continueShown = true;
    engine::Button* pay = panel->btnContinueGem.get();
    if (pay && pay->IsInteractable() && Shows(&pay->gameObject()))
      sight.continueButton = ScreenCenter(pay->gameObject());
  }
  sight.resultShown = ui->objResult && Shows(ui->objResult.get());
}

}  // namespace rumble::autoplay
