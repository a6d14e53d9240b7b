// Floor decals draw on their floor only, and several overlapping ones stay readable: the floor
// shows through their fills and each keeps its outline.
#include <array>

#include "OffscreenFixture.h"
#include "engine/render/FloorDecal.h"

namespace platformtest {

using engine::Vec2;
using engine::Vec3;

struct FloorDecals : Offscreen {
  static constexpr engine::Color kFloor{0.25f, 0.55f, 0.25f, 1.f};
  static constexpr engine::Color kWall{0.5f, 0.5f, 0.5f, 1.f};
  static constexpr engine::Color kFill{1.f, 0.42f, 0.12f, 1.f};
  static constexpr engine::Color kEdge{1.f, 1.f, 0.6f, 1.f};
  static constexpr float kRadius = 1.5f;
  static constexpr float kLine = 0.25f;

  // An 8 x 8 floor seen from above and behind, a wall along its right edge, nothing past it.
  FloorDecals() {
    engine::Camera& camera = MakeCamera(engine::Colors::Black);
    camera.transform().SetPosition({0.f, 9.f, -7.f});
    camera.transform().LookAt({0.f, 0.f, 0.5f});
    MakeUnlit("box", {0.f, -0.5f, 0.f}, kFloor).size = {8.f, 1.f, 8.f};
    MakeUnlit("box", {3.75f, 0.75f, 0.f}, kWall).size = {0.5f, 1.5f, 8.f};
  }

  engine::FloorDecal& MakeDisc(const Vec3& at) {
    auto& go = engine::GameObject::Create("Warning");
    go.transform().SetPosition(at);
    auto& d = go.AddComponent<engine::FloorDecal>();
    d.size = Vec2{2.f * kRadius};
    d.color = kFill;
    d.fill = 0.3f;
    d.lineColor = kEdge;
    d.line = kLine;
    d.SetFloor({-4.f, -4.f}, {4.f, 4.f}, 0.f);
    decals.push_back(&d);
    return d;
  }
  // Four discs over one another by the wall, and one over the floor's near edge.
  void MakeCrowd() {
    for (const Vec3& at : kCentres) MakeDisc(at);
    MakeDisc({-2.f, 0.3f, -3.4f});
  }
  Pixel AtWorld(const Vec3& world) const {
    const Vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return At(static_cast<int>(p.x), session.height() - 1 - static_cast<int>(p.y));
  }

  static constexpr std::array<Vec3, 4> kCentres = {Vec3{2.4f, 0.f, -0.5f}, Vec3{2.9f, 0.f, 0.4f},
                                                   Vec3{3.3f, 0.f, -0.2f}, Vec3{2.6f, 0.f, 0.1f}};
  std::vector<engine::FloorDecal*> decals;
};

TEST_F(FloorDecals, NothingButTheFloorChangesUnderThem) {
  Draw(2);
  const std::vector<std::uint8_t> bare = pixels;
  MakeCrowd();
  Draw(2);
  const Pixel floor = Of(kFloor);
  const auto bareAt = [&](int x, int y) {
    x = std::clamp(x, 0, session.width() - 1);
    y = std::clamp(y, 0, session.height() - 1);
    const std::size_t i = (static_cast<std::size_t>(y) * session.width() + x) * 4;
    return Pixel{bare[i], bare[i + 1], bare[i + 2]};
  };
  // The decal lies a hair above the floor, so it may take the pixel row where a wall meets it.
  const auto byTheFloor = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (Near(bareAt(x + dx, y + dy), floor)) return true;
    return false;
  };
  int changed = 0, strayed = 0;
  for (int y = 0; y < session.height(); ++y)
    for (int x = 0; x < session.width(); ++x) {
      if (Near(bareAt(x, y), At(x, y))) continue;
      ++changed;
      strayed += !byTheFloor(x, y);
    }
  EXPECT_GT(changed, 1000) << "the warnings show";
  EXPECT_EQ(strayed, 0) << "pixels of the wall or past the floor's edge changed";
}

TEST_F(FloorDecals, WhereFourOverlapTheFloorStillShowsThroughOneLightFill) {
  MakeCrowd();
  Draw(2);
  const Pixel floor = Of(kFloor), fill = Of(kFill);
  const Pixel p = AtWorld({2.8f, 0.f, -0.05f});
  // At most the strongest fill's share of the way from the floor to the warning's colour.
  const auto share = [](int at, int from, int to) {
    return std::abs(at - from) / std::max(1.f, std::abs(to - from) * 1.f);
  };
  EXPECT_GT(share(p.r, floor.r, fill.r), 0.2f) << "the fill shows";
  for (const auto& [at, from, to] :
       {std::array{p.r, floor.r, fill.r}, std::array{p.g, floor.g, fill.g}, std::array{p.b, floor.b, fill.b}})
    EXPECT_LE(share(at, from, to), engine::FloorDecal::kMaxFill + 0.03f)
        << "overlapping fills piled up: " << at << " between floor " << from << " and fill " << to;
}

TEST_F(FloorDecals, EachKeepsItsOutlineInsideTheOthers) {
  MakeCrowd();
  Draw(2);
  const Pixel edge = Of(kEdge);
  for (const Vec3& c : kCentres) {
    // The rim on the side that faces the others, half a line in from the edge.
    const Vec3 rim = c + Vec3{-(kRadius - kLine / 2.f), 0.f, 0.f};
    EXPECT_TRUE(Near(AtWorld(rim), edge, 24)) << "no outline of the disc at x " << c.x << " z " << c.z;
  }
}

TEST_F(FloorDecals, WhereTwoFillsOverlapTheStrongerShowsWhicheverComesFirst) {
  constexpr engine::Color kWeakFill{0.1f, 0.2f, 1.f, 1.f};
  const Vec3 overlap{-1.f, 0.f, 0.5f};  // a metre inside both discs, clear of their outlines
  for (const bool weakFirst : {true, false}) {
    engine::FloorDecal* weak = nullptr;
    engine::FloorDecal* strong = nullptr;
    for (const bool isWeak : {weakFirst, !weakFirst}) {
      engine::FloorDecal& d = MakeDisc(isWeak ? Vec3{-1.5f, 0.f, 0.5f} : Vec3{-0.5f, 0.f, 0.5f});
      if (isWeak) {
        d.color = kWeakFill;
        d.fill = 0.15f;
        weak = &d;
      } else {
        d.fill = 0.35f;
        strong = &d;
      }
    }
    Draw(2);
    const Pixel both = AtWorld(overlap);
    weak->gameObject().SetActive(false);
    Draw(2);
    EXPECT_TRUE(Near(both, AtWorld(overlap), 4))
        << (weakFirst ? "weak first" : "strong first") << ": " << both.r << "," << both.g << "," << both.b;
    strong->gameObject().SetActive(false);
  }
}

TEST_F(FloorDecals, ADecalWhollyOffItsFloorDrawsNothing) {
  Draw(2);
  const std::vector<std::uint8_t> bare = pixels;
  MakeDisc({0.f, 0.f, 0.f}).SetFloor({10.f, 10.f}, {12.f, 12.f}, 0.f);
  Draw(2);
  EXPECT_EQ(pixels, bare);
}

}  // namespace platformtest
