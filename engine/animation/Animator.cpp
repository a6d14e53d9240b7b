/*
 * Plays a controller's state machine on one object. The parameter calls, Play and Advance go
 * through Ready, which rebuilds the per-animator data when the controller differs from the one it
 * was built for. Each frame Advance enters a pending default state, tries the transitions, moves
 * the clock, fires clip events, runs the state's behaviours and poses the bound transforms. Events
 * and hooks may call back into the animator, so generation_ rises with each state entry and
 * rebuild, and a running loop stops once it differs from the copy it took.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "animation/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
// GetCurrentStateName returns a reference, so its answer for a missing controller must outlive the
// call.
const std::string kNoState;

// The article is part of the text because Param puts it into a sentence, as in "'Speed' is a
// float, not a bool".
const char* KindName(ParameterKind k) {
  switch (k) {
    case ParameterKind::Trigger:
      return "a trigger";
    case ParameterKind::Bool:
      return "a bool";
    case ParameterKind::Int:
      return "an int";
    case ParameterKind::Float:
      return "a float";
  }
  return "a parameter";
}
}  // namespace

void Animator::Bind(Binder<Animator>& b) {
  using enum FieldUnit;
  b.Field(BIND(controller));
  b.Field(BIND(speed)).Unit(Multiplier).Min(0);
  b.Method(BIND(SetTrigger));
  b.Method(BIND(ResetTrigger));
  b.Method(BIND(Play));
}

// Both markers are cleared, so even the same controller gets new behaviours and binding lists. It
// also keeps a new controller that happens to sit at the old one's address from passing for the
// old one.
void Animator::SetController(ControllerHandle c) {
  controller = std::move(c);
  builtFor_ = madeFor_ = nullptr;
  Ready();
}

// Must run before params_, behaviours_ or state_ are used, since Rebuild sizes and sets them for
// the current controller. When nothing has changed it costs one pointer comparison.
bool Animator::Ready() {
  if (!controller) return false;
  if (builtFor_ != controller.get()) Rebuild();
  return true;
}

void Animator::Rebuild() {
  const AnimatorController& c = *controller;
  builtFor_ = &c;
  // params_ runs parallel to the controller's parameters, so an index from FindParameter fits
  // both.
  params_.assign(c.parameters.size(), {});
  for (std::size_t i = 0; i < c.parameters.size(); ++i)
    params_[i] = {c.parameters[i].defaultBool, c.parameters[i].defaultInt, c.parameters[i].defaultFloat};
  // Starting over with the controller it was made for (switched off and on again), the animator
  // keeps its behaviours and binding lists: an enemy taken from a pool allocates nothing.
  const bool again = madeFor_ == &c;
  madeFor_ = &c;
  if (!again) behaviours_.clear();
  behaviours_.resize(c.states.size());
  for (std::size_t s = 0; s < c.states.size(); ++s)
    for (std::size_t b = 0; b < c.states[s].behaviours.size(); ++b) {
      const BehaviourSpec& spec = c.states[s].behaviours[b];
      // On a rebuild for the same controller the behaviours exist already, and only their
      // registered fields are set back to the prototype's values below. A member that is not
      // registered keeps what it held before.
      if (!again) behaviours_[s].push_back(spec.type->create());
      // Each animator gets its own copy of the designer fields from the file.
      if (const TypeInfo* info = TypeRegistry::Get().Find(spec.type->type)) {
        const void* from = spec.type->asRecord(*spec.prototype);
        void* to = spec.type->asRecord(*behaviours_[s][b]);
        info->ForEachField([&](const FieldInfo& f) { f.copy(from, to); });
      }
    }
  if (again) {
    for (auto& [clip, list] : bindings_) list.clear();  // resolved again when the clip plays
  } else {
    bindings_.clear();
    // Every state's clip gets its binding list now; the paths are resolved when it first plays
    // (objects may still be added below), into the room kept here, so that a skill's first swing
    // mid-fight allocates nothing.
    for (const AnimatorState& st : c.states)
      if (st.clip) bindings_[st.clip.get()].reserve(st.clip->tracks.size());
  }
  // The default state is only marked as pending here. Rebuild can run from a mere getter or from
  // Prepare, and the enter hooks wait for the next Advance.
  state_ = c.defaultState;
  seconds_ = 0.f;
  fresh_ = true;
  enterPending_ = true;
  ++generation_;
}

// Logs once per key and animator, as insert reports whether the key was new. A parameter's key is
// its bare name, so after one warning about it other mistakes with that name stay silent. The
// prefixes "state:", "event:" and "path:" keep the other kinds apart from it.
void Animator::Warn(std::string_view name, const std::string& message) {
  if (warned_.insert(std::string(name)).second) Log::Warning("Animator on '" + gameObject().name() + "': " + message);
}

// Turns a name into an index into params_, or -1 after a warning when there is no controller, no
// such parameter or one of another kind. On -1 the setters do nothing and the getters return false
// or 0.
int Animator::Param(std::string_view name, ParameterKind kind, const char* what) {
  if (!Ready()) {
    Warn(name, std::string(what) + " '" + std::string(name) + "' but no controller is set");
    return -1;
  }
  const int i = controller->FindParameter(name);
  if (i < 0) {
    Warn(name, "no parameter '" + std::string(name) + "' in " + controller->name);
    return -1;
  }
  const ParameterKind have = controller->parameters[static_cast<std::size_t>(i)].kind;
  if (have != kind) {
    Warn(name, "'" + std::string(name) + "' is " + KindName(have) + ", not " + KindName(kind));
    return -1;
  }
  return i;
}

// The trigger stays set until a transition that tests it is taken, ResetTrigger clears it or the
// animator is rebuilt.
void Animator::SetTrigger(const std::string& name) {
  if (int i = Param(name, ParameterKind::Trigger, "SetTrigger"); i >= 0) params_[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(const std::string& name) {
  if (int i = Param(name, ParameterKind::Trigger, "ResetTrigger"); i >= 0)
    params_[static_cast<std::size_t>(i)].b = false;
}
void Animator::SetBool(const std::string& name, bool value) {
  if (int i = Param(name, ParameterKind::Bool, "SetBool"); i >= 0) params_[static_cast<std::size_t>(i)].b = value;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (int i = Param(name, ParameterKind::Int, "SetInteger"); i >= 0) params_[static_cast<std::size_t>(i)].i = value;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (int i = Param(name, ParameterKind::Float, "SetFloat"); i >= 0) params_[static_cast<std::size_t>(i)].f = value;
}
bool Animator::GetBool(const std::string& name) {
  const int i = Param(name, ParameterKind::Bool, "GetBool");
  return i >= 0 && params_[static_cast<std::size_t>(i)].b;
}
int Animator::GetInteger(const std::string& name) {
  const int i = Param(name, ParameterKind::Int, "GetInteger");
  return i >= 0 ? params_[static_cast<std::size_t>(i)].i : 0;
}
float Animator::GetFloat(const std::string& name) {
  const int i = Param(name, ParameterKind::Float, "GetFloat");
  return i >= 0 ? params_[static_cast<std::size_t>(i)].f : 0.f;
}
// Unlike the getters this neither builds the animator nor warns, so it suits a test for an
// optional parameter.
bool Animator::HasParameter(std::string_view name) const { return controller && controller->FindParameter(name) >= 0; }

const std::string& Animator::GetCurrentStateName() const {
  if (!controller) return kNoState;
  // Before the first frame the animator stands in the default state.
  const int s = builtFor_ == controller.get() ? state_ : controller->defaultState;
  return controller->states[static_cast<std::size_t>(s)].name;
}

bool Animator::IsInState(std::string_view name) const { return controller && GetCurrentStateName() == name; }

// The clock is not wrapped at the clip's end, so the result passes 1: 3 seconds into a state of
// length 2 gives 1.5. Until the animator is built for its controller the answer is 0.
float Animator::GetNormalizedTime() const {
  if (!controller || builtFor_ != controller.get()) return 0.f;
  return seconds_ / State().length();
}

// Returns a snapshot by value. The hook loops take it once, so each behaviour in the list sees the
// same time even if an earlier one changes something.
StateInfo Animator::GetCurrentStateInfo() const {
  StateInfo info;
  if (!controller) return info;
  const int s = builtFor_ == controller.get() ? state_ : controller->defaultState;
  const AnimatorState& st = controller->states[static_cast<std::size_t>(s)];
  info.name = st.name;
  info.normalizedTime = GetNormalizedTime();
  info.length = st.length();
  info.speed = st.speed;
  info.loop = st.loop;
  return info;
}

// Switches at once, without looking at transitions or conditions. Naming the current state leaves
// it and enters it again from time 0.
void Animator::Play(const std::string& stateName) {
  if (!Ready()) {
    Warn("state:" + stateName, "Play '" + stateName + "' but no controller is set");
    return;
  }
  const int s = controller->FindState(stateName);
  if (s < 0) {
    Warn("state:" + stateName, "no state '" + stateName + "' in " + controller->name);
    return;
  }
  if (enterPending_)
    enterPending_ = false;  // the default state is left before it was entered
  else
    Leave();
  Enter(s);
}

// Tells the current state's behaviours that it ends; state_ must still be the old state, so this
// runs before Enter.
void Animator::Leave() {
  auto& list = behaviours_[static_cast<std::size_t>(state_)];
  if (list.empty()) return;
  const StateInfo info = GetCurrentStateInfo();
  const unsigned gen = generation_;
  for (auto& b : list) {
    b->OnStateExit(*this, info);
    // The hook entered another state or caused a rebuild, which may have replaced the list, so it
    // is not touched again.
    if (gen != generation_) return;
  }
}

// State and clock are set before the hooks run, so that the info they get describes the new state
// at time 0. Raising generation_ stops any loop further up the call stack that was still working
// on the old state.
void Animator::Enter(int state) {
  state_ = state;
  seconds_ = 0.f;
  fresh_ = true;
  const unsigned gen = ++generation_;
  auto& list = behaviours_[static_cast<std::size_t>(state_)];
  if (list.empty()) return;
  const StateInfo info = GetCurrentStateInfo();
  for (auto& b : list) {
    b->OnStateEnter(*this, info);
    if (gen != generation_) return;  // a hook moved the animator on
  }
}

// True when the exit time, if there is one, has been reached and all conditions hold. It changes
// nothing; TryTransitions clears the triggers.
bool Animator::Holds(const AnimatorTransition& t) const {
  // Otherwise an any-state transition whose conditions stay true would restart its own target on
  // every frame.
  if (t.from == AnimatorTransition::kAnyState && !t.toSelf && t.to == state_) return false;
  // Compared with the unwrapped time, so in a looping state an exit time of 0.75 still holds at
  // 1.2, and 2.5 means halfway through the third run.
  if (t.hasExitTime && GetNormalizedTime() < t.exitTime) return false;
  for (const TransitionCondition& c : t.conditions) {
    const ParamValue& p = params_[static_cast<std::size_t>(c.parameter)];
    const bool isInt = controller->parameters[static_cast<std::size_t>(c.parameter)].kind == ParameterKind::Int;
    // Greater and Less serve ints and floats alike, so an int is widened here. The equality cases
    // below compare as ints, turning the float threshold back.
    const float v = isInt ? static_cast<float>(p.i) : p.f;
    bool ok = false;
    switch (c.op) {
      case ConditionOp::If:
        ok = p.b;
        break;
      case ConditionOp::IfNot:
        ok = !p.b;
        break;
      case ConditionOp::Equals:
        ok = p.i == static_cast<int>(c.threshold);
        break;
      case ConditionOp::NotEqual:
        ok = p.i != static_cast<int>(c.threshold);
        break;
      case ConditionOp::Greater:
        ok = v > c.threshold;
        break;
      case ConditionOp::Less:
        ok = v < c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// Takes at most one transition. Any-state transitions come before the state's own, and within a
// list the first that holds wins.
bool Animator::TryTransitions() {
  const AnimatorController& c = *controller;
  auto tryList = [&](const std::vector<int>& list) {
    for (int index : list) {
      const AnimatorTransition& t = c.transitions[static_cast<std::size_t>(index)];
      if (!Holds(t)) continue;
      // The transition consumes the triggers it tested.
      for (const TransitionCondition& cond : t.conditions)
        if (c.parameters[static_cast<std::size_t>(cond.parameter)].kind == ParameterKind::Trigger)
          params_[static_cast<std::size_t>(cond.parameter)].b = false;
      // The triggers are cleared before this point, so one that an exit or enter hook sets again
      // survives for a later frame.
      Leave();
      Enter(t.to);
      return true;
    }
    return false;
  };
  return tryList(c.anyStateTransitions) || tryList(State().transitions);
}

void Animator::Advance(float seconds) {
  if (!Ready()) return;
  if (enterPending_) {
    // Cleared before the hooks run, so that a Play from inside one leaves this state in the normal
    // way.
    enterPending_ = false;
    Enter(state_);
  }
  TryTransitions();
  // Computed after the transitions, so a state entered in this frame moves at its own speed. With
  // 0.02 seconds, an animator speed of 2 and a state speed of 0.5 the clock moves by 0.02.
  const float step = seconds * speed * State().speed;
  const unsigned gen = generation_;
  if (step > 0.f) {
    const float from = seconds_;
    seconds_ += step;
    FireEvents(from, seconds_);
    // An event handler changed the state, the controller or the enabled flag, so neither
    // behaviours nor pose of the old state may follow.
    if (gen != generation_ || !isActiveAndEnabled() || builtFor_ != controller.get()) return;
    // Cleared only after a forward step, so events at time 0 still fire when the first frames
    // after entering have a step of 0.
    fresh_ = false;
  } else if (step < 0.f) {
    seconds_ = std::max(0.f, seconds_ + step);  // played backwards: no events
  }
  if (auto& list = behaviours_[static_cast<std::size_t>(state_)]; !list.empty()) {
    const StateInfo info = GetCurrentStateInfo();
    for (auto& b : list) {
      b->OnStateUpdate(*this, info);
      if (gen != generation_) return;
    }
  }
  ApplyPose();
}

// Fires the events after from and up to to, both in unwrapped state time. Excluding from keeps an
// event that fell exactly on the last frame's end from firing twice; only a fresh state includes
// it, for events at 0.
void Animator::FireEvents(float from, float to) {
  const AnimationClip* clip = State().clip.get();
  if (!clip || clip->events.empty()) return;
  const float length = clip->length;
  int first = 0, last = 0;
  if (State().loop) {
    // With length 1, a step from 0.9 to 1.1 covers loops 0 and 1, and an event at 0.05 fires as
    // 1.05. A state that does not loop stays at loop 0, so each event comes once.
    first = static_cast<int>(std::floor(from / length));
    last = static_cast<int>(std::floor(to / length));
  }
  // A frame that spans many loops fires each event for the last few loops only.
  const bool capped = last - first >= kMaxEventLoopsPerFrame;
  if (capped) {
    // This leaves one loop more than the cap, because the last one may be only partly played.
    // fireCounts_ then holds each event to the cap: with a cap of 3 and last at 10, loops 7 to 10
    // are walked, and an early event fires in 7, 8 and 9 but not in 10.
    first = last - kMaxEventLoopsPerFrame;
    fireCounts_.assign(clip->events.size(), 0);
  }
  const unsigned gen = generation_;
  const bool fresh = fresh_;
  for (int loop = first; loop <= last; ++loop)
    for (std::size_t i = 0; i < clip->events.size(); ++i) {
      const ClipEvent& e = clip->events[i];
      const float at = static_cast<float>(loop) * length + e.time;
      if (at > to) break;  // events are in time order
      if (at < from || (at == from && !fresh)) continue;
      if (capped && fireCounts_[i]++ >= kMaxEventLoopsPerFrame) continue;
      if (!gameObject().SendMessage(e.method, e.arg))
        Warn("event:" + e.method,
             "no component of '" + gameObject().name() + "' takes the clip event '" + e.method + "'");
      // An event may switch the state, disable the animator or change its controller.
      if (gen != generation_ || !isActiveAndEnabled() || builtFor_ != controller.get()) return;
    }
}

// Returns one transform per track, in track order. A list whose size differs from the track count
// has not been resolved since the last rebuild. A path that is not found keeps its place as an
// empty entry, so the indexes still match and the lookup is not repeated each frame.
std::vector<Ref<Transform>>& Animator::Bindings(const AnimationClip& clip) {
  auto [it, added] = bindings_.try_emplace(&clip);
  if (it->second.size() != clip.tracks.size()) {
    it->second.clear();
    for (const ClipTrack& track : clip.tracks) {
      Transform* t = track.path.empty() ? &transform() : transform().Find(track.path);
      if (!t)
        Warn("path:" + track.path,
             "clip '" + clip.name + "' keys '" + track.path + "', which is not below this object");
      it->second.emplace_back(t);
    }
  }
  return it->second;
}

void Animator::ApplyPose() {
  const AnimatorState& st = State();
  const AnimationClip* clip = st.clip.get();
  if (!clip || clip->tracks.empty()) return;
  // With a clip of 2 seconds and the clock at 5, a looping state shows second 1, any other holds
  // the last pose.
  const float at = st.loop ? std::fmod(seconds_, clip->length) : std::min(seconds_, clip->length);
  auto& bound = Bindings(*clip);
  for (std::size_t i = 0; i < clip->tracks.size(); ++i)
    if (Transform* t = bound[i].get()) AnimationClip::Sample(clip->tracks[i], at, *t);
}

// The states' behaviours and binding lists are made with the scene, not at the first frame an
// enemy that starts switched off is drawn.
void Animator::Prepare() { Ready(); }

void Animator::OnEnable() {
  // Only a second or later enable starts over. What was set before the first one is kept, while
  // parameters set during a disabled spell return to their defaults. madeFor_ stays, so Rebuild
  // can reuse the behaviours.
  if (wasDisabled_) {
    builtFor_ = nullptr;  // start over from the default state
    wasDisabled_ = false;
  }
  AnimatorSystem::Get().Join(*this);
}

void Animator::OnDisable() {
  wasDisabled_ = true;
  AnimatorSystem::Get().Leave(*this);
}

}  // namespace engine
