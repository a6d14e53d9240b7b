#pragma once
// FrameTimings: where one whole frame's time went, in milliseconds of real time. The F3 panel
// shows them; benchmarks read them too.
namespace engine {

struct FrameTimings {
  double physicsMs = 0.0;  // the systems' fixed steps (the physics world and its callbacks), all steps
  double renderMs = 0.0;   // the systems' Render: meshes, particles and the UI
  double logicMs = 0.0;    // everything else: input, hooks, routines, animation, destruction, scene switches
};

}  // namespace engine
