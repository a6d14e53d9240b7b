#pragma once
// TouchTargetPadder: makes every control under its object answer a finger over at least
// fltMinSize canvas units a side, whatever it draws: a control smaller than that (a slider's thin
// track, a small icon button) gets an invisible pad centred on it that catches the touches for it.
// The default, 132 units, is 44 CSS pixels on a 360-pixel-wide phone held upright, the smallest
// target a finger hits reliably. Controls are padded once, when the object starts.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

class TouchTargetPadder : public engine::Component {
  RUMBLE_TYPE(TouchTargetPadder, engine::Component)

 public:
  float fltMinSize = 132.f;  // canvas units

  void Start() override;
  // Pads one control now; returns the pad, or null when the control is big enough.
  engine::RectTransform* Pad(engine::RectTransform& control) const;
};
