#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/FxTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/motion/FeedbackSound.h"
#include "engine/motion/MotionTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/sensing/SensingTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// Each module adds its Register...Types call here.
void RegisterEngineTypes(TypeRegistry& registry) {
  RegisterCoreTypes(registry);
  RegisterInputTypes(registry);
  RegisterUiTypes(registry);
  RegisterFxTypes(registry);
  RegisterAudioTypes(registry);
  RegisterPhysicsTypes(registry);
  RegisterSensingTypes(registry);
  RegisterAnimationTypes(registry);
  RegisterMotionTypes(registry);
  RegisterRenderTypes(registry);
  // Feedback sequences name their sounds; the audio device plays them. Neither module knows the other.
  FeedbackSound::SetDefaultPlayer(&AudioDevice::PlayNamed);
}

}  // namespace engine
