/*
 * Static front for the current runtime's InputSystem: queries, event pushes, frame starts and
 * resets all forward to that one object. It is looked up through Ensure on every call, so a change
 * of current runtime leaves no stale pointer here.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
InputSystem& S() { return InputSystem::Ensure(); }
}  // namespace

// Only button 0 maps to the primary pointer, whether finger or mouse; other numbers read as false.
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pointerDown(); }
bool Input::GetMouseButton(int button) { return button == 0 && S().pointerHeld(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().pointerUp(); }
bool Input::IsSuspended(std::int64_t finger) { return S().suspended(finger); }
Vec2 Input::mousePosition() { return S().position(); }
int Input::touchCount() { return S().touchCount(); }
bool Input::GetKey(Key key) { return S().held(key); }
bool Input::GetKeyDown(Key key) { return S().down(key); }
bool Input::GetKeyUp(Key key) { return S().up(key); }

void Input::Push(const InputEvent& event) { S().Push(event); }
void Input::BeginFrame() { S().BeginFrame(); }
void Input::Reset() { S().Reset(); }

}  // namespace engine
