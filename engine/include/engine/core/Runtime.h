#pragma once
// Runtime: owns every object and runs the frame. One frame, in order:
//   1. systems' BeginFrame (input events)
//   2. Start of components enabled and active but not yet started
//   3. fixed steps of 0.02 s of game time: FixedUpdate, then systems' FixedStep (physics step with
//      its trigger and collision callbacks); at most kMaxFixedSteps a frame
//   4. Update
//   5. routines waiting for the next frame, seconds or a condition; delayed calls
//   6. systems' Animate (state machines, clip events, tweens)
//   7. LateUpdate
//   8. systems' Render
//   9. routines waiting for the end of the frame
//  10. queued destruction (OnDisable, OnDestroy), then a queued scene switch
//  11. systems' EndFrame
// Creating, destroying, activating and re-parenting objects from any hook is safe: new objects
// wake at once, destruction waits for step 10, and a pass only visits what existed when it began.
// A runtime also owns everything its modules keep (its systems, RuntimeState.h): the static calls
// of the modules (Input, Screen, Random, Localization, SettingsStore...) act on the current
// runtime's, so a runtime made beside or after another shares nothing with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameTimings.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

class GameObject;
class Component;
class RoutineScheduler;
class SceneManager;
class TypeRegistry;

namespace detail {
// Each kind of system gets a small number the first time any runtime asks for it, so that a
// runtime finds its system of a kind by index (input and random draws ask many times a frame).
std::size_t NewSystemSlot();
template <class S>
std::size_t SystemSlot() {
  static const std::size_t slot = NewSystemSlot();
  return slot;
}
}  // namespace detail

struct RuntimeOptions {
  std::string contentDir = RUMBLE_DEFAULT_CONTENT_DIR;
  bool headless = true;
};

class Runtime {
 public:
  static constexpr int kMaxFixedSteps = 8;

  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of this thread: the one running a frame or a load, else the newest still alive.
  static Runtime& Current();
  static Runtime* TryCurrent();
  // Makes a runtime the current one for a scope (a frame, a scene load), then restores the last.
  class Scope {
   public:
    explicit Scope(Runtime& runtime);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Runtime* saved_;
  };

  void Tick(float frameSeconds);
  void TickFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) Tick(frameSeconds);
  }

  // The last finished frame's timings (during a frame: the one before). Tests give their own
  // clock, in milliseconds; the steady clock measures otherwise.
  const FrameTimings& frameTimings() const { return timings_; }
  void SetTimingClock(std::function<double()> nowMs) { timingClock_ = std::move(nowMs); }

  const RuntimeOptions& options() const { return options_; }
  // Unique for the life of the process: a new runtime at a dead one's address gets a new serial.
  std::uint64_t serial() const { return serial_; }
  const std::string& contentDir() const { return options_.contentDir; }
  Clock& clock() { return clock_; }
  RoutineScheduler& routines() { return *routines_; }
  SceneManager& sceneManager() { return *scenes_; }

  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  Scene& templateScene() { return *templates_; }

  // The runtime's system of a kind, made on first use. Systems end with the runtime, newest
  // first, after every object is gone; one may still use an older system while it ends.
  template <class S>
  S& GetSystem();
  template <class S>
  S* FindSystem() const;

  // Objects in creation order (entries may be null until the end of the frame).
  const std::vector<GameObject*>& objects() const { return objects_; }
  std::size_t liveObjectCount() const;

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void SendApplicationPause(bool paused);

  // Destroys a whole scene's objects now (scene switches and teardown).
  void UnloadScene(Scene& scene);
  void DestroyImmediate(GameObject& object) { DestroyNow(object); }
  // Frees what was destroyed (the end of every frame does this).
  void CollectGarbage() { Compact(); }
  Scene& CreateScene(const std::string& name, int buildIndex);
  // Unloads a scene and forgets it (not the active, persistent or template scene).
  void DestroyScene(Scene& scene);
  void SetActiveScene(Scene& scene) { active_ = &scene; }

  // Object bookkeeping used by GameObject and Component.
  GameObject& NewObject(std::string name, Scene& scene);
  void RegisterComponent(Component& component);
  void QueueStart(Component& component);
  void QueueDestroy(GameObject& object, float delay);
  void QueueDestroy(Component& component);
  // A component became live (enabled on an object active in the hierarchy) or stopped being so.
  void WentLive(Component& component);
  void WentIdle(Component& component);
  // A scene or copy was built and its components prepared: the hook lists and the start queue
  // get room for every component there is, so that switching any of them on mid-play grows
  // nothing, and the systems finish what the components prepared.
  void Prepared();
  // The per-frame hook for systems that need to know about every frame's end.
  std::vector<Component*>& components() { return components_; }
  // How many components each per-frame walk visits: the live ones whose class uses the hook (or
  // has not been seen to leave it alone yet).
  struct HookedCounts {
    std::size_t fixedUpdate = 0, update = 0, lateUpdate = 0;
  };
  HookedCounts hookedCounts() const {
    return {fixedUpdaters_.items.size(), updaters_.items.size(), lateUpdaters_.items.size()};
  }

 private:
  void AddSystem(std::size_t slot, std::unique_ptr<System> system);
  void DestroySystems();
  void RunStarts();
  void RunFixedSteps();
  template <class F>
  void ForEachLive(F&& hook);
  // The live components that may use one per-frame hook, in creation order: a component joins
  // when it goes live and leaves when it stops being live or its class is seen to leave the hook
  // alone, so a walk costs what is active, not what exists.
  struct HookList {
    std::uint8_t bit = 0;  // the component's idle and listed bit of this hook
    std::vector<Component*> items;
    bool walking = false;
    std::size_t cursor = 0;  // the slot being visited while walking
  };
  template <class F>
  void ForEachUsing(HookList& list, F&& hook);
  void Join(HookList& list, Component& component);
  void Leave(HookList& list, Component& component);
  static bool CreatedBefore(const Component* a, const Component* b);
  template <class F>
  void ForEachSystem(F&& step);
  void ProcessDestroyQueue();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void ForgetStart(Component& component);
  void Compact();
  double NowMs() const;

  RuntimeOptions options_;
  std::uint64_t serial_;
  Clock clock_;
  float fixedAccumulator_ = 0.f;
  FrameTimings timings_;
  double physicsMs_ = 0.0;  // of the frame being run
  std::function<double()> timingClock_;
  bool quitRequested_ = false;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<Scene>> sceneStore_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  Scene* templates_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> ownedObjects_;  // same slots as objects_
  std::vector<GameObject*> objects_;
  std::vector<Component*> components_;
  HookList fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<Component*> startQueue_;
  struct PendingDestroy {
    Object* target;
    std::shared_ptr<detail::Lifetime> token;
    float time;
    bool isComponent;
  };
  std::vector<PendingDestroy> destroyQueue_;
  bool holes_ = false;
  std::vector<std::unique_ptr<Component>> graveyard_;
  std::vector<std::unique_ptr<System>> systems_;  // in the order they were made
  std::vector<System*> bySlot_;                   // indexed by detail::SystemSlot<S>()
};

template <class S>
S& Runtime::GetSystem() {
  if (S* s = FindSystem<S>()) return *s;
  auto owned = std::make_unique<S>();
  S& ref = *owned;
  AddSystem(detail::SystemSlot<S>(), std::move(owned));
  return ref;
}

template <class S>
S* Runtime::FindSystem() const {
  const std::size_t slot = detail::SystemSlot<S>();
  return slot < bySlot_.size() ? static_cast<S*>(bySlot_[slot]) : nullptr;
}

// The application: quitting and focus.
class Application {
 public:
  static void Quit();
  static bool isFocused();
};

}  // namespace engine
