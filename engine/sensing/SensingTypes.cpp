/*
 * Adds the sensor, keyboard input and walker components to the type registry it is given, in one
 * call.
 */
#include "engine/sensing/SensingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/sensing/CharacterWalker.h"
#include "engine/sensing/DetectionSensor.h"
#include "engine/sensing/KeyboardInput.h"

namespace engine {

void RegisterSensingTypes(TypeRegistry& registry) {
  registry.Register<DetectionSensor>();
  registry.Register<KeyboardInput>();
  registry.Register<CharacterWalker>();
}

}  // namespace engine
