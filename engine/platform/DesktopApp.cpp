#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "DesktopSession.h"
#include "WindowedApp.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
int Fail(const std::string& message) {
  std::fprintf(stderr, "rumble: %s\n", message.c_str());
  return 1;
}

bool Continue(Runtime& runtime, const AppOptions& options, int frame) {
  return (options.frames < 0 || frame < options.frames) && !runtime.quitRequested();
}

double MillisecondsSince(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

// Processor time of every thread of the process so far (the driver's too): unlike the wall
// clock it hardly moves when a busy machine keeps the game waiting for a core.
double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}
}  // namespace

int RunWindowed(Runtime& runtime, const AppOptions& options) {
  const auto opening = std::chrono::steady_clock::now();
  DesktopSession session(runtime);
  if (std::string error = session.Open(options); !error.empty()) return Fail(error);
  const double openMs = MillisecondsSince(opening);
  int frame = 0;
  for (; Continue(runtime, options, frame); ++frame) {
    const auto drawing = std::chrono::steady_clock::now();
    if (!session.PumpEvents()) break;
    if (options.beforeFrame) options.beforeFrame();
    session.Tick(options.fixedFrameSeconds > 0.f ? options.fixedFrameSeconds : -1.f);
    if (options.afterFrame) options.afterFrame();
    if (!options.screenshotPath.empty() && options.frames > 0 && frame == options.frames - 1)
      if (std::string error = session.Capture(options.screenshotPath); !error.empty()) return Fail(error);
    session.Present();
    if (frame == 0 && options.timings) {
      const double firstMs = MillisecondsSince(drawing);
      std::printf(
          "timings: scene load %.0f ms, session open %.0f ms, first frame %.0f ms, together %.0f ms, cpu %.0f ms\n",
          options.sceneLoadMs, openMs, firstMs, options.sceneLoadMs + openMs + firstMs, ProcessCpuMs());
      std::fflush(stdout);
    }
    session.Pace();
  }
  if (!options.screenshotPath.empty() && (options.frames <= 0 || frame < options.frames)) {
    // The loop ended by quitting (or ran no frame): draw the final state once more to capture it.
    runtime.GetSystem<RenderSystem>().Render();
    if (std::string error = session.Capture(options.screenshotPath); !error.empty()) return Fail(error);
  }
  return 0;
}

}  // namespace engine
