/*
 * Builds an AnimatorController from JSON and throws LoadError, prefixed with the label, at the
 * first mistake. Read goes through parameters, states and transitions in that order, because
 * transitions refer to the other two by name and are stored with indexes. The half-built
 * controller is kept in out_, where the helpers look up names and append their results. Clips go
 * through ClipReader, and behaviour fields are read into a prototype that each Animator later
 * copies. Since all names are resolved here, Animator can index without checking.
 */
#include "animation/ControllerReader.h"

#include <cmath>

#include "animation/AssetContext.h"
#include "animation/ClipReader.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/JsonText.h"
#include "engine/data/SceneLoader.h"

namespace engine::animation {

namespace {
using json = nlohmann::json;
// Reserved as the source of transitions that may start in any state; ReadState refuses a state of
// this name.
constexpr const char* kAnyState = "Any State";

// Accepts names that stay below the clips folder when put into a path. Subfolders such as
// "wolf/run" pass.
bool ValidName(const std::string& n) { return !n.empty() && n.find("..") == std::string::npos && n[0] != '/'; }
}  // namespace

void ControllerReader::Fail(const std::string& message) const { throw LoadError(label_ + ": " + message); }

std::shared_ptr<AnimatorController> ControllerReader::Read(const json& j) {
  // Each Read starts with a new controller, so nothing carries over from an earlier one, even if
  // that one threw halfway.
  out_ = std::make_shared<AnimatorController>();
  out_->file = label_;
  if (!j.is_object()) Fail("a controller is an object {\"parameters\", \"states\", \"transitions\", \"clips\"}");
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    if (k != "parameters" && k != "states" && k != "transitions" && k != "clips" && k != "defaultState")
      Fail("unknown controller setting '" + k + "'");
  }
  // Points into j, so it is valid only during this call. The clips are parsed when a state names
  // one; an entry that no state uses is not read.
  const json* clips = nullptr;
  if (auto c = j.find("clips"); c != j.end()) {
    if (!c->is_object()) Fail("\"clips\" maps clip names to clips");
    clips = &*c;
  }
  if (auto p = j.find("parameters"); p != j.end()) ReadParameters(*p);
  auto states = j.find("states");
  // At least one state is required, since an animator always stands in some state.
  if (states == j.end() || !states->is_array() || states->empty()) Fail("a controller needs a list of \"states\"");
  for (const auto& s : *states) ReadState(s, clips);
  if (auto t = j.find("transitions"); t != j.end()) {
    if (!t->is_array()) Fail("\"transitions\" must be a list");
    for (const auto& tr : *t) ReadTransition(tr);
  }
  // Resolved after the states are read, so it may name any of them, wherever it stands in the
  // file.
  if (auto d = j.find("defaultState"); d != j.end()) out_->defaultState = StateIndex(*d, "\"defaultState\"", false);
  // out_ is a member, so without the move the return would copy the pointer and leave the reader
  // sharing the controller.
  return std::move(out_);
}

// A parameter's place in the list becomes its index, which conditions store and Animator uses for
// its values.
void ControllerReader::ReadParameters(const json& j) {
  if (!j.is_array()) Fail("\"parameters\" must be a list of {\"name\", \"type\", \"default\"}");
  for (const auto& p : j) {
    // The order of the tests matters: indexing a const JSON object with a key it lacks is
    // undefined, so contains comes first each time.
    if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("type") ||
        !p["type"].is_string())
      Fail("a parameter is {\"name\": ..., \"type\": \"trigger\" | \"bool\" | \"int\" | \"float\"}, found " +
           JsonText::Excerpt(p));
    AnimatorParameter param;
    param.name = p["name"].get<std::string>();
    const std::string where = "parameter '" + param.name + "'";
    // FindParameter returns the first match, so a second parameter of the same name could never be
    // reached.
    if (out_->FindParameter(param.name) >= 0) Fail(where + " is declared twice");
    const std::string type = p["type"].get<std::string>();
    // A missing default and an explicit null both come out as null and mean false or 0, depending
    // on the type.
    const json def = p.value("default", json());
    const bool hasDefault = !def.is_null();
    if (type == "trigger") {
      param.kind = ParameterKind::Trigger;
      if (hasDefault) Fail(where + ": a trigger has no default");
    } else if (type == "bool") {
      param.kind = ParameterKind::Bool;
      if (hasDefault && !def.is_boolean()) Fail(where + ": the default of a bool is true or false");
      param.defaultBool = hasDefault && def.get<bool>();
    } else if (type == "int") {
      param.kind = ParameterKind::Int;
      // A default of 1.0 is refused for an int, while a float parameter takes 1 as well as 1.0.
      if (hasDefault && !def.is_number_integer()) Fail(where + ": the default of an int is a whole number");
      param.defaultInt = hasDefault ? def.get<int>() : 0;
    } else if (type == "float") {
      param.kind = ParameterKind::Float;
      if (hasDefault && !def.is_number()) Fail(where + ": the default of a float is a number");
      param.defaultFloat = hasDefault ? def.get<float>() : 0.f;
    } else {
      Fail(where + ": unknown type '" + type + "' (trigger, bool, int, float)");
    }
    for (auto it = p.begin(); it != p.end(); ++it)
      if (it.key() != "name" && it.key() != "type" && it.key() != "default")
        Fail(where + ": unknown setting '" + it.key() + "'");
    out_->parameters.push_back(std::move(param));
  }
}

// Reads one state and appends it; its position is the index that transitions refer to. Its list of
// transitions is filled later by ReadTransition.
void ControllerReader::ReadState(const json& j, const json* clips) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
    Fail("a state is {\"name\", \"clip\", \"loop\", \"speed\", \"behaviours\"}, found " + JsonText::Excerpt(j));
  AnimatorState state;
  state.name = j["name"].get<std::string>();
  const std::string where = "state '" + state.name + "'";
  if (state.name == kAnyState) Fail(where + ": that name stands for every state");
  if (out_->FindState(state.name) >= 0) Fail(where + " is declared twice");
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const json& v = it.value();
    if (k == "name") continue;
    if (k == "clip") {
      state.clip = ClipFor(v, state.name, clips);
    } else if (k == "loop") {
      if (!v.is_boolean()) Fail(where + ": \"loop\" is true or false");
      state.loop = v.get<bool>();
    } else if (k == "speed") {
      // Negative speeds are allowed and run the state's clock backwards, down to 0 at the lowest.
      // During such a step no events fire.
      if (!v.is_number() || !std::isfinite(v.get<double>())) Fail(where + ": \"speed\" is a number");
      state.speed = v.get<float>();
    } else if (k == "behaviours") {
      if (!v.is_array()) Fail(where + ": \"behaviours\" is a list");
      for (const auto& b : v) state.behaviours.push_back(ReadBehaviour(b, where));
    } else {
      Fail(where + ": unknown state setting '" + k + "'");
    }
  }
  // Appended only once it is complete. The duplicate check above therefore never finds the state
  // being read.
  out_->states.push_back(std::move(state));
}

// Finds a clip in one of three places: written out in the state, listed under the controller's
// "clips", or in a shared file. Each call builds a new clip, so two states that name the same one
// get separate objects, and an Animator keeps separate binding lists for them.
std::shared_ptr<const AnimationClip> ControllerReader::ClipFor(const json& clip, const std::string& state,
                                                               const json* clips) const {
  const std::string where = label_ + ": state '" + state + "'";
  // A state without a clip is valid: it poses nothing and fires no events, but its behaviours and
  // transitions still run.
  if (clip.is_null()) return nullptr;
  // A clip written out in place has no name of its own and takes the state's.
  if (clip.is_object()) return ClipReader::Read(clip, state, where + ", clip");
  if (!clip.is_string()) throw LoadError(where + ": \"clip\" is a clip name or a clip");
  const std::string name = clip.get<std::string>();
  // The controller's own clips come first, so they hide a shared file of the same name.
  if (clips)
    if (auto it = clips->find(name); it != clips->end())
      return ClipReader::Read(*it, name, where + ", clip '" + name + "'");
  // Checked only now because a name found in "clips" does not become part of a path.
  if (!ValidName(name)) throw LoadError(where + ": '" + name + "' is not a clip name");
  const std::string file = contentDir_ + "/animators/clips/" + name + ".json";
  json shared;
  try {
    shared = SceneLoader::ReadJsonFile(file);
  } catch (const LoadError& e) {
    // The message mentions both places, since a mistyped key of "clips" ends up here as a file
    // that cannot be read.
    throw LoadError(where + ": clip '" + name + "' is neither in the file's \"clips\" nor readable: " + e.what());
  }
  return ClipReader::Read(shared, name, where + ", clip '" + name + "' (" + file + ")");
}

// A plain string is short for an object with only a "type": "Roar" means the same as {"type":
// "Roar"}.
BehaviourSpec ControllerReader::ReadBehaviour(const json& j, const std::string& where) const {
  const json* fields = nullptr;
  std::string name;
  if (j.is_string()) {
    name = j.get<std::string>();
  } else if (j.is_object() && j.contains("type") && j["type"].is_string()) {
    name = j["type"].get<std::string>();
    if (auto f = j.find("fields"); f != j.end()) fields = &*f;
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "type" && it.key() != "fields") Fail(where + ": unknown behaviour setting '" + it.key() + "'");
  } else {
    Fail(where + ": a behaviour is a type name or {\"type\", \"fields\"}");
  }
  BehaviourSpec spec;
  spec.type = StateBehaviourRegistry::Get().Find(name);
  if (!spec.type) Fail(where + ": unknown state behaviour '" + name + "'");
  // The prototype holds the values from the file and is not run itself. Animator::Rebuild creates
  // a separate behaviour per animator and copies the registered fields over.
  spec.prototype = spec.type->create();
  if (fields) {
    // Field errors get the state and the behaviour in their prefix. This context also refuses
    // fields that point at scene objects or prefabs, since a controller is shared between scenes'
    // objects.
    AssetContext ctx(label_ + ": " + where + ", behaviour '" + name + "'", contentDir_);
    const TypeInfo* info = TypeRegistry::Get().Find(spec.type->type);
    if (!info) ctx.Fail("the behaviour has no registered fields");
    if (!fields->is_object()) ctx.Fail("\"fields\" is an object of field values");
    // Field readers work on the record pointer, not on the behaviour pointer; Rebuild converts in
    // the same way before copying.
    void* record = spec.type->asRecord(*spec.prototype);
    // Fields that the file does not list keep the values that create gave them.
    for (auto it = fields->begin(); it != fields->end(); ++it) {
      const FieldInfo* f = info->FindField(it.key());
      if (!f) ctx.Fail("unknown field '" + it.key() + "'");
      f->read(record, it.value(), ctx);
    }
  }
  return spec;
}

// Returns an index into the states or, where allowAny permits it, kAnyState. Only the "from" of a
// transition permits it: a target or default state must be a real one.
int ControllerReader::StateIndex(const json& j, const std::string& where, bool allowAny) const {
  if (!j.is_string()) Fail(where + ": a state name");
  const std::string name = j.get<std::string>();
  if (allowAny && name == kAnyState) return AnimatorTransition::kAnyState;
  const int index = out_->FindState(name);
  if (index < 0) Fail(where + ": no state '" + name + "'");
  return index;
}

void ControllerReader::ReadTransition(const json& j) {
  if (!j.is_object() || !j.contains("from") || !j.contains("to"))
    Fail("a transition needs \"from\" and \"to\", found " + JsonText::Excerpt(j));
  // The label is needed before the two names are checked, so a value that is not a string is shown
  // as an excerpt.
  auto nameOf = [](const json& v) { return v.is_string() ? v.get<std::string>() : JsonText::Excerpt(v); };
  const std::string where = "transition '" + nameOf(j["from"]) + "' -> '" + nameOf(j["to"]) + "'";
  AnimatorTransition t;
  t.from = StateIndex(j["from"], where, true);
  t.to = StateIndex(j["to"], where, false);
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const json& v = it.value();
    if (k == "from" || k == "to") continue;
    if (k == "conditions") {
      if (!v.is_array()) Fail(where + ": \"conditions\" is a list");
      for (const auto& c : v) t.conditions.push_back(ReadCondition(c, where));
    } else if (k == "exitTime") {
      // Counted in runs of the state, not in seconds: 0.5 is halfway through the first run, and
      // values above 1 wait for later ones.
      if (!v.is_number() || v.get<double>() < 0) Fail(where + ": \"exitTime\" is a normalized time from 0");
      t.hasExitTime = true;
      t.exitTime = v.get<float>();
    } else if (k == "duration") {
      if (!v.is_number() || v.get<double>() < 0) Fail(where + ": \"duration\" is seconds from 0");
      t.duration = v.get<float>();
    } else if (k == "toSelf") {
      // Animator::Holds looks at this only for transitions from any state. One that names the same
      // state as source and target works without it.
      if (!v.is_boolean()) Fail(where + ": \"toSelf\" is true or false");
      t.toSelf = v.get<bool>();
    } else {
      Fail(where + ": unknown transition setting '" + k + "'");
    }
  }
  // Without either it would be taken on every frame.
  if (t.conditions.empty() && !t.hasExitTime) Fail(where + ": a transition needs conditions or an exit time");
  // Taken before the push below, so it is the index this transition is about to get.
  const int index = static_cast<int>(out_->transitions.size());
  // The lists are filled in file order and tried in that order, so of two transitions that hold in
  // the same frame the one written first wins.
  if (t.from == AnimatorTransition::kAnyState)
    out_->anyStateTransitions.push_back(index);
  else
    out_->states[static_cast<std::size_t>(t.from)].transitions.push_back(index);
  out_->transitions.push_back(std::move(t));
}

// Resolves the parameter to its index and checks operator and value against its kind, so that
// Holds can evaluate the condition without checking either again.
TransitionCondition ControllerReader::ReadCondition(const json& j, const std::string& where) const {
  if (!j.is_object() || !j.contains("param") || !j["param"].is_string())
    Fail(where + ": a condition is {\"param\", \"op\", \"value\"}, found " + JsonText::Excerpt(j));
  const std::string name = j["param"].get<std::string>();
  const std::string w = where + ", condition on '" + name + "'";
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "param" && it.key() != "op" && it.key() != "value")
      Fail(w + ": unknown setting '" + it.key() + "'");
  TransitionCondition c;
  c.parameter = out_->FindParameter(name);
  if (c.parameter < 0) Fail(w + ": no such parameter");
  const ParameterKind kind = out_->parameters[static_cast<std::size_t>(c.parameter)].kind;
  // A missing operator counts as "==". That suits bools and ints, but a float condition has to
  // give one, because it accepts only > and <.
  const std::string op = j.value("op", std::string("=="));
  const json value = j.value("value", json());
  switch (kind) {
    case ParameterKind::Trigger:
      // A trigger has no value to compare with: the condition holds while it is set, and taking
      // the transition clears it.
      if (j.contains("op") || j.contains("value")) Fail(w + ": a trigger condition only names the trigger");
      c.op = ConditionOp::If;
      break;
    case ParameterKind::Bool:
      if (op != "==") Fail(w + ": a bool is compared with ==");
      if (!value.is_null() && !value.is_boolean()) Fail(w + ": a bool condition's value is true or false");
      // Without a value the condition asks for true, so {"param": "Grounded"} becomes If, and with
      // "value": false it becomes IfNot.
      c.op = value.is_null() || value.get<bool>() ? ConditionOp::If : ConditionOp::IfNot;
      break;
    case ParameterKind::Int:
      // Also catches a missing value, which is null here.
      if (!value.is_number_integer()) Fail(w + ": an int condition needs a whole-number \"value\"");
      if (op == "==")
        c.op = ConditionOp::Equals;
      else if (op == "!=")
        c.op = ConditionOp::NotEqual;
      else if (op == ">")
        c.op = ConditionOp::Greater;
      else if (op == "<")
        c.op = ConditionOp::Less;
      else
        Fail(w + ": an int is compared with ==, !=, > or <");
      // The threshold field is shared with float conditions; for == and != Holds turns it back
      // into an int.
      c.threshold = static_cast<float>(value.get<int>());
      break;
    case ParameterKind::Float:
      if (!value.is_number()) Fail(w + ": a float condition needs a number \"value\"");
      if (op == ">")
        c.op = ConditionOp::Greater;
      else if (op == "<")
        c.op = ConditionOp::Less;
      else
        Fail(w + ": a float is compared with > or <");
      c.threshold = value.get<float>();
      break;
  }
  return c;
}

}  // namespace engine::animation
