#include "engine/input/InputTypes.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace engine {

void RegisterInputTypes(TypeRegistry&) {
  // Registration happens once a runtime exists; that runtime gets its input system here.
  if (Runtime::TryCurrent()) InputSystem::Ensure();
}

}  // namespace engine
