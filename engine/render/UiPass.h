#pragma once
// UiPass: draws the UI batch over the 3D view in one call, sampling the sprite atlas and the font
// atlas. The font is uploaded once; sprites as they are first drawn.
#include <memory>
#include <string>

#include "GlProgram.h"
#include "RenderFrame.h"
#include "SpriteAtlas.h"
#include "UiBatch.h"
#include "engine/render/RenderStats.h"

namespace engine {

class ProgramCache;

class UiDrawer;

class UiPass {
 public:
  UiPass();
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  std::string Init(const ProgramCache& cache);
  void Draw(const RenderFrame& frame, RenderStats& stats);

 private:
  GLuint Upload(const std::uint8_t* pixels, int width, int height, bool rgba);
  GLuint AllocateSprites();
  void UploadPaintedSprites();

  GlProgram programs_[2];  // the atlases' quads, plain colour quads
  GLuint vao_ = 0, vbo_ = 0, sprites_ = 0, font_ = 0;
  SpriteAtlas atlas_;
  std::unique_ptr<UiDrawer> drawer_;
  UiBatch batch_;
};

}  // namespace engine
