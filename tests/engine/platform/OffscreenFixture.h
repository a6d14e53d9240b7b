#pragma once
// A runtime drawn into a real GL ES 3.0 context through the desktop backend (offscreen under
// ctest), with helpers to read what was drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/App.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "platform/DesktopSession.h"

namespace platformtest {

struct Pixel {
  int r, g, b;
  bool operator==(const Pixel&) const = default;
};

class Offscreen : public ::testing::Test {
 protected:
  static constexpr int kWidth = 180;
  static constexpr int kHeight = 320;

  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::RegisterRenderTypes(engine::TypeRegistry::Get());
    engine::AppOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    const std::string error = session.Open(options);
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Screenshot tests must not pass quietly on a machine that cannot draw.
    ASSERT_TRUE(error.empty()) << "no OpenGL ES 3.0 context through SDL (SDL_VIDEODRIVER="
                               << (driver ? driver : "unset") << "): " << error;
  }

  // A camera at the origin looking down +Z with a flat background.
  engine::Camera& MakeCamera(const engine::Color& background = {0.1f, 0.2f, 0.3f, 1.f}) {
    auto& go = engine::GameObject::Create("Camera");
    go.SetTag("MainCamera");
    auto& camera = go.AddComponent<engine::Camera>();
    camera.backgroundColor = background;
    return camera;
  }

  engine::MeshRenderer& MakeUnlit(const char* mesh, const engine::Vec3& position, const engine::Color& color) {
    auto& go = engine::GameObject::Create(mesh);
    go.transform().SetPosition(position);
    auto& r = go.AddComponent<engine::MeshRenderer>();
    r.mesh = mesh;
    r.color = color;
    r.unlit = true;
    return r;
  }

  void Draw(int frames = 1) {
    for (int i = 0; i < frames; ++i) session.Tick(1.f / 60.f);
    pixels = session.ReadPixels();
  }

  // (x, y) from the top-left corner of the image.
  Pixel At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * session.width() + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }
  static bool Near(const Pixel& a, const Pixel& b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
  static Pixel Of(const engine::Color& c) {
    return {static_cast<int>(c.r * 255.f + 0.5f), static_cast<int>(c.g * 255.f + 0.5f),
            static_cast<int>(c.b * 255.f + 0.5f)};
  }
  template <class Pred>
  int Count(int x0, int y0, int x1, int y1, Pred pred) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += pred(At(x, y)) ? 1 : 0;
    return n;
  }

  engine::Runtime runtime;
  engine::DesktopSession session{runtime};
  std::vector<std::uint8_t> pixels;
};

}  // namespace platformtest
