/*
 * Turns images, labels, damage numbers, a text panel and a full-screen colour into triangles in
 * one UiBatch. Node geometry goes from local space through node.toCanvas and scaleFactor to
 * pixels, while the numbers and the panel are laid out in pixels directly. Text passes through
 * layout_ into glyphs_, a scratch buffer shared by the text methods and cleared before each
 * layout. Looking up a sprite may paint its atlas cell, which then waits in the atlas for upload.
 */
#include "UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "FontAtlas.h"
#include "SpriteAtlas.h"
#include "engine/fx/DamageNumberSpawner.h"
#include "engine/fx/FxSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiWalker.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
Vec2 UvAt(const UvRect& uv, const Rect& rect, Vec2 local) {
  // Local y grows upward while the atlas's v grows downward.
  const float fx = rect.width > 0.f ? (local.x - rect.x) / rect.width : 0.f;
  // A local point at the bottom gets fy = 0 and so reads uv.max.y, the sprite's last row. A
  // rectangle without height uses 0 instead of dividing by zero.
  const float fy = rect.height > 0.f ? (local.y - rect.y) / rect.height : 0.f;
  return {uv.min.x + (uv.max.x - uv.min.x) * fx, uv.max.y + (uv.min.y - uv.max.y) * fy};
}

// Centres the largest square that fits: a 200x100 rectangle gives a 100x100 square moved 50 to the
// right.
Rect FitSquare(const Rect& r) {
  const float side = std::min(r.width, r.height);
  return {r.x + (r.width - side) * 0.5f, r.y + (r.height - side) * 0.5f, side, side};
}

// The clock angle (degrees, counter-clockwise from +X) each radial origin starts at.
float OriginAngle(int origin) {
  switch (origin) {
    case 1:
      return 0.f;  // right
    case 2:
      return 90.f;  // top
    case 3:
      return 180.f;  // left
    default:
      return -90.f;  // bottom
  }
}

// Where a ray from the rectangle's centre at `degrees` leaves the rectangle.
Vec2 EdgePoint(const Rect& r, float degrees) {
  const Vec2 c = r.center(), d{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
  const float hw = r.width * 0.5f, hh = r.height * 0.5f;
  // A ray almost parallel to a pair of sides never meets them, so the huge value lets the other
  // pair decide. In a 100x50 rectangle at 45 degrees tx is about 70.7 and ty 35.4, so the ray
  // leaves through the top, 25 right of and 25 above the centre.
  const float tx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f;
  const float ty = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f;
  return c + d * std::min(tx, ty);
}
}  // namespace

void UiDrawer::DrawImage(const UiNode& node, const Image& image, UiBatch& batch) {
  Rect rect = node.rect->rect();
  if (image.preserveAspect) rect = FitSquare(rect);
  // Looked up before the alpha test, so an image that is still fully transparent gets its sprite
  // painted too.
  const UvRect uv = sprites_.Find(image.sprite.name);
  const Color color = image.drawColor();
  if (color.a <= 0.f) return;
  auto toPixels = [&](Vec2 local) { return UiApply(node.toCanvas, local) * node.scaleFactor; };
  // A radial fill needs a triangle fan, not a quad, and leaves here. The other fill methods
  // continue below as a cropped rectangle.
  if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Radial360) {
    DrawRadial(node, image, rect, uv, batch);
    return;
  }
  if (image.type == ImageType::Sliced && !image.preserveAspect) {
    const float fraction = SpriteFactory::SliceBorder(image.sprite.name.empty() ? "white" : image.sprite.name);
    // A sprite without a slice border falls through and is drawn as one stretched quad.
    if (fraction > 0.f) {
      DrawSliced(rect, uv, fraction, image.sliceBorder, color, toPixels, batch);
      return;
    }
  }
  Rect visible = rect;
  if (image.type == ImageType::Filled) {
    visible = image.visibleLocalRect();
    if (image.preserveAspect) {  // cut the fitted square the same way the rectangle was cut
      const Rect full = node.rect->rect();
      // Expresses the visible part as fractions of the full rectangle, then applies them to the
      // square. For a 200x100 rectangle half filled from the left, fx1 is 0.5 and the 100-wide
      // square shows 50.
      const float fx0 = (visible.x - full.x) / full.width, fx1 = (visible.xMax() - full.x) / full.width;
      const float fy0 = (visible.y - full.y) / full.height, fy1 = (visible.yMax() - full.y) / full.height;
      visible = {rect.x + fx0 * rect.width, rect.y + fy0 * rect.height, (fx1 - fx0) * rect.width,
                 (fy1 - fy0) * rect.height};
    }
  }
  if (visible.width <= 0.f || visible.height <= 0.f) return;
  const Vec2 corners[4] = {toPixels(visible.min()), toPixels({visible.x, visible.yMax()}), toPixels(visible.max()),
                           toPixels({visible.xMax(), visible.y})};
  // Reads only the matching part of the sprite, so a partial fill uncovers the picture instead of
  // squeezing it.
  const UvRect part{UvAt(uv, rect, {visible.x, visible.yMax()}), UvAt(uv, rect, {visible.xMax(), visible.y})};
  batch.AddQuad(corners, part, color, image.sprite.name == "white" ? UiBatch::kSolid : UiBatch::kSprite);
}

// Draws a 3x3 grid in which the corners keep their size, the edges stretch one way and the centre
// stretches both ways. `fraction` sets the border within the sprite and `border` its size on
// screen in local units.
void UiDrawer::DrawSliced(const Rect& rect, const UvRect& uv, float fraction, float border, const Color& color,
                          const std::function<Vec2(Vec2)>& toPixels, UiBatch& batch) {
  if (rect.width <= 0.f || rect.height <= 0.f) return;
  // Limited to half the shorter side, so opposite borders can meet but never overlap.
  const float b = std::clamp(border, 0.f, std::min(rect.width, rect.height) * 0.5f);
  const float du = (uv.max.x - uv.min.x) * fraction, dv = (uv.max.y - uv.min.y) * fraction;
  // For a width of 100 and a border of 20 the columns are cut at 0, 20, 80 and 100.
  const float xs[4] = {rect.x, rect.x + b, rect.xMax() - b, rect.xMax()};
  const float ys[4] = {rect.y, rect.y + b, rect.yMax() - b, rect.yMax()};
  const float us[4] = {uv.min.x, uv.min.x + du, uv.max.x - du, uv.max.x};
  // Local y grows upward while the atlas's v grows downward: the bottom row reads the sprite's last rows.
  const float vs[4] = {uv.max.y, uv.max.y - dv, uv.min.y + dv, uv.min.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // A zero border, or borders that meet in the middle, leave columns or rows without area;
      // they add no quads.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      const Vec2 corners[4] = {toPixels({xs[i], ys[j]}), toPixels({xs[i], ys[j + 1]}), toPixels({xs[i + 1], ys[j + 1]}),
                               toPixels({xs[i + 1], ys[j]})};
      batch.AddQuad(corners, UvRect{{us[i], vs[j + 1]}, {us[i + 1], vs[j]}}, color, UiBatch::kSprite);
    }
}

// Draws the filled share as a fan of triangles around the centre, running from the origin's angle
// through the sweep.
void UiDrawer::DrawRadial(const UiNode& node, const Image& image, const Rect& rect, const UvRect& uv, UiBatch& batch) {
  const float amount = image.fillAmount();
  if (amount <= 0.f || rect.width <= 0.f || rect.height <= 0.f) return;
  const float start = OriginAngle(image.fillOrigin);
  // Angles grow counter-clockwise, so a clockwise fill has a negative sweep.
  const float sweep = 360.f * amount * (image.fillClockwise ? -1.f : 1.f);
  // The fan's rim follows the rectangle exactly: besides both ends it passes every corner in the sweep.
  std::vector<float> angles{start};
  const float hw = rect.width * 0.5f, hh = rect.height * 0.5f;
  // The corners' true angles, which are 45 degrees off the axes only when the rectangle is square.
  const float cornerAngles[4] = {glm::degrees(std::atan2(hh, hw)), glm::degrees(std::atan2(hh, -hw)),
                                 glm::degrees(std::atan2(-hh, -hw)), glm::degrees(std::atan2(-hh, hw))};
  for (float corner : cornerAngles) {
    // rel is how far the corner lies from the start in the direction of the sweep; adding 720
    // keeps fmod's argument positive. In a square filled half clockwise from the top, the corner
    // at 45 has rel 45 and the one at -45 has 135, both inside 180, while the one at 135 has rel
    // 315 and is left out.
    float rel = std::fmod((corner - start) * (sweep < 0.f ? -1.f : 1.f) + 720.f, 360.f);
    if (rel > 0.f && rel < std::abs(sweep)) angles.push_back(start + rel * (sweep < 0.f ? -1.f : 1.f));
  }
  angles.push_back(start + sweep);
  // Both ends stay in place and only the corners between them are sorted. Multiplying by the sweep
  // orders them along it in either direction; the example above gives 90, 45, -45, -90.
  std::sort(angles.begin() + 1, angles.end() - 1,
            [&](float a, float b) { return (a - start) * sweep < (b - start) * sweep; });
  auto toPixels = [&](Vec2 local) { return UiApply(node.toCanvas, local) * node.scaleFactor; };
  const Vec2 centre = rect.center();
  const Color color = image.drawColor();
  // No corner lies strictly between two neighbouring angles, so each triangle's outer edge runs
  // straight along one side.
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    const Vec2 a = EdgePoint(rect, angles[i]), b = EdgePoint(rect, angles[i + 1]);
    const Vec2 p[3] = {toPixels(centre), toPixels(a), toPixels(b)};
    // Texture coordinates come from the position in the whole rectangle, so the sprite stands
    // still while the fill moves.
    const Vec2 t[3] = {UvAt(uv, rect, centre), UvAt(uv, rect, a), UvAt(uv, rect, b)};
    batch.AddTriangle(p, t, color, UiBatch::kSprite);
  }
}

// `toPixels` lets the same code serve labels in local space and text already laid out in pixels.
// `alpha` multiplies each glyph's own alpha.
void UiDrawer::EmitGlyphs(const std::vector<GlyphQuad>& glyphs, const std::function<Vec2(Vec2)>& toPixels, float alpha,
                          UiBatch& batch) {
  for (const GlyphQuad& g : glyphs) {
    const Vec2 corners[4] = {toPixels(g.min), toPixels({g.min.x, g.max.y}), toPixels(g.max),
                             toPixels({g.max.x, g.min.y})};
    Color c = g.color;
    c.a *= alpha;
    batch.AddQuad(corners, UvRect{g.uvMin, g.uvMax}, c, UiBatch::kText);
  }
}

void UiDrawer::DrawLabel(const UiNode& node, const Label& label, UiBatch& batch) {
  const Color color = label.drawColor();
  if (color.a <= 0.f || label.text.empty()) return;
  glyphs_.clear();
  // Runs carry their own colours; the label's alpha (with its groups) multiplies them all.
  // Copied into kept storage: assigning over last frame's runs reuses their strings.
  std::vector<TextRun>& runs = runs_;
  runs = label.runs();
  for (TextRun& r : runs) {
    // Layout takes line heights and glyph scale from the run itself, so a run without a size gets
    // the label's here.
    if (r.size <= 0.f) r.size = label.fontSize;
    r.color.r *= label.stateTint().r;
    r.color.g *= label.stateTint().g;
    r.color.b *= label.stateTint().b;
  }
  layout_.Layout(runs, node.rect->rect(), TextStyle{label.alignment, label.enableWordWrapping, label.overflowMode},
                 glyphs_);
  // Leaves only the factor that drawColor() puts on top of the label's own alpha: 0.25 drawn over
  // 0.5 gives 0.5.
  const float alpha = label.color.a > 0.f ? color.a / label.color.a : 0.f;
  // Goes into the batch first, so that the text lies over its shadow.
  if (label.shadowColor.a > 0.f) EmitShadow(node, label, alpha, batch);
  EmitGlyphs(
      glyphs_, [&](Vec2 local) { return UiApply(node.toCanvas, local) * node.scaleFactor; }, alpha, batch);
}

void UiDrawer::EmitShadow(const UiNode& node, const Label& label, float alpha, UiBatch& batch) {
  // The offset is in local units, so the shadow follows the node's scale. A positive distance
  // moves it right and down, as y grows upward.
  const Vec2 offset{label.shadowDistance, -label.shadowDistance};
  for (const GlyphQuad& g : glyphs_) {
    const Vec2 corners[4] = {UiApply(node.toCanvas, g.min + offset) * node.scaleFactor,
                             UiApply(node.toCanvas, Vec2{g.min.x, g.max.y} + offset) * node.scaleFactor,
                             UiApply(node.toCanvas, g.max + offset) * node.scaleFactor,
                             UiApply(node.toCanvas, Vec2{g.max.x, g.min.y} + offset) * node.scaleFactor};
    Color c = label.shadowColor;
    // The shadow fades with its glyph and with the label.
    c.a *= g.color.a * alpha;
    batch.AddQuad(corners, UvRect{g.uvMin, g.uvMax}, c, UiBatch::kText);
  }
}

void UiDrawer::DrawCanvases(UiBatch& batch) {
  UiWalker::Walk([&](const UiNode& node) {
    const GameObject& go = node.rect->gameObject();
    // The image goes in before the label, so text on the same node lies over its own background.
    if (const Image* image = go.GetComponent<Image>(); image && image->isActiveAndEnabled())
      DrawImage(node, *image, batch);
    if (const Label* label = go.GetComponent<Label>(); label && label->isActiveAndEnabled())
      DrawLabel(node, *label, batch);
  });
}

void UiDrawer::DrawDamageNumbers(const RenderFrame& frame, UiBatch& batch) {
  FxSystem* fx = FxSystem::Find();
  if (!fx || !frame.camera) return;
  // The height in pixels of one world unit at depth 1. For a 60 degree view on a 960-pixel screen
  // it is about 831, so a number of scale 1 at depth 10 is about 83 pixels tall.
  const float pixelsPerUnitAtOne =
      frame.screenSize.y / (2.f * std::tan(glm::radians(frame.camera->fieldOfView) * 0.5f));
  bool any = false;
  for (const DamageNumberSpawner* spawner : fx->spawners()) any = any || spawner->liveCount() > 0;
  // Skips the walk over the UI while no number is alive.
  if (!any) return;
  // Numbers keep clear of the health bars (every slider on screen) and of each other.
  bars_.clear();
  UiWalker::Walk([this](const UiNode& node) {
    if (node.rect->gameObject().GetComponent<Slider>()) bars_.push_back(node.rect->screenRect());
  });
  // Hands the placer this frame's bars before the first Place() call.
  placer_.Begin(bars_);
  for (const DamageNumberSpawner* spawner : fx->spawners())
    for (const DamageNumber& n : spawner->liveNumbers()) {
      const Vec3 s = frame.camera->WorldToScreenPoint(n.position);
      // Drops numbers at or before the near plane, which also keeps points behind the camera out
      // of the division by depth below.
      if (s.z <= frame.camera->nearClipPlane || n.color.a <= 0.f) continue;
      const float height = n.scale * pixelsPerUnitAtOne / s.z;
      glyphs_.clear();
      // runs_ is shared with DrawLabel() and may still hold a label's values, so text, colour,
      // size and boldness are all set again.
      runs_.resize(1);
      runs_[0].text.assign(n.str());
      runs_[0].color = n.color;
      runs_[0].size = height;
      runs_[0].bold = true;
      // Wrapping is off and overflow is allowed, so the box cuts nothing; it only centres the text
      // on the projected point.
      const Rect box{s.x - 4.f * height, s.y - height, 8.f * height, 2.f * height};
      layout_.Layout(runs_, box, TextStyle{TextAnchor::MiddleCenter, false, TextOverflow::Overflow}, glyphs_);
      if (glyphs_.empty()) continue;
      // Measures the glyphs themselves, since the layout box is much larger than the digits and
      // would push numbers apart needlessly.
      Vec2 low = glyphs_.front().min, high = glyphs_.front().max;
      for (const GlyphQuad& g : glyphs_) low = glm::min(low, g.min), high = glm::max(high, g.max);
      const Rect ink = Rect::FromMinMax(low, high);
      // Only the vertical part of the placement is used, so a number stays over its own x.
      const float lift = placer_.Place(ink).y - ink.y;
      for (GlyphQuad& g : glyphs_) g.min.y += lift, g.max.y += lift;
      // A dark rim first, so that the number reads over bright floors and dark bodies alike.
      const float rim = std::max(1.5f, 0.07f * height);  // pixels
      // The rim grows with the text: 2.8 pixels at height 40, and the minimum of 1.5 below about
      // 21. Its alpha follows the number, so both fade together.
      const Color dark{0.08f, 0.06f, 0.06f, n.color.a};
      constexpr float kDirections[8][2] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                           {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
      // Eight shifted copies form the rim. The diagonals use 0.7, close to 1/√2, so their offset
      // is about as long as the straight ones.
      for (const auto& d : kDirections) {
        const Vec2 offset{d[0] * rim, d[1] * rim};
        for (const GlyphQuad& g : glyphs_) {
          const Vec2 corners[4] = {g.min + offset, Vec2{g.min.x, g.max.y} + offset, g.max + offset,
                                   Vec2{g.max.x, g.min.y} + offset};
          batch.AddQuad(corners, UvRect{g.uvMin, g.uvMax}, dark, UiBatch::kText);
        }
      }
      // The glyphs are already in screen pixels and n.color carries the alpha, so neither is
      // changed here.
      EmitGlyphs(
          glyphs_, [](Vec2 p) { return p; }, 1.f, batch);
    }
}

void UiDrawer::DrawStatsPanel(const std::vector<std::string>& lines, const Vec2& screenSize, UiBatch& batch) {
  // 23 pixels a line in the 540x960 window: small, but clear of the HUD's own type.
  const float size = std::max(14.f, screenSize.y * 0.024f), pad = size * 0.4f, margin = size * 0.5f;
  float width = 0.f;
  // The widest line sets the panel's width. Text is decoded first because Measure() works on code
  // points.
  for (const std::string& line : lines) width = std::max(width, layout_.Measure(Utf8::Decode(line), size));
  const float height = static_cast<float>(lines.size()) * size * TextLayout::kLineSpacing;
  // Sits in the top-left corner. y grows upward, so the bottom edge is found by taking margin,
  // text and padding off the screen height.
  const Rect box{margin, screenSize.y - margin - height - 2.f * pad, width + 2.f * pad, height + 2.f * pad};
  const Vec2 corners[4] = {box.min(), {box.x, box.yMax()}, box.max(), {box.xMax(), box.y}};
  // Added before the text so that the lines lie over the dark background.
  batch.AddQuad(corners, sprites_.Find("white"), Color{0.f, 0.f, 0.f, 0.85f}, UiBatch::kSolid);
  std::vector<TextRun> runs;
  // Each line is its own run, and the '\n' is left off the last one because it would add an empty
  // line.
  for (std::size_t i = 0; i < lines.size(); ++i)
    runs.push_back(TextRun{lines[i] + (i + 1 < lines.size() ? "\n" : ""), Color{1.f, 1.f, 1.f, 1.f}, size, false});
  glyphs_.clear();
  // Has exactly the measured height, so upper-left alignment starts the first line one pad below
  // the panel's top.
  const Rect text{box.x + pad, box.y + pad, width + pad, height};
  layout_.Layout(runs, text, TextStyle{TextAnchor::UpperLeft, false, TextOverflow::Overflow}, glyphs_);
  EmitGlyphs(
      glyphs_, [](Vec2 p) { return p; }, 1.f, batch);
}

void UiDrawer::DrawOverlay(const Vec2& screenSize, const Color& color, UiBatch& batch) {
  if (color.a <= 0.f) return;
  // Covers the whole screen in pixels, with the corners in the order AddQuad() expects:
  // lower-left, upper-left, upper-right, lower-right.
  const Vec2 corners[4] = {{0.f, 0.f}, {0.f, screenSize.y}, screenSize, {screenSize.x, 0.f}};
  batch.AddQuad(corners, sprites_.Find("white"), color, UiBatch::kSolid);
}

}  // namespace engine
