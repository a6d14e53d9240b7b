/*
 * Adds the pooling, contact-effect and small event or switching components to the engine's type
 * registry in one call, so a single function covers this whole group of modules.
 */
#include "GameTypes.h"
#include "Script/Module/DelayedEventModule.h"
#include "Script/Module/FloorFitModule.h"
#include "Script/Module/MultipleEnablerModule.h"
#include "Script/Module/PlayAudioOnTriggerModule.h"
#include "Script/Module/PlayParticleOnTriggerModule.h"
#include "Script/Module/PoolerContainer.h"
#include "Script/Module/PoolerObject.h"
#include "Script/Module/RandomActivateObject.h"
#include "Script/Module/TriggerEventModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

void RegisterPoolAndEffectTypes(engine::TypeRegistry& registry) {
  // PoolerObject is the bare-declared type in this group: it has no fields to bind, because
  // PoolerContainer supplies its one link through Init.
  registry.Register<Module::PoolerObject>();
  registry.Register<Module::PoolerContainer>();
  registry.Register<Module::PlayAudioOnTriggerModule>();
  registry.Register<Gameplay::PlayParticleOnTriggerModule>();
  registry.Register<Module::MultipleEnablerModule>();
  registry.Register<Module::RandomActivateObject>();
  registry.Register<Module::DelayedEventModule>();
  registry.Register<Module::TriggerEventModule>();
  registry.Register<Module::FloorFitModule>();
}

}  // namespace Vesk
