#include "engine/input/InputSystem.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace engine {

InputSystem::~InputSystem() { Input::Reset(); }

void InputSystem::BeginFrame() { Input::BeginFrame(); }

InputSystem& InputSystem::Ensure() { return Runtime::Current().GetSystem<InputSystem>(); }

}  // namespace engine
