// Every kind of enemy reads by its shape alone at phone size: drawn one at a time from the game's
// camera angle, the outlines of any two kinds differ even when both are scaled to one height, so
// a player tells a gunner from a mortar, or the brute from a brawler, by the silhouette. The side
// by side picture goes to <build>/screens/kinds/ for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "GameWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace {

struct Kind {
  const char* name;
  const char* object;  // a prefab, or a model recipe for the fighter
  bool isModelOnly;
};

const Kind kKinds[] = {
    {"fighter", "fighter", true}, {"brawler", "Brawler", false},    {"dasher", "Dasher", false},
    {"jumper", "Jumper", false},  {"gunner", "Gunner", false},      {"mortar", "Mortar", false},
    {"guard", "Guard", false},    {"spiked", "SpikedGuard", false}, {"brute", "Brute", false},
    {"ogre", "Ogre", false},      {"warlock", "Warlock", false},
};
const engine::Color kBackground{0x8f / 255.f, 0xb8 / 255.f, 0xe0 / 255.f, 1.f};
constexpr int kGrid = 32;  // a silhouette is compared on a grid this many cells high and wide

// The kind's outline within its own bounding box, scaled so the box's longer side spans kGrid
// cells, centred on the grid: two kinds compare by shape, whatever their size.
struct Silhouette {
  std::array<bool, kGrid * kGrid> cells{};
  int pixels = 0;
  int width = 0, height = 0;
};

double Overlap(const Silhouette& a, const Silhouette& b) {
  int both = 0, either = 0;
  for (int i = 0; i < kGrid * kGrid; ++i) {
    both += a.cells[i] && b.cells[i];
    either += a.cells[i] || b.cells[i];
  }
  return either ? static_cast<double>(both) / either : 1.0;
}

class EnemyShapes : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string error = contenttest::OpenPhoneWindow(session);
    ASSERT_TRUE(error.empty()) << "no OpenGL ES 3.0 context: " << error;
    auto& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0.f, 10.f, -8.f});
    camera.transform().LookAt({0.f, 1.f, 0.f});
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.backgroundColor = kBackground;
    lens.fieldOfView = 55.f;
    engine::GameObject::Create("Sun").AddComponent<engine::Light>().transform().SetEulerAngles({50.f, -35.f, 0.f});
    for (const Kind& k : kKinds) {
      if (k.isModelOnly) {
        auto& go = engine::GameObject::Create(k.name);
        go.AddComponent<engine::Model>().recipe = k.object;
        kinds.push_back(&go);
      } else {
        kinds.push_back(&engine::Instantiate(engine::SceneLoader::Prefab(runtime, k.object)));
      }
    }
    // What is not the character itself: its health bar, its blob shadow.
    for (engine::GameObject* go : kinds) {
      ASSERT_NE(go, nullptr);
      if (engine::Transform* bar = go->transform().Find("BarCanvas")) bar->gameObject().SetActive(false);
      for (auto* s : go->GetComponentsInChildren<engine::BlobShadow>()) s->SetEnabled(false);
    }
  }
  void TearDown() override { contenttest::CloseGameWindow(); }

  void ShowOnly(engine::GameObject* shown) {
    for (engine::GameObject* go : kinds) {
      go->SetActive(go == shown);
      go->transform().SetPosition({0.f, 0.f, 0.f});
    }
    for (int i = 0; i < 3; ++i) session.Tick(1.f / 60.f);
  }
  bool Covered(const std::vector<std::uint8_t>& px, int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * session.width() + x) * 4;
    return std::abs(px[i] - 0x8f) + std::abs(px[i + 1] - 0xb8) + std::abs(px[i + 2] - 0xe0) > 24;
  }
  Silhouette Capture() const {
    const auto px = session.ReadPixels();
    int x0 = session.width(), y0 = session.height(), x1 = -1, y1 = -1;
    Silhouette s;
    for (int y = 0; y < session.height(); ++y)
      for (int x = 0; x < session.width(); ++x)
        if (Covered(px, x, y)) {
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
          ++s.pixels;
        }
    if (x1 < 0) return s;
    s.width = x1 - x0 + 1;
    s.height = y1 - y0 + 1;
    const double cell = static_cast<double>(std::max(s.width, s.height)) / kGrid;
    const double left = 0.5 * (x0 + x1 + 1) - 0.5 * kGrid * cell, bottom = 0.5 * (y0 + y1 + 1) - 0.5 * kGrid * cell;
    for (int row = 0; row < kGrid; ++row)
      for (int col = 0; col < kGrid; ++col) {
        const int x = static_cast<int>(left + (col + 0.5) * cell), y = static_cast<int>(bottom + (row + 0.5) * cell);
        s.cells[row * kGrid + col] =
            x >= 0 && y >= 0 && x < session.width() && y < session.height() && Covered(px, x, y);
      }
    return s;
  }

  engine::Runtime runtime;
  engine::DesktopSession session{runtime};
  std::vector<engine::GameObject*> kinds;
};

TEST_F(EnemyShapes, EveryKindHasAnOutlineOfItsOwn) {
  // The picture: the common kinds in two ranks before the bosses.
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const float rank = i < 6 ? 0.f : i < 8 ? 1.f : 2.f;
    const float slot = i < 6   ? static_cast<float>(i) - 2.5f
                       : i < 8 ? static_cast<float>(i) - 6.5f
                               : static_cast<float>(i) - 9.f;
    kinds[i]->transform().SetPosition({slot * (rank < 2.f ? 1.5f : 3.4f), 0.f, rank * 3.f - 2.f});
  }
  engine::Transform& eye = engine::Camera::main()->transform();
  eye.SetPosition({0.f, 9.f, -15.f});
  eye.LookAt({0.f, 1.5f, 0.5f});
  for (int i = 0; i < 3; ++i) session.Tick(1.f / 60.f);
  const std::string dir = std::string(RUMBLE_BINARY_DIR) + "/screens/kinds";
  std::filesystem::create_directories(dir);
  EXPECT_EQ(session.Capture(dir + "/lineup.png"), "");
  eye.SetPosition({0.f, 10.f, -8.f});
  eye.LookAt({0.f, 1.f, 0.f});

  std::vector<Silhouette> shapes;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    ShowOnly(kinds[i]);
    shapes.push_back(Capture());
    EXPECT_EQ(session.Capture(dir + "/" + kKinds[i].name + ".png"), "");
    // At phone size a kind must cover enough of the screen to read at all.
    EXPECT_GT(shapes.back().height, 80) << kKinds[i].name << " stands " << shapes.back().height << " pixels tall";
  }
  for (std::size_t a = 0; a < shapes.size(); ++a)
    for (std::size_t b = a + 1; b < shapes.size(); ++b)
      EXPECT_LT(Overlap(shapes[a], shapes[b]), 0.8)
          << kKinds[a].name << " and " << kKinds[b].name << " share most of their outline";
}

}  // namespace
