#pragma once
// Image: a sprite (or a plain quad when it has none) filling its rectangle. A filled image shows
// only part of itself: fillAmount 0..1 of the rectangle, cut horizontally, vertically or as a
// clock hand sweeping around the centre (radial 360) from the fill origin.
#include "engine/core/TypeDecl.h"
#include "engine/input/Rect.h"
#include "engine/ui/EnumCodec.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteRef.h"

namespace engine {

enum class ImageType { Simple = 0, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
// Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right,
// 2 top, 3 left.
std::span<const detail::EnumName> ImageTypeNames();
std::span<const detail::EnumName> FillMethodNames();
ENGINE_UI_NAMED_ENUM_CODEC(ImageType, ImageTypeNames);
ENGINE_UI_NAMED_ENUM_CODEC(FillMethod, FillMethodNames);

class Image : public Graphic {
  RUMBLE_TYPE(Image, Graphic)

 public:
  SpriteRef sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;  // the renderer keeps the sprite's aspect inside the rectangle

  // Always within 0..1 (a scene value outside is clamped when read; NaN reads as 0).
  float fillAmount() const;
  void SetFillAmount(float amount);

  // For horizontal and vertical fills: the visible part of the rectangle in local space (the
  // whole rectangle for simple images and radial fills, which the renderer cuts itself).
  Rect visibleLocalRect() const;

 private:
  float fillAmount_ = 1.f;
};

}  // namespace engine
