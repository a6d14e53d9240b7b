#pragma once
// AnimatorController: the state machine asset shared by every Animator that names it, loaded from
// content/animators/NAME.json once per runtime.
//
//   {"parameters": [{"name": "Attack", "type": "trigger"},
//                   {"name": "Coolingdown", "type": "bool", "default": false},
//                   {"name": "Attack Type", "type": "int", "default": 0},
//                   {"name": "Speed", "type": "float", "default": 1}],
//    "defaultState": "Idle",                                     (default: the first state)
//    "states": [{"name": "Idle", "clip": "Idle", "loop": true, "speed": 1,
//                "behaviours": ["AttackTypeRandomizerModule"]}],
//    "transitions": [{"from": "Idle", "to": "Punch",             ("from": "Any State" for any state)
//                     "conditions": [{"param": "Attack"},       (trigger: set)
//                                    {"param": "Coolingdown", "value": false},   (bool ==)
//                                    {"param": "Attack Type", "op": "==", "value": 1}], (int ==, !=, >, <; float >, <)
//                     "exitTime": 0.9,                           (normalized; absent: no exit time)
//                     "duration": 0,                             (seconds; states snap, no blending)
//                     "toSelf": false}],                         (any-state: may re-enter the current state)
//    "clips": {"Idle": CLIP}}                                    (see AnimationClip.h)
//
// A state's clip is looked up in the file's "clips", then in content/animators/clips/NAME.json.
// A state without a clip is an empty one-second motion. Clip event methods must be registered on
// some component type; behaviour names must be registered. Errors throw LoadError naming the file
// and the state, transition, clip or event.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/FieldCodec.h"

namespace engine {

enum class ParameterKind { Trigger, Bool, Int, Float };

struct AnimatorParameter {
  std::string name;
  ParameterKind kind = ParameterKind::Trigger;
  bool defaultBool = false;
  int defaultInt = 0;
  float defaultFloat = 0.f;
};

enum class ConditionOp { If, IfNot, Equals, NotEqual, Greater, Less };

struct TransitionCondition {
  int parameter = 0;  // index into parameters
  ConditionOp op = ConditionOp::If;
  float threshold = 0.f;  // int and float comparisons (ints stored exactly)
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // state index
  int to = 0;
  std::vector<TransitionCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.f;  // normalized time of the source state
  float duration = 0.f;  // seconds; read for completeness, states always snap
  bool toSelf = false;
};

struct BehaviourSpec {
  const StateBehaviourType* type = nullptr;
  // Holds the designer fields from the file; each Animator gets a copy.
  std::shared_ptr<StateBehaviour> prototype;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // null: an empty one-second motion
  bool loop = false;
  float speed = 1.f;
  std::vector<BehaviourSpec> behaviours;
  std::vector<int> transitions;  // indices into the controller's transitions, in file order
  float length() const { return clip ? clip->length : 1.f; }
};

class AnimatorController {
 public:
  std::string name;
  std::string file;  // where it came from (for messages)
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::vector<int> anyStateTransitions;  // indices, in file order
  int defaultState = 0;

  int FindParameter(std::string_view parameter) const;  // -1 when unknown
  int FindState(std::string_view state) const;          // -1 when unknown

  // content/animators/NAME.json of the current runtime, loaded once and cached. Throws LoadError.
  static std::shared_ptr<const AnimatorController> Load(const std::string& name);
  // Builds a controller from JSON; `label` names it in errors. `contentDir` is where shared
  // clips are looked up (empty: the current runtime's). Throws LoadError.
  static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& j, const std::string& label,
                                                            const std::string& contentDir = {});
};

using ControllerHandle = std::shared_ptr<const AnimatorController>;

// An Animator's "controller" field: the controller's name, or null for none. Loading fails the
// scene when the file is missing or broken, or when an event's method is on no component of the
// animator's object.
template <>
struct FieldCodec<ControllerHandle> {
  static void Read(const nlohmann::json& j, ControllerHandle& c, LoadContext& ctx);
  static void Visit(ControllerHandle&, RefVisitor&) {}
};

}  // namespace engine
