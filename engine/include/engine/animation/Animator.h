#pragma once
// Animator: plays an AnimatorController on its object. Parameters are set by name; each animated
// frame (after Update and the routines) it takes at most one transition, advances the current
// state's clip, fires the clip's events and writes the keyed poses of the parts below it.
//
// - Triggers stay set until a transition that tests them is taken, which consumes them.
// - A transition is tested before the frame's time is added, so a trigger set in Update switches
//   the state in the same frame and the new state's clip starts playing in it.
// - Normalized time is seconds played / clip length. It keeps growing past 1, for looping and
//   non-looping states alike (2.5 is half-way through the third loop); a non-looping clip holds
//   its last pose.
// - Clip events call the method by name on every component of this object that has it. An event
//   fires once per loop at its time, also when a long frame jumps past it; a frame that jumps
//   several loops fires it once per loop crossed, at most kMaxEventLoopsPerFrame times (the
//   loops nearest the frame's end).
// - An unknown parameter or state name logs one warning per name and changes nothing.
// - Re-enabling an Animator that was disabled starts it over from the default state with the
//   default parameter values.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class Transform;

class Animator : public Component {
  RUMBLE_TYPE(Animator, Component)

 public:
  static constexpr int kMaxEventLoopsPerFrame = 4;

  ControllerHandle controller;
  float speed = 1.f;  // multiplies every state's speed; 0 freezes the animation

  void SetController(ControllerHandle c);

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  bool GetBool(const std::string& name);
  int GetInteger(const std::string& name);
  float GetFloat(const std::string& name);
  bool HasParameter(std::string_view name) const;

  // Layer 0, the only layer.
  const std::string& GetCurrentStateName() const;
  bool IsInState(std::string_view name) const;
  float GetNormalizedTime() const;
  StateInfo GetCurrentStateInfo() const;
  // Switches to the state at once, from its start (unknown names warn once and change nothing).
  void Play(const std::string& stateName);

  // One animated frame of `seconds` (scaled game time); the AnimatorSystem calls it.
  void Advance(float seconds);

  void Prepare() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ParamValue {
    bool b = false;
    int i = 0;
    float f = 0.f;
  };
  bool Ready();
  void Rebuild();
  int Param(std::string_view name, ParameterKind kind, const char* what);
  void Warn(std::string_view name, const std::string& message);
  bool Holds(const AnimatorTransition& t) const;
  bool TryTransitions();
  void Enter(int state);
  void Leave();
  void FireEvents(float from, float to);
  void ApplyPose();
  std::vector<Ref<Transform>>& Bindings(const AnimationClip& clip);
  const AnimatorState& State() const { return controller->states[static_cast<std::size_t>(state_)]; }

  const AnimatorController* builtFor_ = nullptr;
  const AnimatorController* madeFor_ = nullptr;  // whose behaviours and binding lists are made
  std::vector<ParamValue> params_;
  std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;  // per state
  std::unordered_map<const AnimationClip*, std::vector<Ref<Transform>>> bindings_;
  std::unordered_set<std::string> warned_;
  int state_ = 0;
  float seconds_ = 0.f;        // played in the current state
  bool enterPending_ = false;  // the default state's enter hooks run on the first animated frame
  bool fresh_ = true;          // nothing played yet in this state: events at 0 are due
  unsigned generation_ = 0;    // bumps on every state change, so events stop after one
  bool wasDisabled_ = false;
  std::vector<int> fireCounts_;  // per event, while one frame spans many loops
};

}  // namespace engine
