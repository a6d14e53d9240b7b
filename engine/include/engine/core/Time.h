#pragma once
// Time: the frame clock of the running game, read by components. Seconds throughout.
namespace engine {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  // Inside FixedUpdate and the physics step this is the fixed step; elsewhere the scaled frame time.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static float time();  // scaled seconds since the runtime started
  static float unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int frameCount();
  static int targetFrameRate();  // -1: as fast as the display allows
  static void SetTargetFrameRate(int fps);
};

struct Clock {
  float deltaTime = 0.f;
  float unscaledDeltaTime = 0.f;
  float time = 0.f;
  float unscaledTime = 0.f;
  float timeScale = 1.f;
  int frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
};

}  // namespace engine
