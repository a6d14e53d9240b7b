// A phone's GL driver pays for every draw call: the showcase and a crowded Level 28 room, with the
// bot fighting through it, stay within 150 calls on every frame at phone size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameWindow.h"
#include "app/autoplay/Autoplay.h"
#include "engine/core/Runtime.h"
#include "engine/data/SceneManager.h"
#include "engine/render/RenderSystem.h"

namespace {

constexpr int kBudget = 150;

class DrawCallBudget : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const std::string error = contenttest::OpenPhoneWindow(session);
    ASSERT_TRUE(error.empty()) << "no OpenGL ES 3.0 context: " << error;
  }
  void TearDown() override { contenttest::CloseGameWindow(); }
  engine::Runtime runtime;
  engine::DesktopSession session{runtime};
};

TEST_P(DrawCallBudget, EveryFrameStaysWithinTheBudget) {
  const std::string scene = GetParam();
  ASSERT_EQ(runtime.sceneManager().LoadNow(scene), "");
  const bool level = scene.rfind("Level", 0) == 0;
  rumble::autoplay::Autoplay bot(runtime, scene, 3);
  int most = 0, fewest = kBudget;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    if (level) bot.BeforeFrame();
    session.Tick(1.f / 60.f);
    if (level) bot.AfterFrame();
    const int calls = runtime.GetSystem<engine::RenderSystem>().stats().drawCalls;
    most = std::max(most, calls);
    fewest = std::min(fewest, calls);
  }
  EXPECT_GT(fewest, 3) << "the scene was drawn";
  EXPECT_LE(most, kBudget) << scene << " took " << most << " draw calls in one frame";
}

INSTANTIATE_TEST_SUITE_P(Scenes, DrawCallBudget, ::testing::Values("Showcase", "Level 28"), [](const auto& info) {
  std::string name = info.param;
  std::erase(name, ' ');
  return name;
});

}  // namespace
