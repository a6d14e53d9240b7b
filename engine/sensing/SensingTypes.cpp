#include "engine/sensing/SensingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/sensing/CharacterWalker.h"
#include "engine/sensing/DetectionSensor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sensing/KeyboardInput.h"

namespace engine {

void RegisterSensingTypes(TypeRegistry& registry) {
  registry.Component<DetectionSensor>("DetectionSensor")
      .Field("radius", &DetectionSensor::radius)
      .Field("layerMask", &DetectionSensor::layerMask)
      .Field("tagFilter", &DetectionSensor::tagFilter)
      .Field("ignoreInactive", &DetectionSensor::ignoreInactive)
      .Field("detectTriggers", &DetectionSensor::detectTriggers)
      .Method("Refresh", &DetectionSensor::Refresh);
  registry.Component<WalkerInput>("WalkerInput");
  registry.Component<KeyboardInput, WalkerInput>("KeyboardInput");
  registry.Component<CharacterWalker>("CharacterWalker")
      .Field("movementSpeed", &CharacterWalker::movementSpeed)
      .Field("jumpSpeed", &CharacterWalker::jumpSpeed)
      .Field("groundCheckDistance", &CharacterWalker::groundCheckDistance)
      .Field("groundLayers", &CharacterWalker::groundLayers)
      .Field("mobileInput", &CharacterWalker::mobileInput)
      .Field("keyboardInput", &CharacterWalker::keyboardInput)
      .Field("cameraTransform", &CharacterWalker::cameraTransform)
      .Field("mover", &CharacterWalker::mover);
}

}  // namespace engine
