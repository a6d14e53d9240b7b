#pragma once
// InputSystem: the input's place in the frame. At the start of each frame it applies the events
// the backend queued (Input::BeginFrame), before any component's Start or Update reads them.
//
// The runtime creates a system on first use, so whatever reads input makes sure it exists:
// RegisterInputTypes (and so RegisterEngineTypes) creates it on the current runtime, the UI's
// systems create it before themselves, and a component that reads Input may call Ensure() in its
// OnEnable. When the runtime ends, the input state goes with it (Input::Reset), so the next
// runtime starts with no key or finger held.
#include "engine/core/System.h"

namespace engine {

class InputSystem final : public System {
 public:
  ~InputSystem() override;
  void BeginFrame() override;

  // The system of the current runtime, created if missing.
  static InputSystem& Ensure();
};

}  // namespace engine
