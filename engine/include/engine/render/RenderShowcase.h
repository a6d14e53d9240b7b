#pragma once
// RenderShowcase: the little driver of the Showcase scene (content/scenes/Showcase.json), a tour
// of what the renderer draws:
//   - a floor and walls, lit primitives and two generated characters (fighter, dummy), each
//     casting a blob shadow, under one directional light with hemisphere ambient;
//   - a looping burst of additive particles;
//   - a UI panel with a label in each of the five languages (their accents visible), a rich-text
//     label, sprite icons and rank badges, a radial cool-down fill;
//   - a slider whose value this component swings back and forth, and a button that counts its
//     presses in its label and changes colour with each one.
// Run it with: rumble --scene Showcase (or --frames N --screenshot FILE).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class Button;
class Image;
class Label;
class ParticleSystem;
class Slider;

class RenderShowcase : public Component {
  RUMBLE_TYPE(RenderShowcase, Component)

 public:
  Ref<Slider> slider;
  Ref<Button> button;
  Ref<Label> buttonLabel;
  Ref<Image> cooldown;          // a radial fill that runs like a skill cool-down
  Ref<ParticleSystem> burst;    // played again on every press
  Ref<GameObject> spinner;      // turned about the up axis
  float sliderPeriod = 4.f;     // seconds for the slider to go there and back
  float cooldownSeconds = 3.f;  // seconds for one turn of the radial fill
  float spinDegreesPerSecond = 45.f;

  int presses() const { return presses_; }
  void OnPress();

  void Start() override;
  void Update() override;

 private:
  int presses_ = 0;
};

}  // namespace engine
