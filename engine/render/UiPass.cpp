/*
 * Draws the frame's UI as plain and textured triangles with OpenGL. Init builds two variants of
 * one shader, creates both atlas textures and the vertex layout, and must succeed before Draw,
 * which uses the drawer made there. In Draw the drawer fills a CPU batch, sprites painted along
 * the way go to the atlas texture, and the batch is then uploaded whole and drawn in runs that
 * switch between the variants. The order of filling is the order on screen, so later additions
 * cover earlier ones.
 */
#include "UiPass.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

#include "FontAtlas.h"
#include "Shaders.h"
#include "UiDrawer.h"
#include "engine/core/Runtime.h"
#include "engine/motion/ScreenEffects.h"
#include "engine/render/FrameStatsOverlay.h"

namespace engine {

// Constructor and destructor stand here because the header merely forward-declares UiDrawer, and
// destroying a unique_ptr to it needs the complete type.
UiPass::UiPass() = default;

// Needs the GL context to be current still; a name of 0 means Init did not get as far as creating
// that object.
UiPass::~UiPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (sprites_) glDeleteTextures(1, &sprites_);
  if (font_) glDeleteTextures(1, &font_);
}

namespace {
// The next smaller mip level: each texel the mean of a 2x2 block (edges repeat on odd sizes).
std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& from, int width, int height, int channels) {
  const int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w * h * channels));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < channels; ++c) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) {
            // The clamp matters once a side is down to 1: width 1 gives sx 0 for both dx, so the
            // single column counts twice and the divisor stays 4.
            const int sx = std::min(2 * x + dx, width - 1), sy = std::min(2 * y + dy, height - 1);
            sum += from[static_cast<std::size_t>((sy * width + sx) * channels + c)];
          }
        // Adding 2 rounds to nearest instead of down: 255, 255, 0, 0 sum to 510 and give 128. Four
        // times 255 gives 1022 / 4 = 255, so the byte can't overflow.
        out[static_cast<std::size_t>((y * w + x) * channels + c)] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
  return out;
}

void SetFilters(int levels) {
  // Without this cap GL expects a chain down to 1x1, and a texture with fewer levels is incomplete
  // under a mipmap filter.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
}  // namespace

// The mip levels are made here rather than by glGenerateMipmap: a software GL driver builds
// them through its blitter, whose first use compiles shaders and costs a large share of the
// cold start.

// The sprite atlas starts transparent, with the mip levels its cells have; sprites are painted
// into it as the UI first shows them.
GLuint UiPass::AllocateSprites() {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  const std::vector<std::uint8_t> clear(static_cast<std::size_t>(atlas_.width()) * atlas_.height() * 4, 0);
  for (int mip = 0; mip < SpriteAtlas::kLevels; ++mip)
    glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, std::max(atlas_.width() >> mip, 1), std::max(atlas_.height() >> mip, 1),
                 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  SetFilters(SpriteAtlas::kLevels);
  return id;
}

void UiPass::UploadPaintedSprites() {
  std::vector<SpriteAtlas::Painted> painted = atlas_.TakePainted();
  if (painted.empty()) return;
  glBindTexture(GL_TEXTURE_2D, sprites_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (SpriteAtlas::Painted& cell : painted) {
    int size = SpriteAtlas::kCell;
    for (int mip = 0; mip < SpriteAtlas::kLevels; ++mip) {
      if (mip > 0) {
        // The level is made from the cell's own previous one, so neighbouring cells don't bleed
        // in. Offset and size halve together: a cell at x 256 goes to 64 at mip 2.
        cell.rgba = HalfSize(cell.rgba, size, size, 4);
        size = std::max(size / 2, 1);
      }
      glTexSubImage2D(GL_TEXTURE_2D, mip, cell.x >> mip, cell.y >> mip, size, size, GL_RGBA, GL_UNSIGNED_BYTE,
                      cell.rgba.data());
    }
  }
}

GLuint UiPass::Upload(const std::uint8_t* pixels, int width, int height, bool rgba) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // One-channel rows are width bytes long; the default alignment of 4 would misread rows whose
  // width isn't a multiple of 4, as in the smallest mips.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum internal = rgba ? GL_RGBA8 : GL_R8, format = rgba ? GL_RGBA : GL_RED;
  const int channels = rgba ? 4 : 1;
  int levels = 1;
  // Counts the halvings of the longer side: 8 goes 8, 4, 2, 1, so 4 levels, matching the loop
  // below that runs until both sides are 1.
  for (int side = std::max(width, height); side > 1; side /= 2) ++levels;
  glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  std::vector<std::uint8_t> level(pixels, pixels + static_cast<std::size_t>(width * height * channels));
  for (int mip = 1; width > 1 || height > 1; ++mip) {
    level = HalfSize(level, width, height, channels);
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    glTexImage2D(GL_TEXTURE_2D, mip, internal, width, height, 0, format, GL_UNSIGNED_BYTE, level.data());
  }
  SetFilters(levels);
  return id;
}

std::string UiPass::Init(const ProgramCache& cache) {
  const FontAtlas* font = FontAtlas::Shared();
  if (!font) return "UI text: " + FontAtlas::error();
  // GLSL needs #version ahead of the defines, so the source's own first line is cut off and
  // written anew with UI_SOLID below it.
  const std::string body = std::strchr(shaders::kUiFragment, '\n') + 1;  // after the #version line
  for (int solid = 0; solid < 2; ++solid) {
    const std::string label = solid ? "ui_solid" : "ui";
    const std::string source = "#version 300 es\n#define UI_SOLID " + std::to_string(solid) + "\n" + body;
    if (std::string error = programs_[solid].Build(label.c_str(), shaders::kUiVertex, source.c_str(), cache);
        !error.empty())
      return error;
  }
  atlas_.Layout();
  sprites_ = AllocateSprites();
  font_ = Upload(font->pixels().data(), FontAtlas::kSize, FontAtlas::kSize, false);
  drawer_ = std::make_unique<UiDrawer>(atlas_, *font);

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Locations 0 to 3 must match the vertex shader's inputs. glVertexAttribPointer records the
  // buffer bound at that moment in the VAO, so vbo_ has to be bound first.
  constexpr GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, r)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, kind)));
  glBindVertexArray(0);
  return {};
}

void UiPass::Draw(const RenderFrame& frame, RenderStats& stats) {
  batch_.Clear();
  drawer_->DrawDamageNumbers(frame, batch_);
  drawer_->DrawCanvases(batch_);
  if (const ScreenEffects* effects = Runtime::Current().FindSystem<ScreenEffects>())
    drawer_->DrawOverlay(frame.screenSize, effects->flashColor(), batch_);
  if (frame.statsOverlay) drawer_->DrawStatsPanel(frame.statsOverlay->Lines(), frame.screenSize, batch_);
  // Comes after the drawer's calls, which can cause sprites to be painted, and before the draws,
  // so a sprite shown for the first time has its texels this frame.
  UploadPaintedSprites();
  const auto& vertices = batch_.vertices();
  if (vertices.empty()) return;
  for (const GlProgram& program : programs_) {
    program.Use();
    glUniform2f(program.Uniform("uScreenSize"), frame.screenSize.x, frame.screenSize.y);
    glUniform1i(program.Uniform("uSprites"), 0);
    glUniform1i(program.Uniform("uFont"), 1);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sprites_);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, font_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glBindVertexArray(vao_);
  // Runs of plain and of sampled triangles, in the order they were added, so what is drawn later
  // stays on top.
  const auto solid = [&](std::size_t i) { return vertices[i].kind == static_cast<float>(UiBatch::kSolid); };
  // The kind is read from a triangle's first vertex, and steps of 3 assume whole triangles. Solid,
  // solid, sampled, solid gives three draws: vertices 0-5, 6-8 and 9-11.
  std::size_t start = 0;
  while (start < vertices.size()) {
    std::size_t end = start + 3;
    while (end < vertices.size() && solid(end) == solid(start)) end += 3;
    programs_[solid(start) ? 1 : 0].Use();
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start), static_cast<GLsizei>(end - start));
    ++stats.drawCalls;
    start = end;
  }
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
  stats.triangles += static_cast<int>(vertices.size() / 3);
  stats.uiQuads += batch_.quadCount();
}

}  // namespace engine
