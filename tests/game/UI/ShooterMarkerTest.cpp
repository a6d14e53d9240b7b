// A shooter aiming from outside the view is marked at the edge of the screen, on its side, never
// in the top bar's band; a shooter in view, one that is not aiming and a dead one are not.
#include <algorithm>

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Enemy/Skill/ShootSkillModule.h"
#include "Script/UI/OffscreenShooterMarker.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/GameFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Vesk::Gameplay::AttackCheckerModule;
using Vesk::Gameplay::CharacterStatusModule;
using Vesk::Gameplay::ShootSkillModule;
using Vesk::UI::OffscreenShooterMarker;

// Sets up a fixed portrait screen, a camera that looks down on the field and a marker panel as
// large as the canvas, so that world positions, screen points and panel points can be compared
// with each other.
class ShooterMarkerTest : public gametest::GameTest {
 protected:
  ShooterMarkerTest() {
    engine::Screen::Set(1080, 1920);
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 9, -7});
    // The camera looks from (0, 9, -7) towards (0, 1, 0), forwards and down. A shooter at z = -30
    // is therefore behind it, and one at z = 60 lies beyond the upper edge of the view.
    camera.transform().SetRotation(engine::LookRotation(Vec3(0, 1, 0) - Vec3(0, 9, -7)));
    camera.AddComponent<engine::Camera>();
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& go = engine::GameObject::Create("ShooterMarkers", &canvas.transform());
    panel = &go.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no size of its own stretch the panel over the whole canvas,
    // so the edges of its rect are the edges of the screen.
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 1};
    panel->sizeDelta = {0, 0};
    marker = &go.AddComponent<OffscreenShooterMarker>();
  }
  // The screen size is global, so it is given back for the tests that follow.
  ~ShooterMarkerTest() override { engine::Screen::Reset(); }

  struct Shooter {
    CharacterStatusModule* status;
    AttackCheckerModule* driver;
    ShootSkillModule* skill;
  };
  // Returns pointers to the parts a case changes. They belong to the scene and are valid until the
  // root object is destroyed.
  Shooter MakeShooter(const Vec3& at) {
    engine::GameObject& root = engine::GameObject::Create("Gunner");
    root.transform().SetPosition(at);
    auto& status = root.AddComponent<CharacterStatusModule>();
    // Without gravity the body stays where it was put, so the expected side can be worked out from
    // the starting position.
    root.AddComponent<engine::Rigidbody>().useGravity = false;
    auto& driver = engine::GameObject::Create("Body", &root.transform()).AddComponent<AttackCheckerModule>();
    driver.isCharacter = false;
    auto& skill = engine::GameObject::Create("Fan", &root.transform()).AddComponent<ShootSkillModule>();
    skill.attackChecker = &driver;
    root.AddComponent<Vesk::Gameplay::EnemyController>();  // made last, as a loaded enemy wakes whole
    return {&status, &driver, &skill};
  }
  // Where the shooter's aim point lies in the panel, seen through the camera.
  Vec2 Projected(const Vec3& at) const {
    const Vec3 s = engine::Camera::main()->WorldToScreenPoint(at + Vec3(0, 1, 0));
    Vec2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, {s.x, s.y}, local);
    // A point behind the camera, with negative depth, is projected mirrored through the centre.
    // Turning it round the centre again gives its true side: a result 200 to the right then counts
    // as 200 to the left.
    return s.z < 0.f ? panel->rect().center() - (local - panel->rect().center()) : local;
  }

  engine::RectTransform* panel = nullptr;
  OffscreenShooterMarker* marker = nullptr;
};

struct MarkerCase {
  const char* what;
  Vec3 at;
  bool aiming, dead, marked;
};

TEST_F(ShooterMarkerTest, OnlyAnAimingShooterOutOfViewIsMarkedOnItsSideBelowTheTopBar) {
  // Three cases share the place (25, 0, 2) and differ only in aiming and dead, so a marker missing
  // there comes from the state and not from the position.
  const MarkerCase cases[] = {
      {"aiming from far to the right", {25, 0, 2}, true, false, true},
      {"aiming from far to the left", {-25, 0, 6}, true, false, true},
      {"aiming from far ahead, past the top of the view", {3, 0, 60}, true, false, true},
      {"aiming from behind the camera", {-2, 0, -30}, true, false, true},
      {"aiming in plain view", {1, 0, 3}, true, false, false},
      {"standing to the right without aiming", {25, 0, 2}, false, false, false},
      {"dead to the right with its aim left over", {25, 0, 2}, true, true, false},
  };
  for (const MarkerCase& c : cases) {
    Shooter shooter = MakeShooter(c.at);
    Tick();  // the status starts alive on its first frame
    // Aiming means that the driver has a skill selected. This and the dead flag are set after the
    // first frame, since that frame would reset the flag.
    if (c.aiming) shooter.driver->selectedSkill = shooter.skill;
    shooter.status->isDead = c.dead;
    Tick(2);
    const std::vector<Vec2> shown = marker->shownMarkers();
    // An ASSERT, because front() below must not be called on an empty list.
    ASSERT_EQ(shown.size(), c.marked ? 1u : 0u) << c.what;
    if (c.marked) {
      const engine::Rect box = panel->rect();
      const Vec2 centre = box.center(), at = shown.front();
      // The distance from the panel's edge to the marker's centre: half its size plus the inset. A
      // size of 80 with an inset of 10 would give 50.
      const float half = marker->fltMarkerSize / 2.f + marker->fltEdgeInset;
      // A positive dot product means that the marker and the shooter lie less than a right angle
      // apart as seen from the centre, which is enough to tell the right side from the wrong one.
      EXPECT_GT(glm::dot(at - centre, Projected(c.at) - centre), 0.f) << c.what << ": marked on the wrong side";
      // One of the four edges has to match to within one unit. The top edge is lowered by the
      // reserved band, so a marker for a shooter far ahead sits beneath the bar.
      EXPECT_TRUE(std::fabs(at.x - box.xMin() - half) < 1.f || std::fabs(box.xMax() - half - at.x) < 1.f ||
                  std::fabs(at.y - box.yMin() - half) < 1.f ||
                  std::fabs(box.yMax() - half - marker->fltTopReserved - at.y) < 1.f)
          << c.what << ": not at the edge (" << at.x << ", " << at.y << ")";
      // Holds for markers on the left and right edges too, which could otherwise slide up into the
      // band.
      EXPECT_LE(at.y, box.yMax() - marker->fltTopReserved - half + 0.5f) << c.what << ": in the top bar's band";
    }
    // The next case counts the markers afresh, so the shooter of this one has to go; its status
    // sits on the root and takes the children with it.
    engine::Destroy(shooter.status->gameObject());
  }
}

}  // namespace
