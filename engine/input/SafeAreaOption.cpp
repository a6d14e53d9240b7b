/*
 * Parses the --safe-area text and turns it into a rectangle for a given screen size. Parse trims
 * the text, splits it at commas and hands the pieces to ParseInsets or ParseRect; each gives a
 * filled option or goes through Bad, which words the error. Apply later resolves either form
 * against the screen, so one option works at several resolutions.
 */
#include "engine/input/SafeAreaOption.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ParseFloat.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Empty pieces are kept, so "1,,2" gives three parts and the empty one fails later as a number.
// The parts are views into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t at = s.find(sep, start);
    parts.push_back(Trim(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

bool ReadPixels(std::string_view s, float& out) {
  const auto value = ParseFloat(s);
  // Zero passes; negative, infinite and NaN values do not, and out is then left untouched.
  if (!value || !std::isfinite(*value) || *value < 0.f) return false;
  out = *value;
  return true;
}

std::optional<SafeAreaOption> Bad(std::string_view text, const std::string& why, std::string* error) {
  if (error)
    *error = "--safe-area \"" + std::string(text) + "\": " + why +
             " (write insets like \"top=80,bottom=40\" or a rectangle \"x,y,width,height\" in pixels)";
  return std::nullopt;
}

std::optional<SafeAreaOption> ParseRect(std::string_view text, const std::vector<std::string_view>& parts,
                                        std::string* error) {
  if (parts.size() != 4) return Bad(text, "a rectangle needs four numbers", error);
  float v[4];
  for (int i = 0; i < 4; ++i)
    if (!ReadPixels(parts[i], v[i])) return Bad(text, "\"" + std::string(parts[i]) + "\" is not a pixel count", error);
  // Width and height must be above 0, while x and y may be 0.
  if (v[2] <= 0.f || v[3] <= 0.f) return Bad(text, "the rectangle has no area", error);
  SafeAreaOption o;
  o.isRect = true;
  o.rect = {v[0], v[1], v[2], v[3]};
  return o;
}

std::optional<SafeAreaOption> ParseInsets(std::string_view text, const std::vector<std::string_view>& parts,
                                          std::string* error) {
  SafeAreaOption o;
  // Indexed by edge, to refuse a repeated key instead of letting the last one win. Edges left out
  // keep the option's defaults.
  bool seen[4] = {false, false, false, false};
  for (std::string_view part : parts) {
    const std::size_t eq = part.find('=');
    if (eq == std::string_view::npos) return Bad(text, "\"" + std::string(part) + "\" is not key=pixels", error);
    const std::string_view key = Trim(part.substr(0, eq));
    float* slot = nullptr;
    int index = 0;
    if (key == "top")
      slot = &o.top, index = 0;
    else if (key == "bottom")
      slot = &o.bottom, index = 1;
    else if (key == "left")
      slot = &o.left, index = 2;
    else if (key == "right")
      slot = &o.right, index = 3;
    else
      return Bad(text, "unknown edge \"" + std::string(key) + "\" (top, bottom, left, right)", error);
    if (seen[index]) return Bad(text, "\"" + std::string(key) + "\" is given twice", error);
    seen[index] = true;
    const std::string_view value = Trim(part.substr(eq + 1));
    if (!ReadPixels(value, *slot)) return Bad(text, "\"" + std::string(value) + "\" is not a pixel count", error);
  }
  return o;
}

}  // namespace

Rect SafeAreaOption::Apply(int screenWidth, int screenHeight) const {
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  float x0, y0, x1, y1;
  if (isRect) {
    x0 = rect.x, y0 = rect.y, x1 = rect.xMax(), y1 = rect.yMax();
  } else {
    // Here y counts up from the bottom edge: with top=80,bottom=40 on a screen 1920 high, y runs
    // from 40 to 1840, a height of 1800.
    x0 = left, y0 = bottom, x1 = w - right, y1 = h - top;
  }
  // std::clamp needs its low bound at or below the high one, so the screen size must not be
  // negative.
  x0 = std::clamp(x0, 0.f, w), x1 = std::clamp(x1, 0.f, w);
  y0 = std::clamp(y0, 0.f, h), y1 = std::clamp(y1, 0.f, h);
  // Insets wider than the screen leave an empty area at their meeting point, never a negative one.
  return {x0, y0, std::max(x1 - x0, 0.f), std::max(y1 - y0, 0.f)};
}

std::optional<SafeAreaOption> SafeAreaOption::Parse(std::string_view text, std::string* error) {
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty()) return Bad(text, "it is empty", error);
  const std::vector<std::string_view> parts = Split(trimmed, ',');
  // One '=' anywhere selects the inset form, so "top=80,40" is refused for its second part rather
  // than read as a rectangle.
  if (trimmed.find('=') != std::string_view::npos) return ParseInsets(text, parts, error);
  return ParseRect(text, parts, error);
}

}  // namespace engine
