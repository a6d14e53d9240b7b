/*
 * Keeps a fixed pool of edge markers and, frame by frame, hands them to shooters that aim or fire
 * outside the view. Awake builds the discs and starts listening for placed enemies, Start adds the
 * shooters already in the scene, and both routes go through Watch, which fills shooters_.
 * LateUpdate filters that list with Aiming, projects the rest into the panel's local space and
 * lets EdgePoint decide whether and where a marker goes. No marker belongs to a particular
 * shooter, so the pairing can change between frames.
 */
#include "Script/UI/OffscreenShooterMarker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Enemy/Skill/ShootSkillModule.h"
#include "engine/core/EventBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Vesk::UI {

namespace {
constexpr float kPointerShare = 0.42f;  // of the marker's size: the dot that shows the way
constexpr float kAimHeight = 1.f;       // world units above the shooter's body it points at

engine::RectTransform& MakeDisc(const std::string& name, engine::Transform& parent, float size,
                                const engine::Color& color) {
  engine::GameObject& go = engine::GameObject::Create(name, &parent);
  auto& rect = go.AddComponent<engine::RectTransform>();
  rect.sizeDelta = {size, size};
  auto& image = go.AddComponent<engine::Image>();
  image.sprite = "circle";
  image.color = color;
  image.raycastTarget = false;  // a marker never takes a touch meant for the joystick
  return rect;
}

// The shooter whose aim or shot is running, or none.
const engine::Transform* Aiming(const Gameplay::ShootSkillModule& skill) {
  const Gameplay::AttackCheckerModule* driver = skill.attackChecker.get();
  // The skill must be the one its checker has selected, so two shoot skills under one checker give
  // at most one marker.
  if (!driver || driver->GetSelectedSkill() != &skill) return nullptr;
  const auto* status = skill.GetComponentInParent<Gameplay::CharacterStatusModule>();
  // Death rules a shooter out even if its skill is still the selected one.
  if (status && status->isDead) return nullptr;
  return &driver->transform();
}
}  // namespace

void OffscreenShooterMarker::Bind(engine::Binder<OffscreenShooterMarker>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltMarkerSize)).Unit(CanvasUnits).Min(1);
  b.Field(BIND(fltTopReserved)).Unit(CanvasUnits).Min(0);
  b.Field(BIND(fltEdgeInset)).Unit(CanvasUnits).Min(0);
  b.Field(BIND(color));
}

// With a view centred on (0, 0), an area from (-100, -200) to (100, 200) and a target at (300,
// 150), the x edge is met first at 100/300 of the way, so the marker lands at (100, 50). The same
// target behind the camera gives (-100, -50).
std::optional<engine::Vec2> OffscreenShooterMarker::EdgePoint(const engine::Rect& view, const engine::Rect& area,
                                                              engine::Vec2 target, bool behind) {
  // A point behind the camera can still project into the view, so that case skips the test.
  if (!behind && view.Contains(target)) return std::nullopt;
  const engine::Vec2 centre = view.center();
  engine::Vec2 way = behind ? centre - target : target - centre;
  // A zero way would leave reach infinite below, and infinity times zero is not a number.
  if (glm::length(way) < 1e-4f) way = {0.f, -1.f};  // right behind the lens: below the fighter
  // Out along the way until the first edge of the area.
  float reach = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 2; ++axis) {
    // An axis without movement is skipped, which avoids a division by zero; the smaller of the two
    // ratios is the edge met first.
    if (way[axis] > 0.f) reach = std::min(reach, (area.max()[axis] - centre[axis]) / way[axis]);
    if (way[axis] < 0.f) reach = std::min(reach, (area.min()[axis] - centre[axis]) / way[axis]);
  }
  // If the view's centre lies beyond an edge of the area, reach can come out negative and would
  // send the marker the wrong way; zero holds it at the centre and the clamp then pulls it inside.
  const engine::Vec2 at = centre + way * std::max(reach, 0.f);
  return glm::clamp(at, area.min(), area.max());
}

void OffscreenShooterMarker::Awake() {
  // Listening begins before the scan in Start, so an enemy placed in between is not missed.
  engine::EventBus::Listen(*this, &OffscreenShooterMarker::OnEnemyPlaced);
  for (int i = 0; i < kMaxMarkers; ++i) {
    // Size and colour are fixed into the discs here, so both have to be set before Awake;
    // LateUpdate reads fltMarkerSize again for the margins.
    engine::RectTransform& marker = MakeDisc("Marker " + std::to_string(i + 1), transform(), fltMarkerSize, color);
    const engine::Color light{1.f, 0.92f, 0.8f, color.a};
    MakeDisc("Pointer", marker.transform(), fltMarkerSize * kPointerShare, light);
    marker.gameObject().SetActive(false);
    markers_.push_back(&marker);
  }
}

void OffscreenShooterMarker::Start() {
  // The shooters of the level's rooms, switched on or not yet; those made later tell of
  // themselves as they are placed.
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    for (Gameplay::ShootSkillModule* skill : root->GetComponentsInChildren<Gameplay::ShootSkillModule>(true))
      Watch(*skill);
}

void OffscreenShooterMarker::OnEnemyPlaced(const Gameplay::EnemyPlaced& placed) {
  if (!placed.enemy) return;
  for (Gameplay::ShootSkillModule* skill : placed.enemy->GetComponentsInChildren<Gameplay::ShootSkillModule>(true))
    Watch(*skill);
}

// Keeps a shooter listed once, since the scan and the event can both report it and a duplicate
// would use up two markers.
void OffscreenShooterMarker::Watch(Gameplay::ShootSkillModule& skill) {
  for (const auto& known : shooters_)
    if (known.get() == &skill) return;
  shooters_.push_back(&skill);
}

void OffscreenShooterMarker::LateUpdate() {
  std::erase_if(shooters_, [](const auto& shooter) { return !shooter; });  // destroyed with their enemy
  const engine::Camera* camera = engine::Camera::main();
  const auto* panel = GetComponent<engine::RectTransform>();
  std::size_t shown = 0;
  if (camera && panel) {
    const engine::Rect box = panel->rect();
    // Half the marker is added because positions are centres. With the defaults this is 12 + 48 =
    // 60, and 300 at the top, so a panel of 1000 by 2000 leaves an area of 880 by 1640.
    const float margin = fltEdgeInset + fltMarkerSize * 0.5f;
    const engine::Rect area = engine::Rect::FromMinMax(
        box.min() + engine::Vec2(margin),
        glm::max(box.max() - engine::Vec2(margin, margin + fltTopReserved), box.min() + engine::Vec2(margin)));
    engine::Vec2 low, high;
    const engine::Vec2 screen{static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    // The view is the whole screen in panel space, not the panel itself, so a shooter visible
    // outside the panel's bounds gets no marker.
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, {0.f, 0.f}, low);
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, screen, high);
    const engine::Rect view = engine::Rect::FromMinMax(low, high);
    for (const auto& shooter : shooters_) {
      // Markers go out in list order, not by distance: with four taken, further shooters go
      // unmarked this frame.
      if (shown == markers_.size()) break;
      const engine::Transform* body = shooter ? Aiming(*shooter) : nullptr;
      if (!body) continue;
      const engine::Vec3 s = camera->WorldToScreenPoint(body->position() + engine::Vec3{0.f, kAimHeight, 0.f});
      engine::Vec2 local;
      if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, {s.x, s.y}, local)) continue;
      const std::optional<engine::Vec2> at = EdgePoint(view, area, local, s.z < 0.f);
      if (!at) continue;
      engine::RectTransform& marker = *markers_[shown++];
      // Stored as an offset from the panel's centre; shownMarkers adds the centre back.
      marker.anchoredPosition = *at - box.center();
      const engine::Vec2 way =
          glm::length(*at - view.center()) > 1e-4f ? glm::normalize(*at - view.center()) : engine::Vec2{0.f, -1.f};
      if (auto* pointer = marker.transform().Find("Pointer"))
        if (auto* rect = pointer->gameObject().GetComponent<engine::RectTransform>())
          rect->anchoredPosition = way * (fltMarkerSize * 0.5f);
      marker.gameObject().SetActive(true);
    }
  }
  // Switches off what this frame did not use, which is the whole pool when the camera or the panel
  // is missing.
  for (std::size_t i = shown; i < markers_.size(); ++i) markers_[i]->gameObject().SetActive(false);
}

std::vector<engine::Vec2> OffscreenShooterMarker::shownMarkers() const {
  std::vector<engine::Vec2> out;
  const auto* panel = GetComponent<engine::RectTransform>();
  for (const auto& marker : markers_)
    if (marker->gameObject().activeSelf())
      out.push_back(marker->anchoredPosition + (panel ? panel->rect().center() : engine::Vec2{0.f}));
  return out;
}

}  // namespace Vesk::UI
