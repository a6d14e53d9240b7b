#include <string>

#include "OffscreenFixture.h"

namespace platformtest {

// The browser makes the renderer one pass a frame; the renderer it ends with draws as one made
// at once does.
TEST_F(Offscreen, ARendererMadeInStepsDrawsOnlyOnceComplete) {
  auto& system = runtime.GetSystem<engine::RenderSystem>();
  const engine::Color red{1.f, 0.f, 0.f, 1.f};
  MakeCamera(engine::Colors::Black);
  MakeUnlit("cube", {0.f, 0.f, 4.f}, red);
  Draw();
  const std::vector<std::uint8_t> whole = pixels;
  ASSERT_TRUE(Near(At(kWidth / 2, kHeight / 2), Of(red))) << "the cube drew";

  system.DetachContext();
  int steps = 0;
  std::string error;
  while (!system.AttachContextStep(error)) {
    ++steps;
    EXPECT_FALSE(system.hasContext()) << "attached after step " << steps << " of several";
    ASSERT_LT(steps, 100) << "the steps never end";
  }
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_GT(steps, 1) << "the programs were made in one go";
  EXPECT_TRUE(system.hasContext());
  Draw();
  EXPECT_EQ(pixels, whole);

  // Detaching half way drops the half-made renderer: the next steps start over and finish.
  system.DetachContext();
  ASSERT_FALSE(system.AttachContextStep(error));
  system.DetachContext();
  int again = 0;
  while (!system.AttachContextStep(error)) ++again;
  EXPECT_EQ(again, steps);
  EXPECT_TRUE(error.empty()) << error;
  Draw();
  EXPECT_EQ(pixels, whole);
}

}  // namespace platformtest
