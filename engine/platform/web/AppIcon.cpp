/*
 * Paints a square, opaque icon in layers: a gradient background, a soft grass ellipse, then a
 * badge sprite pasted on top. Sizes below 16 give an empty image, so callers have to check for
 * that.
 */
#include "AppIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteCanvas.h"

namespace engine {

namespace {
// Paints `top` over `bottom` (straight alpha) with its top-left corner at (left, top).
void Over(SpriteImage& bottom, const SpriteImage& top, int left, int upper) {
  for (int y = 0; y < top.height; ++y)
    for (int x = 0; x < top.width; ++x) {
      const int bx = left + x, by = upper + y;
      // Pixels that fall outside the bottom image are skipped, so `top` may hang over an edge.
      if (bx < 0 || by < 0 || bx >= bottom.width || by >= bottom.height) continue;
      const std::uint8_t* s = &top.rgba[(static_cast<std::size_t>(y) * top.width + x) * 4];
      std::uint8_t* d = &bottom.rgba[(static_cast<std::size_t>(by) * bottom.width + bx) * 4];
      const float a = s[3] / 255.f;
      // Colour alone is blended; the bottom's alpha stays as it was. With alpha 51 (a = 0.2), 200
      // over 100 gives 120.
      for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(std::lround(s[c] * a + d[c] * (1.f - a)));
    }
}
}  // namespace

SpriteImage AppIcon::Draw(int size) {
  if (size < 16) return {};
  const float k = static_cast<float>(size);
  SpriteCanvas sky(size);
  Color top, bottom, floor;
  ParseHexColor("#8fb8e0", top);
  ParseHexColor("#2f4f7a", bottom);
  ParseHexColor("#6f9c5a", floor);
  // The constant, hugely negative distance puts every point inside the shape, so the gradient
  // fills the canvas.
  sky.FillGradient([](Vec2) { return -1e9f; }, top, bottom);
  // The arena's grass under the badge, as a soft ellipse.
  sky.Fill(
      [k](Vec2 p) {
        const Vec2 d{(p.x - .5f * k) / (.36f * k), (p.y - .8f * k) / (.07f * k)};
        return (std::sqrt(d.x * d.x + d.y * d.y) - 1.f) * .07f * k;
      },
      Color{floor.r, floor.g, floor.b, .85f});
  SpriteImage icon = sky.Finish();
  const int badge = std::max(1, static_cast<int>(std::lround(k * kBadgeShare)));
  // Centred, then raised by a fortieth of the size: 12 pixels at 512.
  Over(icon, SpriteFactory::Draw(kBadge, badge), (size - badge) / 2, (size - badge) / 2 - size / 40);
  for (std::size_t i = 3; i < icon.rgba.size(); i += 4) icon.rgba[i] = 255;
  return icon;
}

}  // namespace engine
