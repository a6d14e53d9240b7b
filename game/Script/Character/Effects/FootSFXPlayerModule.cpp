/*
 * Routes both footfall methods into one shared routine that gives the foot's audio source a random
 * clip and pitch, then plays it.
 */
#include "Script/Character/Effects/FootSFXPlayerModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Module {

void FootSFXPlayerModule::Bind(engine::Binder<FootSFXPlayerModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltMinPitch)).Unit(Multiplier).Min(0);
  b.Field(BIND(fltMaxPitch)).Unit(Multiplier).Min(0);
  b.Field(BIND(arrClipFootSteps));
  b.Field(BIND(audioLeftFoot));
  b.Field(BIND(audioRightFoot));
  b.Method(BIND(OnLeftFoot));
  b.Method(BIND(OnRightFoot));
}

void FootSFXPlayerModule::OnLeftFoot() { PlayStep(audioLeftFoot.get()); }
void FootSFXPlayerModule::OnRightFoot() { PlayStep(audioRightFoot.get()); }

void FootSFXPlayerModule::PlayStep(engine::AudioSource* source) {
  // A foot without clips walks silently.
  if (!source || arrClipFootSteps.empty()) return;
  // The list's size is passed as the upper bound, so the pick relies on the integer Range leaving
  // that bound out.
  source->clip =
      arrClipFootSteps[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arrClipFootSteps.size())))];
  // Drawn anew for each step; with both limits at their default of 1, the pitch stays at 1.
  source->pitch = engine::Random::Range(fltMinPitch, fltMaxPitch);
  source->Play();
}

}  // namespace Vesk::Module
