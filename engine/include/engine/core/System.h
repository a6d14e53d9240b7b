#pragma once
// System: an engine module's part in the frame (physics, animation, input, drawing). The runtime
// creates one of each kind on first use and calls it at its place in the frame.
namespace engine {

class Scene;

class System {
 public:
  virtual ~System() = default;
  virtual void BeginFrame() {}      // input events
  virtual void FixedStep(float) {}  // after FixedUpdate of the components
  virtual void Animate(float) {}    // animation state machines, clip events, tweens
  virtual void Render() {}          // after LateUpdate
  virtual void EndFrame() {}        // after destruction and scene switch
  virtual void OnSceneUnloading(Scene&) {}
  virtual void Prepared() {}  // a scene or copy has been built and its components prepared
};

}  // namespace engine
