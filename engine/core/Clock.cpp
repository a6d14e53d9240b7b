#include <random>

#include "engine/core/Random.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
Clock& C() { return Runtime::Current().clock(); }
// Each runtime draws from its own generator, so a run's draws never depend on another runtime's.
struct RandomState {
  std::mt19937 generator{12345u};
};
std::mt19937& Generator() { return RuntimeState<RandomState>().generator; }
}  // namespace

float Time::deltaTime() { return C().inFixedStep ? kFixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::time() { return C().time; }
float Time::unscaledTime() { return C().unscaledTime; }
float Time::timeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0.f ? 0.f : scale; }
int Time::frameCount() { return C().frameCount; }
int Time::targetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { C().targetFrameRate = fps; }

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

float Random::Range(float a, float b) {
  // The full 32-bit draw maps onto [0, 1] with both ends reachable.
  const double u = static_cast<double>(Generator()()) / 4294967295.0;
  return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  std::uniform_int_distribution<int> dist(a, b - 1);
  return dist(Generator());
}

}  // namespace engine
