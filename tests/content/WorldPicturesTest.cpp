// A level of each world drawn offscreen on a phone-sized screen while the bot fights in its
// first room. The pictures go to <build>/screens/worlds/ for a person to look at; the checks are
// what a player must see: the world it is, no big flat patch of one colour, the fighter's dark
// outline, an enemy's warning patch standing out from the floor, and the HUD's texts standing out
// from what is behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "AllTypes.h"
#include "GameWindow.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/EnemyController.h"
#include "TextFit.h"
#include "app/autoplay/Autoplay.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Screen.h"
#include "engine/platform/App.h"
#include "engine/render/Camera.h"
#include "engine/render/FloorDecal.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldDressing.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Room/RunBot.h"
#include "platform/DesktopSession.h"

namespace {

struct World {
  const char* scene;
  const char* name;
};

const World kWorlds[] = {{"Level 1", "meadow"}, {"Level 10", "desert"}, {"Level 17", "snow"}, {"Level 25", "lava"}};

class WorldPictures : public ::testing::TestWithParam<World> {
 protected:
  void SetUp() override {
    const std::string error = contenttest::OpenPhoneWindow(session);
    ASSERT_TRUE(error.empty()) << "no OpenGL ES 3.0 context: " << error;
  }
  void TearDown() override { contenttest::CloseGameWindow(); }
  struct Px {
    int r, g, b;
  };
  Px At(int x, int y) const {  // y from the bottom, as screen points are
    const std::size_t i = (static_cast<std::size_t>(session.height() - 1 - y) * session.width() + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  // The share of the frame taken by its commonest exact colour.
  double LargestFlatShare() const {
    std::map<int, int> counts;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
      ++counts[pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]];
    int most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    return static_cast<double>(most) / (session.width() * session.height());
  }
  // The fighter's parts as a box on the screen, a few pixels wider than the parts' centres.
  engine::Rect FighterBox(const std::vector<engine::MeshRenderer*>& parts) const {
    engine::Vec2 lo{1e9f}, hi{-1e9f};
    for (const engine::MeshRenderer* r : parts) {
      const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(r->transform().position());
      lo = glm::min(lo, engine::Vec2{p.x, p.y});
      hi = glm::max(hi, engine::Vec2{p.x, p.y});
    }
    lo = glm::max(lo - 14.f, engine::Vec2{0.f});
    hi = glm::min(hi + 14.f, engine::Vec2{session.width() - 1.f, session.height() - 1.f});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  int DarkIn(const engine::Rect& r) const {
    int n = 0;
    for (int y = int(r.y); y < int(r.yMax()); ++y)
      for (int x = int(r.x); x < int(r.xMax()); ++x) {
        const Px p = At(x, y);
        n += p.r + p.g + p.b < 180;
      }
    return n;
  }
  // The warning patches on screen: the disc on the floor under an enemy about to strike.
  std::vector<const engine::FloorDecal*> Warnings() const {
    std::vector<const engine::FloorDecal*> out;
    for (const engine::FloorDecal* r : runbot::All<engine::FloorDecal>())
      if (r->gameObject().name() == "Warn" && r->shape == engine::FloorDecal::kDisc && r->isActiveAndEnabled()) {
        const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(r->transform().position());
        if (p.z > 0.f && p.x > 20.f && p.y > 20.f && p.x < session.width() - 20.f && p.y < session.height() - 20.f)
          out.push_back(r);
      }
    return out;
  }
  Px AtWorld(const engine::Vec3& world) const {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
    const int x = std::clamp(int(p.x), 0, session.width() - 1), y = std::clamp(int(p.y), 0, session.height() - 1);
    return At(x, y);
  }
  bool FightUnderWay() const {
    const engine::Vec3 me = Vesk::Gameplay::CharacterController::instance->transform().position();
    for (auto* e : runbot::All<Vesk::Gameplay::EnemyController>())
      if (!e->status->isDead && glm::distance(e->transform().position(), me) < 4.f) return true;
    return false;
  }

  engine::Runtime runtime;
  engine::DesktopSession session{runtime};
  std::vector<std::uint8_t> pixels;
};

TEST_P(WorldPictures, AFightReadsAtPhoneSize) {
  const World& world = GetParam();
  ASSERT_EQ(runtime.sceneManager().LoadNow(world.scene), "");
  rumble::autoplay::Autoplay bot(runtime, world.scene, 7);
  int frame = 0;
  for (; frame < 60 * 20 && !(frame > 60 * 4 && FightUnderWay() && !Warnings().empty()); ++frame) {
    bot.BeforeFrame();
    session.Tick(1.f / 60.f);
    bot.AfterFrame();
  }
  pixels = session.ReadPixels();
  const std::string dir = std::string(RUMBLE_BINARY_DIR) + "/screens/worlds";
  std::filesystem::create_directories(dir);
  EXPECT_EQ(session.Capture(dir + "/" + world.scene + ".png"), "");
  EXPECT_TRUE(FightUnderWay()) << "the fighter reached an enemy within " << frame << " frames";
  const auto warnings = Warnings();
  ASSERT_FALSE(warnings.empty()) << "an enemy warned of a blow within " << frame << " frames";
  auto* dressing = runbot::All<engine::WorldDressing>().front();
  EXPECT_EQ(dressing->dressedWorld(), world.name);
  EXPECT_LT(LargestFlatShare(), 0.2) << "a flat patch of one colour over a fifth of the screen";

  // Text over a background of its own colour cannot be read.
  for (engine::Label* label : runbot::All<engine::Label>()) {
    if (!label->isActiveAndEnabled() || label->shownText().empty() || label->color.a < 0.9f) continue;
    const engine::Rect r = label->rectTransform().screenRect();
    int ink = 0, area = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(session.height(), int(r.yMax())); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(session.width(), int(r.xMax())); ++x, ++area) {
        const Px p = At(x, y);
        ink += std::abs(p.r - int(label->color.r * 255)) + std::abs(p.g - int(label->color.g * 255)) +
                   std::abs(p.b - int(label->color.b * 255)) <
               60;
      }
    if (area > 0) EXPECT_LT(ink, area * 6 / 10) << "'" << label->shownText() << "' melts into what is behind it";
  }

  // The outline: the dark pixels round the fighter, counted with it and then without it.
  auto parts =
      Vesk::Gameplay::CharacterController::instance->gameObject().GetComponentsInChildren<engine::MeshRenderer>();
  std::erase_if(parts, [](engine::MeshRenderer* r) { return !r->outline; });
  ASSERT_GE(parts.size(), 6u) << "the fighter's parts are outlined";
  const engine::Rect box = FighterBox(parts);
  const int withOutline = DarkIn(box);
  for (engine::MeshRenderer* r : parts) r->outline = false;
  session.Tick(1.f / 60.f);
  pixels = session.ReadPixels();
  const int without = DarkIn(box);
  EXPECT_GT(withOutline, without + 120) << "the fighter's dark edge shows (" << withOutline << " dark pixels, "
                                        << without << " without the edge)";

  // The warnings: points inside each patch, drawn with it and then without it, must mostly change.
  std::vector<engine::Vec3> inside;
  for (const engine::FloorDecal* warn : warnings) {
    // The patch lies on the floor, whatever the height of its marker.
    const engine::DecalFootprint f = warn->footprint();
    const float radius = f.halfSize.x;
    for (int i = -4; i <= 4; ++i)
      for (int j = -4; j <= 4; ++j)
        if (i * i + j * j <= 16)
          inside.push_back(engine::Vec3(f.center.x, f.floorHeight, f.center.y) +
                           engine::Vec3(i, 0, j) * (0.2f * radius));
  }
  std::vector<Px> shown;
  for (const engine::Vec3& p : inside) shown.push_back(AtWorld(p));
  // Every warning goes: where several overlap, the floor shows the strongest, not their sum.
  for (engine::FloorDecal* r : runbot::All<engine::FloorDecal>()) r->fill = r->line = 0.f;
  session.Tick(1.f / 60.f);
  pixels = session.ReadPixels();
  int changed = 0;
  for (std::size_t i = 0; i < inside.size(); ++i) {
    const Px hidden = AtWorld(inside[i]);
    changed += std::abs(shown[i].r - hidden.r) + std::abs(shown[i].g - hidden.g) + std::abs(shown[i].b - hidden.b) > 45;
  }
  EXPECT_GT(changed, static_cast<int>(inside.size()) / 2) << "the warning patches stand out from the floor under them ("
                                                          << changed << " of " << inside.size() << " points)";
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldPictures, ::testing::ValuesIn(kWorlds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
