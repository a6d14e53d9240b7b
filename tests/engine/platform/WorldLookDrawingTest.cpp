// The stylized look drawn for real: outlines round marked meshes, the sky gradient behind them,
// fog over far surfaces and the floor patterns.
#include "OffscreenFixture.h"
#include "engine/render/Light.h"
#include "engine/render/Sky.h"

namespace platformtest {

using engine::Vec3;

// Adds a light and lit meshes to the offscreen fixture. The tests change one setting, draw again
// and compare pixels, so both states are seen in the same scene.
class WorldLook : public Offscreen {
 protected:
  void Sun() {
    auto& light = engine::GameObject::Create("Sun");
    light.transform().SetEulerAngles({40.f, 20.f, 0.f});
    light.AddComponent<engine::Light>();
  }
  // Builds on MakeUnlit and then switches lighting back on, so the mesh is shaded by the light
  // from Sun.
  engine::MeshRenderer& Lit(const char* mesh, const Vec3& position, const engine::Color& color) {
    auto& r = MakeUnlit(mesh, position, color);
    r.unlit = false;
    return r;
  }
  // The limit applies to the sum of the three channels. The 0.9 grey background of the outline
  // test sums to about 690, far above 150.
  static bool Dark(const Pixel& p) { return p.r + p.g + p.b < 150; }
};

TEST_F(WorldLook, AnOutlinedMeshHasADarkEdgeAndAPlainOneNone) {
  MakeCamera({0.9f, 0.9f, 0.9f, 1.f});
  Sun();
  auto& sphere = Lit("sphere", {0.f, 0.f, 4.f}, {0.9f, 0.7f, 0.3f, 1.f});
  // The outlined pass comes first, so the plain one also shows that clearing the flag removes an
  // edge already drawn.
  for (const bool outlined : {true, false}) {
    SCOPED_TRACE(outlined ? "outlined" : "plain");
    sphere.outline = outlined;
    Draw();
    // Along the middle row, from the sphere's centre out to the background.
    const int y = session.height() / 2;
    int dark = 0;
    // Starting at the centre, the scan crosses the sphere's edge once, so the count is the
    // thickness of one outline in pixels.
    for (int x = session.width() / 2; x < session.width(); ++x) dark += Dark(At(x, y));
    if (outlined) {
      EXPECT_GE(dark, 1) << "a dark edge between the sphere and the background";
      EXPECT_LE(dark, 6) << "the edge is a line, not a fill";
    } else {
      EXPECT_EQ(dark, 0);
    }
    EXPECT_FALSE(Dark(At(session.width() / 2, y))) << "the sphere's face keeps its colour";
  }
}

TEST_F(WorldLook, TheSkyShadesFromTheHorizonUpAndReplacesTheBackground) {
  const engine::Color background{0.1f, 0.2f, 0.3f, 1.f};
  auto& camera = MakeCamera(background);
  camera.transform().SetEulerAngles({-20.f, 0.f, 0.f});  // looking up a little: the horizon is low
  auto& sky = camera.gameObject().AddComponent<engine::Sky>();
  sky.topColor = {0.1f, 0.3f, 0.9f, 1.f};
  sky.horizonColor = {0.95f, 0.85f, 0.7f, 1.f};
  Draw();
  const Pixel top = At(session.width() / 2, 2);
  const Pixel low = At(session.width() / 2, session.height() - 3);
  // The pure top colour would differ by 0.8 x 255 = 204. Asking for 80 leaves room for a gradient
  // that has not reached its end at this row.
  EXPECT_GT(top.b - top.r, 80) << "high up the sky is the top colour";
  EXPECT_GT(low.r, top.r + 60) << "towards the horizon it warms to the horizon colour";
  // No pixel may keep the camera's background, which shows that the sky fills the whole image and
  // not just the two sampled points.
  EXPECT_EQ(Count(0, 0, session.width(), session.height(), [&](Pixel p) { return Near(p, Of(background)); }), 0);
  sky.SetEnabled(false);
  Draw();
  EXPECT_TRUE(Near(At(session.width() / 2, 2), Of(background))) << "without a sky the background colour is back";
}

// The fog takes its colour from the sky's horizon. The box is drawn at z 5, short of the start at
// 10, and then at z 40, past the end at 30.
TEST_F(WorldLook, FarSurfacesMeltIntoTheFogAndNearOnesKeepTheirColour) {
  auto& camera = MakeCamera();
  auto& sky = camera.gameObject().AddComponent<engine::Sky>();
  sky.horizonColor = {0.8f, 0.85f, 0.9f, 1.f};
  sky.fogStart = 10.f;
  sky.fogEnd = 30.f;
  Sun();
  auto& box = Lit("box", {0.f, 0.f, 5.f}, {0.8f, 0.1f, 0.1f, 1.f});
  Draw();
  const Pixel near = At(session.width() / 2, session.height() / 2);
  EXPECT_GT(near.r, near.g + 60) << "a near red box is red";
  box.transform().SetPosition({0.f, 0.f, 40.f});
  // Enlarged so that it still covers the middle pixel at that distance. Its front face stays
  // beyond z 30, where the fog is complete.
  box.size = Vec3{8.f};
  Draw();
  EXPECT_TRUE(Near(At(session.width() / 2, session.height() / 2), Of(sky.horizonColor), 4)) << "a far one is all fog";
}

TEST_F(WorldLook, APatternedFloorShowsItsTilesAndAPlainOneIsEven) {
  MakeCamera().transform().SetEulerAngles({60.f, 0.f, 0.f});
  Sun();
  auto& floor = Lit("plane", {0.f, -3.f, 3.f}, {0.5f, 0.7f, 0.4f, 1.f});
  // One floor is redrawn with each pattern, so the light and the view are the same and a
  // difference comes from the pattern alone.
  for (const int pattern : {engine::kPatternTiles, engine::kPatternNone}) {
    SCOPED_TRACE(pattern);
    floor.pattern = pattern;
    Draw();
    // The lower half of the screen looks at the floor only.
    int varied = 0;
    // The reference for the whole grid: every seventh pixel across and down is compared with it,
    // with a tolerance of 6 to absorb small shading steps.
    const Pixel first = At(10, session.height() - 10);
    for (int y = session.height() / 2 + 10; y < session.height(); y += 7)
      for (int x = 0; x < session.width(); x += 7) varied += !Near(At(x, y), first, 6);
    if (pattern == engine::kPatternNone) {
      EXPECT_EQ(varied, 0);
    } else {
      EXPECT_GT(varied, 20) << "tiles and grout make more than one colour";
    }
  }
}

}  // namespace platformtest
