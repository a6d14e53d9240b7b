/*
 * Checks the application loop from both ends. The RunApp tests each build a Runtime, fill in a
 * scene or options, run to completion, and then judge the exit code, the engine clock and the
 * written image. The Offscreen tests instead push SDL events into the queue and let the fixture's
 * session pump them, which must turn focus changes into pause calls and a close request into a
 * quit.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdio>
#include <filesystem>

#include "OffscreenFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace {

// Keeps the flag of each call in order, so a repeated or swapped notification shows up in the
// comparison.
class PauseRecorder : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
  std::vector<bool> calls;
};

TEST(RunApp, HeadlessRunsTheAskedFramesAtAFixedStep) {
  engine::Log::SetEcho(false);
  engine::Runtime runtime;
  engine::AppOptions options;
  options.headless = true;
  options.frames = 90;
  EXPECT_EQ(engine::RunApp(runtime, options), 0);
  EXPECT_EQ(engine::Time::frameCount(), 90);
  // 90 frames in 1.5 seconds means each advances the clock by 1/60 s, however fast the machine
  // runs them.
  EXPECT_NEAR(engine::Time::time(), 1.5f, 1e-3f);
}

TEST(RunApp, HeadlessStopsWhenTheGameQuits) {
  engine::Runtime runtime;
  struct Quitter : engine::Component {
    void Update() override {
      // No frame count is set in the options, so this call is what ends the run. The count still
      // reads 5 afterwards: the frame that asks to quit is the last one.
      if (engine::Time::frameCount() == 5) engine::Runtime::Current().Quit();
    }
  };
  engine::GameObject::Create("Q").AddComponent<Quitter>();
  engine::AppOptions options;
  options.headless = true;
  EXPECT_EQ(engine::RunApp(runtime, options), 0);
  EXPECT_EQ(engine::Time::frameCount(), 5);
}

TEST(RunApp, RejectsAScreenshotWithoutAWindowAndABadSafeArea) {
  engine::Runtime runtime;
  engine::AppOptions options;
  options.headless = true;
  options.frames = 1;
  options.screenshotPath = "never.png";
  EXPECT_EQ(engine::RunApp(runtime, options), 1);
  EXPECT_FALSE(std::filesystem::exists("never.png"));
  // Cleared so that the second refusal can come from the safe area alone.
  options.screenshotPath.clear();
  options.safeArea = "left=-3";
  EXPECT_EQ(engine::RunApp(runtime, options), 1);
}

TEST(RunApp, WritesTheLastFrameAsAPngRightSideUp) {
  engine::Log::SetEcho(false);
  engine::Runtime runtime;
  engine::RegisterRenderTypes(engine::TypeRegistry::Get());
  auto& cam = engine::GameObject::Create("Camera");
  cam.AddComponent<engine::Camera>().backgroundColor = {0.f, 0.f, 1.f, 1.f};
  auto& box = engine::GameObject::Create("Box");
  box.transform().SetPosition({0.f, 1.2f, 4.f});  // above the centre: the top of the image
  auto& r = box.AddComponent<engine::MeshRenderer>();
  r.color = engine::Colors::Red;
  // Without lighting the box keeps its plain colour, which lets the test expect a full 255 in the
  // red channel.
  r.unlit = true;
  const std::string path = (std::filesystem::temp_directory_path() / "rumble_app_test.png").string();
  // A picture left by an earlier run would otherwise satisfy the checks even if nothing was
  // written.
  std::filesystem::remove(path);
  engine::AppOptions options;
  options.frames = 3;
  options.width = 90;
  options.height = 160;
  options.vsync = false;
  options.screenshotPath = path;
  ASSERT_EQ(engine::RunApp(runtime, options), 0) << "a window with GL ES 3.0 is needed (SDL_VIDEODRIVER=offscreen)";
  EXPECT_EQ(engine::Time::frameCount(), 3);
  int w = 0, h = 0, n = 0;
  // The final 4 asks for four channels whatever the file holds, which is what the pixel lookup
  // below multiplies by; n receives the file's own count.
  unsigned char* png = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(w, 90);
  EXPECT_EQ(h, 160);
  // Row 0 is the top of the image, so y = 40 of 160 is in the upper half. An image written upside
  // down would swap the two colours checked.
  auto at = [&](int x, int y) { return png + (static_cast<std::size_t>(y) * w + x) * 4; };
  EXPECT_EQ(at(45, 40)[0], 255) << "the box is in the upper half of the image";
  EXPECT_EQ(at(45, 120)[2], 255) << "the lower half shows the background";
  stbi_image_free(png);
  std::filesystem::remove(path);
}

using Offscreen = platformtest::Offscreen;

TEST_F(Offscreen, LosingFocusPausesTheGameAndSilencesSound) {
  auto& recorder = engine::GameObject::Create("R").AddComponent<PauseRecorder>();
  engine::AudioDevice& audio = engine::AudioDevice::Get();
  Draw();  // the recorder starts; only started components hear about focus
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  EXPECT_TRUE(session.PumpEvents());
  EXPECT_EQ(recorder.calls, std::vector<bool>{true});
  EXPECT_TRUE(audio.paused());
  // SDL copies an event when it is pushed, so the same struct can be changed and sent again.
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&e);
  session.PumpEvents();
  EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false}));
  EXPECT_FALSE(audio.paused());
}

TEST_F(Offscreen, ClosingTheWindowQuits) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  // False tells the caller to stop looping, where the focus events above returned true.
  EXPECT_FALSE(session.PumpEvents());
  EXPECT_TRUE(runtime.quitRequested());
}

}  // namespace
