// Where something covers the followed fighter and does not fade, the fighter's shape shows
// through it in a tint; its own parts, and meshes that are not the fighter, are never tinted.
#include <algorithm>

#include "OffscreenFixture.h"
#include "engine/render/CameraFollow.h"

namespace platformtest {

using engine::Color;
using engine::Vec3;

struct Silhouette : Offscreen {
  // A fighter of a red torso over green legs, followed from behind and above; its sight lines go
  // to the torso and the feet, so a rail between them covers the legs without fading.
  Silhouette() {
    engine::Camera& camera = MakeCamera();
    fighter = &engine::GameObject::Create("Fighter");
    torso = &Part("box", {0.f, 1.5f, 0.f}, {0.8f, 1.f, 0.5f}, engine::Colors::Red);
    legs = &Part("box", {0.f, 0.5f, 0.f}, {0.6f, 1.f, 0.4f}, {0.f, 0.8f, 0.f, 1.f});
    follow = &camera.gameObject().AddComponent<engine::CameraFollow>();
    follow->target = fighter;
    follow->offset = {0.f, 3.f, -8.f};
    follow->lookOffset = {0.f, 1.5f, 0.f};
    follow->smoothTime = 0.f;
  }
  engine::MeshRenderer& Part(const char* mesh, const Vec3& position, const Vec3& size, const Color& color) {
    engine::MeshRenderer& r = MakeUnlit(mesh, position, color);
    r.size = size;
    r.gameObject().transform().SetParent(&fighter->transform());
    return r;
  }
  engine::MeshRenderer& Wall(const Vec3& position, const Vec3& size) {
    engine::MeshRenderer& r = MakeUnlit("box", position, kGrey);
    r.size = size;
    return r;
  }
  // Pixels of the tint over grey or background: blue and green well above red.
  static bool Tinted(Pixel p) { return p.b > p.r + 40 && p.g > p.r + 25; }
  int TintedPixels() const { return Count(0, 0, session.width(), session.height(), Tinted); }
  // The image rectangle (top-left origin) the world box of `r` projects into.
  struct Rect {
    int x0, y0, x1, y1;
  };
  Rect ScreenBox(const engine::MeshRenderer& r) const {
    const engine::Camera& camera = *engine::Camera::main();
    Rect box{session.width(), session.height(), 0, 0};
    for (int i = 0; i < 8; ++i) {
      const Vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
      const Vec3 s = camera.WorldToScreenPoint(Vec3(r.meshMatrix() * engine::Vec4(corner, 1.f)));
      const int x = static_cast<int>(s.x), y = session.height() - 1 - static_cast<int>(s.y);
      box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1), std::max(box.y1, y + 1)};
    }
    return box;
  }
  int TintedIn(const Rect& r) const { return Count(r.x0, r.y0, r.x1, r.y1, Tinted); }

  static constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.f};
  engine::GameObject* fighter = nullptr;
  engine::MeshRenderer* torso = nullptr;
  engine::MeshRenderer* legs = nullptr;
  engine::CameraFollow* follow = nullptr;
};

TEST_F(Silhouette, LegsBehindARailShowThroughIt) {
  engine::MeshRenderer& rail = Wall({0.f, 1.1f, -1.f}, {4.f, 0.6f, 0.2f});
  Draw(5);
  ASSERT_FLOAT_EQ(rail.coverAlpha, 1.f) << "the rail is between the sight lines and must stay solid for this case";
  const Rect legsBox = ScreenBox(*legs), torsoBox = ScreenBox(*torso);
  EXPECT_GT(TintedIn(legsBox), 30) << "the legs behind the rail do not show";
  const Rect fighterBox{std::min(legsBox.x0, torsoBox.x0), torsoBox.y0, std::max(legsBox.x1, torsoBox.x1), legsBox.y1};
  EXPECT_EQ(TintedPixels(), TintedIn(fighterBox)) << "the tint spills outside the fighter";
  EXPECT_EQ(At((torsoBox.x0 + torsoBox.x1) / 2, torsoBox.y0 + 3), Of(engine::Colors::Red))
      << "the torso in plain sight is tinted";
}

struct SilhouetteCase {
  const char* what;
  Vec3 position;  // of a solid box in the scene besides the fighter
  Vec3 size;
};

TEST_F(Silhouette, NothingIsTintedWhereTheFighterIsNotCovered) {
  const SilhouetteCase cases[] = {
      {"nothing but the fighter", {40.f, 0.f, 0.f}, {1.f, 1.f, 1.f}},
      {"a wall behind the fighter", {0.f, 1.f, 2.f}, {4.f, 2.f, 0.2f}},
      {"a box beside the fighter", {2.f, 0.5f, 0.f}, {1.f, 1.f, 1.f}},
      {"a box hidden behind a wall that hides no part of the fighter", {3.f, 0.5f, 2.f}, {0.6f, 1.f, 0.6f}},
  };
  Wall({3.f, 0.7f, 1.f}, {1.5f, 1.4f, 0.2f});  // covers only the last case's box
  for (const SilhouetteCase& c : cases) {
    engine::MeshRenderer& other = Wall(c.position, c.size);
    Draw(3);
    EXPECT_EQ(TintedPixels(), 0) << c.what;
    other.gameObject().SetActive(false);
  }
}

TEST_F(Silhouette, ItsOwnPartsInFrontOfOneAnotherAreNotTinted) {
  // An arm held out in front of the torso, nearer the camera.
  engine::MeshRenderer& arm = Part("box", {0.f, 1.5f, -0.6f}, {0.3f, 0.3f, 0.6f}, {1.f, 1.f, 0.f, 1.f});
  Draw(3);
  EXPECT_EQ(TintedPixels(), 0);
  const Rect armBox = ScreenBox(arm);
  EXPECT_EQ(At((armBox.x0 + armBox.x1) / 2, (armBox.y0 + armBox.y1) / 2), Of({1.f, 1.f, 0.f, 1.f}));
}

}  // namespace platformtest
