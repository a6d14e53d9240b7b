#pragma once
// UiDrawer: turns what the UI shows into batch triangles: floating damage numbers first (under
// the HUD), then every canvas in drawing order (images with their fills, labels with their runs).
#include <vector>

#include "DamageNumberPlacer.h"
#include "RenderFrame.h"
#include "TextLayout.h"
#include "UiBatch.h"

namespace engine {

class FontAtlas;
class Image;
class Label;
class SpriteAtlas;
struct UiNode;

class UiDrawer {
 public:
  UiDrawer(const SpriteAtlas& sprites, const FontAtlas& font) : sprites_(sprites), font_(font), layout_(font) {}

  void DrawDamageNumbers(const RenderFrame& frame, UiBatch& batch);
  void DrawCanvases(UiBatch& batch);
  void DrawImage(const UiNode& node, const Image& image, UiBatch& batch);
  void DrawLabel(const UiNode& node, const Label& label, UiBatch& batch);
  // A full-screen quad of one colour (screen flashes).
  void DrawOverlay(const Vec2& screenSize, const Color& color, UiBatch& batch);
  // The F3 panel: white lines on a dark box in the top-left corner, sized to the screen height.
  void DrawStatsPanel(const std::vector<std::string>& lines, const Vec2& screenSize, UiBatch& batch);

 private:
  void DrawRadial(const UiNode& node, const Image& image, const Rect& rect, const UvRect& uv, UiBatch& batch);
  void DrawSliced(const Rect& rect, const UvRect& uv, float fraction, float border, const Color& color,
                  const std::function<Vec2(Vec2)>& toPixels, UiBatch& batch);
  // The label's shadow: its laid-out glyphs again, offset, in the shadow's colour.
  void EmitShadow(const UiNode& node, const Label& label, float alpha, UiBatch& batch);
  void EmitGlyphs(const std::vector<GlyphQuad>& glyphs, const std::function<Vec2(Vec2)>& toPixels, float alpha,
                  UiBatch& batch);

  const SpriteAtlas& sprites_;
  const FontAtlas& font_;
  TextLayout layout_;
  std::vector<GlyphQuad> glyphs_;
  std::vector<TextRun> runs_;  // the runs being drawn, kept for their storage
  DamageNumberPlacer placer_;
  std::vector<Rect> bars_;  // this frame's health bars on screen
};

}  // namespace engine
