/*
 * Animates a set of demo widgets. Update drives the slider, cooldown and spinner from the clock,
 * while clicks reach OnPress through the listener added in Start. Each reference is tested before
 * use, so any of them may be left unset.
 */
#include "engine/render/RenderShowcase.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {
const Color kPressColors[] = {
    {0.95f, 0.75f, 0.2f, 1.f}, {0.3f, 0.85f, 0.45f, 1.f}, {0.35f, 0.6f, 1.f, 1.f}, {0.95f, 0.4f, 0.4f, 1.f}};
}

void RenderShowcase::Bind(Binder<RenderShowcase>& b) {
  using enum FieldUnit;
  b.Field(BIND(slider));
  b.Field(BIND(button));
  b.Field(BIND(buttonLabel));
  b.Field(BIND(cooldown));
  b.Field(BIND(burst));
  b.Field(BIND(spinner));
  b.Field(BIND(sliderPeriod)).Unit(Seconds).Min(0);
  b.Field(BIND(cooldownSeconds)).Unit(Seconds).Min(0);
  b.Field(BIND(spinDegreesPerSecond)).Unit(DegreesPerSecond);
  b.Method(BIND(OnPress));
}

void RenderShowcase::Start() {
  if (button) button->onClick.AddListener([this] { OnPress(); });
}

void RenderShowcase::OnPress() {
  ++presses_;
  if (buttonLabel) {
    buttonLabel->SetText("Pressed " + std::to_string(presses_) + (presses_ == 1 ? " time" : " times"));
    // The remainder keeps the index within the four colours: a count of 1 takes entry 1, and a
    // count of 4 wraps to entry 0.
    buttonLabel->color = kPressColors[presses_ % 4];
  }
  if (burst) burst->Play();
}

void RenderShowcase::Update() {
  const float t = Time::time();
  if (slider && sliderPeriod > 0.f) {
    // With a period of 4 s, t = 5 gives phase 0.25 and swing 0.5, and t = 6 gives phase 0.5 and
    // the peak of 1. The test above keeps a zero period out of the division.
    const float phase = std::fmod(t, sliderPeriod) / sliderPeriod;  // 0..1
    const float swing = 1.f - std::abs(2.f * phase - 1.f);          // 0 → 1 → 0
    slider->SetNormalizedValue(swing);
  }
  if (cooldown && cooldownSeconds > 0.f) cooldown->SetFillAmount(std::fmod(t, cooldownSeconds) / cooldownSeconds);
  // Scaling by the frame's duration keeps the turning speed independent of the frame rate.
  if (spinner) spinner->transform().Rotate({0.f, spinDegreesPerSecond * Time::deltaTime(), 0.f});
}

}  // namespace engine
