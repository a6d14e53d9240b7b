/*
 * Draws the UI's sprites in code, so no image files are read for them. Painters() maps each name
 * to a function that paints on a SpriteCanvas, with positions given as fractions of the sprite
 * size k. Draw() finds the painter, runs it on a fresh canvas and returns the finished pixels,
 * while Names() lists the same table for callers that need every sprite. Within a painter the
 * calls run from back to front.
 */
#include "engine/render/SpriteFactory.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "FontFile.h"
#include "engine/render/SpriteCanvas.h"

namespace engine {

namespace {

using S = SpriteCanvas;
using Painter = std::function<void(SpriteCanvas&, float)>;  // canvas, size in pixels

Color Hex(const char* text) {
  Color c;
  ParseHexColor(text, c);
  return c;
}
// Scales fractions of the sprite to pixels: P(.5f, .5f, 128) is (64, 64), the centre.
Vec2 P(float x, float y, float k) { return Vec2{x, y} * k; }

// Letters from the UI font, centred on `centre`, `height` pixels from ascent to descent.
void Letters(SpriteCanvas& canvas, const char* text, Vec2 centre, float height, const Color& color) {
  const FontFile* font = FontFile::Shared();
  if (!font) return;  // the badge still shows its shape; the renderer reports the missing font
  const stbtt_fontinfo& info = font->info();
  // Converts font units to pixels so that ascent to descent spans `height`.
  const float scale = stbtt_ScaleForPixelHeight(&info, height);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  float width = 0.f;
  // The first pass only adds up advances, because the start x of centred text depends on the whole
  // width. The drawing pass must step by the same advances, or the text drifts off centre.
  for (const char* c = text; *c; ++c) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, *c, &advance, &bearing);
    width += static_cast<float>(advance) * scale;
  }
  float x = centre.x - width * 0.5f;
  // Descent is negative and y grows downward. With a scaled ascent of 80 and descent of -20 the
  // baseline lies 30 below the centre, so the text spans 50 above to 50 below it.
  const float baseline = centre.y + (static_cast<float>(ascent + descent) * scale) * 0.5f;
  for (const char* c = text; *c; ++c) {
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* bitmap = stbtt_GetCodepointBitmap(&info, scale, scale, *c, &w, &h, &xoff, &yoff);
    // stb_truetype returns null for a glyph without an outline, such as a space; the pen still
    // advances below.
    if (bitmap) {
      // yoff runs from the baseline to the bitmap's top row and is negative for a glyph that rises
      // above it. Stamp() gets a copy, so the bitmap can be freed straight after.
      canvas.Stamp(std::vector<std::uint8_t>(bitmap, bitmap + w * h), w, h, {x + xoff, baseline + yoff}, color);
      stbtt_FreeBitmap(bitmap, nullptr);
    }
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, *c, &advance, &bearing);
    x += static_cast<float>(advance) * scale;
  }
}

// Icons share a round badge in their own colour with a white symbol.
Painter Icon(const char* colour, std::function<void(SpriteCanvas&, float, const Color&)> symbol) {
  // The closure keeps the `colour` pointer, not the text, so callers must pass strings that
  // outlive the table, as the literals in Painters() do.
  return [colour, symbol](SpriteCanvas& c, float k) {
    const Color base = Hex(colour);
    c.FillGradient(S::Circle(P(.5f, .5f, k), .47f * k), Color::Lerp(base, Colors::White, .25f),
                   Color::Lerp(base, Colors::Black, .25f));
    // The ring spans .437 to .473 of the size and so covers the disc's rim at .47.
    c.Fill(S::Ring(P(.5f, .5f, k), .455f * k, .018f * k), Color::Lerp(base, Colors::Black, .5f));
    // Comes last so that the symbol lies over both the disc and its rim.
    symbol(c, k, Colors::White);
  };
}

Painter RankBadge(const char* letters, const char* colour) {
  // Keeps both pointers as they are, so `letters` and `colour` must be literals or live as long as
  // the painter.
  return [letters, colour](SpriteCanvas& c, float k) {
    const Color base = Hex(colour);
    auto shield = S::Polygon(
        {P(.5f, .04f, k), P(.92f, .2f, k), P(.86f, .68f, k), P(.5f, .96f, k), P(.14f, .68f, k), P(.08f, .2f, k)});
    c.FillGradient(shield, Color::Lerp(base, Colors::White, .35f), Color::Lerp(base, Colors::Black, .3f));
    // The outline straddles the shield's edge, .025 of the size to either side, so it goes on
    // after the gradient.
    c.Fill(S::Outline(shield, .025f * k), Color::Lerp(base, Colors::Black, .55f));
    // Longer ranks get smaller letters to fit the shield's width: at 128 pixels "D" is about 72
    // high, "SS" 54 and "SSS" 44.
    const float height = (std::char_traits<char>::length(letters) > 2   ? .34f
                          : std::char_traits<char>::length(letters) > 1 ? .42f
                                                                        : .56f) *
                         k;
    Letters(c, letters, P(.5f, .49f, k), height, Colors::White);
  };
}

const std::map<std::string, Painter, std::less<>>& Painters() {
  // Built once, on the first call. The map keeps names sorted, which fixes the order of Names(),
  // and std::less<> allows lookup by string_view without building a string.
  static const std::map<std::string, Painter, std::less<>> painters = {
      {"icon_attack", Icon("#d83a3a", [](S& c, float k, const Color& w) {  // a sword
         // The blade, the guard that crosses it at right angles near its lower end, and the grip
         // that continues its line.
         c.Fill(S::Segment(P(.3f, .7f, k), P(.7f, .3f, k), .05f * k), w);
         c.Fill(S::Segment(P(.25f, .55f, k), P(.45f, .75f, k), .04f * k), w);
         c.Fill(S::Segment(P(.22f, .78f, k), P(.3f, .7f, k), .05f * k), w);
       })},
      {"icon_knockback", Icon("#e07b28", [](S& c, float k, const Color& w) {  // a push arrow
         c.Fill(S::Polygon({P(.25f, .42f, k), P(.55f, .42f, k), P(.55f, .3f, k), P(.78f, .5f, k), P(.55f, .7f, k), P(.55f, .58f, k), P(.25f, .58f, k)}), w);
       })},
      {"icon_attack_speed", Icon("#e0b428", [](S& c, float k, const Color& w) {  // double chevron
         // The second pass draws the same chevron .2 of the size further right.
         for (float dx : {0.f, .2f}) {
           c.Fill(S::Segment(P(.3f + dx, .3f, k), P(.48f + dx, .5f, k), .05f * k), w);
           c.Fill(S::Segment(P(.48f + dx, .5f, k), P(.3f + dx, .7f, k), .05f * k), w);
         }
       })},
      {"icon_critical_chance", Icon("#8e44c8", [](S& c, float k, const Color& w) { c.Fill(S::Star(P(.5f, .52f, k), .3f * k, .13f * k, 5), w); })},
      {"icon_critical_damage", Icon("#b0245a", [](S& c, float k, const Color& w) {  // a burst
         c.Fill(S::Star(P(.5f, .5f, k), .32f * k, .18f * k, 8, 11.f), w);
         // Painting cannot erase, so the hole is a disc in the badge's base colour. It must match
         // the colour given to Icon() above.
         c.Fill(S::Circle(P(.5f, .5f, k), .1f * k), Hex("#b0245a"));
       })},
      {"icon_health", Icon("#2fa84f", [](S& c, float k, const Color& w) {  // a cross
         c.Fill(S::RoundedBox(P(.5f, .5f, k), P(.09f, .26f, k), .03f * k), w);
         c.Fill(S::RoundedBox(P(.5f, .5f, k), P(.26f, .09f, k), .03f * k), w);
       })},
      {"icon_move_speed", Icon("#2a8fd8", [](S& c, float k, const Color& w) {  // a lightning bolt
         c.Fill(S::Polygon({P(.56f, .18f, k), P(.3f, .56f, k), P(.48f, .56f, k), P(.42f, .82f, k), P(.7f, .42f, k), P(.52f, .42f, k)}), w);
       })},
      {"icon_regeneration", Icon("#1fb59a", [](S& c, float k, const Color& w) {  // a heart with a plus
         c.Fill(S::Heart(P(.5f, .52f, k), .56f * k), w);
         // The plus is cut out by the same means: two bars in the badge colour over the white
         // heart.
         c.Fill(S::RoundedBox(P(.5f, .5f, k), P(.035f, .11f, k), .01f * k), Hex("#1fb59a"));
         c.Fill(S::RoundedBox(P(.5f, .5f, k), P(.11f, .035f, k), .01f * k), Hex("#1fb59a"));
       })},
      {"icon_evasion", Icon("#6c7a89", [](S& c, float k, const Color& w) {  // an after-image
         // The faint circle goes first, so the solid one covers it where they overlap.
         c.Fill(S::Circle(P(.38f, .5f, k), .15f * k), Color{1, 1, 1, .45f});
         c.Fill(S::Circle(P(.6f, .5f, k), .17f * k), w);
       })},
      {"icon_double_attack", Icon("#c0392b", [](S& c, float k, const Color& w) {  // two fists
         c.Fill(S::RoundedBox(P(.36f, .45f, k), P(.12f, .12f, k), .05f * k), w);
         c.Fill(S::RoundedBox(P(.62f, .58f, k), P(.12f, .12f, k), .05f * k), w);
       })},
      {"icon_dragon_uppercut", Icon("#d35400", [](S& c, float k, const Color& w) {  // a rising flame
         c.Fill(S::Polygon({P(.5f, .16f, k), P(.72f, .5f, k), P(.6f, .5f, k), P(.64f, .82f, k), P(.36f, .82f, k), P(.4f, .5f, k), P(.28f, .5f, k)}), w);
       })},
      {"icon_tornado", Icon("#5d6d7e", [](S& c, float k, const Color& w) {  // stacked swirls
         // Each row is its height in the sprite, half its length and half its thickness; both
         // shrink downward to form the funnel.
         const float rows[][3] = {{.26f, .3f, .05f}, {.4f, .24f, .045f}, {.54f, .17f, .04f}, {.68f, .1f, .035f}};
         for (const auto& r : rows) c.Fill(S::Segment(P(.5f - r[1], r[0], k), P(.5f + r[1], r[0], k), r[2] * k), w);
       })},
      {"icon_wheel_punch", Icon("#16a085", [](S& c, float k, const Color& w) {  // a wheel
         c.Fill(S::Ring(P(.5f, .5f, k), .24f * k, .04f * k), w);
         // Each segment is a full diameter, so four of them 45 degrees apart make eight spokes.
         for (int i = 0; i < 4; ++i) {
           const float a = glm::radians(45.f * static_cast<float>(i));
           const Vec2 d{std::cos(a) * .24f, std::sin(a) * .24f};
           c.Fill(S::Segment(P(.5f - d.x, .5f - d.y, k), P(.5f + d.x, .5f + d.y, k), .025f * k), w);
         }
       })},
      {"icon_million_punch", Icon("#a93226", [](S& c, float k, const Color& w) {  // a flurry of fists
         // Each spot is x, y and radius, as fractions of the size.
         const float spots[][3] = {{.32f, .34f, .09f}, {.62f, .3f, .08f}, {.45f, .55f, .1f}, {.7f, .62f, .08f}, {.3f, .68f, .07f}};
         for (const auto& s : spots) c.Fill(S::Circle(P(s[0], s[1], k), s[2] * k), w);
       })},
      {"rank_d", RankBadge("D", "#7f8c8d")},
      {"rank_c", RankBadge("C", "#2e86c1")},
      {"rank_b", RankBadge("B", "#28b463")},
      {"rank_a", RankBadge("A", "#d4ac0d")},
      {"rank_s", RankBadge("S", "#e67e22")},
      {"rank_ss", RankBadge("SS", "#e74c3c")},
      {"rank_sss", RankBadge("SSS", "#9b59b6")},
      {"gem", [](S& c, float k) {
         auto gem = S::Polygon({P(.3f, .18f, k), P(.7f, .18f, k), P(.9f, .4f, k), P(.5f, .88f, k), P(.1f, .4f, k)});
         c.FillGradient(gem, Hex("#9ff3ff"), Hex("#1a8fd0"));
         // A see-through white facet on the upper part; the gradient below shows through it.
         c.Fill(S::Polygon({P(.3f, .18f, k), P(.7f, .18f, k), P(.62f, .4f, k), P(.38f, .4f, k)}), Color{1, 1, 1, .45f});
         c.Fill(S::Outline(gem, .02f * k), Hex("#0d4f7a"));
       }},
      {"heart_full", [](S& c, float k) {
         auto heart = S::Heart(P(.5f, .52f, k), .9f * k);
         c.FillGradient(heart, Hex("#ff6b6b"), Hex("#c0392b"));
         c.Fill(S::Outline(heart, .02f * k), Hex("#7b241c"));
       }},
      {"heart_empty", [](S& c, float k) {
         // Uses the same centre and size as heart_full, so one can replace the other without the
         // shape moving.
         auto heart = S::Heart(P(.5f, .52f, k), .9f * k);
         c.Fill(heart, Color{0.2f, 0.2f, 0.2f, .5f});
         c.Fill(S::Outline(heart, .03f * k), Hex("#7b241c"));
       }},
      {"lock", [](S& c, float k) {
         // Drawn before the body, which starts at .42 and hides the lower half of the ring,
         // leaving only the shackle's arch.
         c.Fill(S::Ring(P(.5f, .4f, k), .17f * k, .05f * k), Hex("#bdc3c7"));
         c.FillGradient(S::RoundedBox(P(.5f, .64f, k), P(.3f, .22f, k), .06f * k), Hex("#f4d03f"), Hex("#b7950b"));
         c.Fill(S::Circle(P(.5f, .62f, k), .06f * k), Hex("#5d4e0b"));
       }},
      {"button_frame", [](S& c, float k) {
         // The corner radius and this inset belong together with SliceBorder(): the curve ends at
         // .03 + .16 = .19 of the size, inside the .25 given there.
         auto box = S::RoundedBox(P(.5f, .5f, k), P(.47f, .47f, k), .16f * k);
         c.FillGradient(box, Colors::White, Color{.82f, .82f, .86f, 1.f});
         c.Fill(S::Outline(box, .02f * k), Color{.35f, .35f, .4f, 1.f});
       }},
      {"panel", [](S& c, float k) {
         // Here the curve ends at .02 + .12 = .14, inside the panel's .2 in SliceBorder(). Growing
         // either number past that would stretch the corners.
         auto box = S::RoundedBox(P(.5f, .5f, k), P(.48f, .48f, k), .12f * k);
         c.Fill(box, Color{.08f, .09f, .13f, .86f});
         c.Fill(S::Outline(box, .012f * k), Color{1, 1, 1, .35f});
       }},
      {"joystick_base", [](S& c, float k) {
         c.Fill(S::Circle(P(.5f, .5f, k), .47f * k), Color{0, 0, 0, .25f});
         c.Fill(S::Ring(P(.5f, .5f, k), .45f * k, .02f * k), Color{1, 1, 1, .7f});
       }},
      {"joystick_knob", [](S& c, float k) {
         c.FillGradient(S::Circle(P(.5f, .5f, k), .46f * k), Colors::White, Color{.75f, .78f, .85f, 1.f});
         c.Fill(S::Ring(P(.5f, .5f, k), .45f * k, .015f * k), Color{.3f, .3f, .35f, 1.f});
       }},
      {"white", [](S& c, float) { c.Fill([](Vec2) { return -1e9f; }, Colors::White); }},
      {"circle", [](S& c, float k) { c.Fill(S::Circle(P(.5f, .5f, k), .48f * k), Colors::White); }},
  };
  return painters;
}

}  // namespace

// Taken from the painter table, so a sprite added there appears here too. The list is built once
// and keeps the map's sorted order.
const std::vector<std::string>& SpriteFactory::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& [name, painter] : Painters()) n.push_back(name);
    return n;
  }();
  return names;
}

// The empty name counts as known because Draw() turns it into "white".
bool SpriteFactory::Has(std::string_view name) { return name.empty() || Painters().count(name) != 0; }

// Gives the share of the sprite, from each side, that nine-slice drawing keeps as border; 0 means
// the sprite is not sliced.
float SpriteFactory::SliceBorder(std::string_view name) {
  // The frames' rounded corners (radius plus outline) stay inside these fractions.
  if (name == "button_frame") return 0.25f;
  if (name == "panel") return 0.2f;
  return 0.f;
}

SpriteImage SpriteFactory::Draw(std::string_view name, int size) {
  if (name.empty()) name = "white";
  auto it = Painters().find(name);
  // An unknown name or a size of zero or less gives a default SpriteImage and never reaches a
  // painter.
  if (it == Painters().end() || size <= 0) return {};
  SpriteCanvas canvas(size);
  it->second(canvas, static_cast<float>(size));
  return canvas.Finish();
}

}  // namespace engine
