#pragma once
// StateBehaviour: code attached to a state of an animator controller, run when the state is
// entered, every animated frame while it is current, and when it is left. The controller file names
// behaviours by their registered type name; each Animator gets its own instances.
//
//   class AttackTypeRandomizerModule : public engine::StateBehaviour {
//    public:
//     RUMBLE_RECORD(AttackTypeRandomizerModule)   // its designer fields bind as a record's
//     int intTotalType = 2;
//   };
//   engine::RegisterStateBehaviour<AttackTypeRandomizerModule>(registry);
//   // controller: "behaviours": ["AttackTypeRandomizerModule"] or
//   //             "behaviours": [{"type": "AttackTypeRandomizerModule", "fields": {"intTotalType": 3}}]
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Animator;

// What a behaviour learns about the state it is attached to.
struct StateInfo {
  std::string name;
  float normalizedTime = 0.f;  // 0 at entry, 1 after one clip length (keeps growing)
  float length = 1.f;          // seconds of the state's clip
  float speed = 1.f;           // the state's own speed
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator&, const StateInfo&) {}
  virtual void OnStateUpdate(Animator&, const StateInfo&) {}
  virtual void OnStateExit(Animator&, const StateInfo&) {}
};

// How a registered behaviour type is made and how its designer fields are reached.
struct StateBehaviourType {
  std::string name;
  std::type_index type{typeid(void)};
  std::function<std::unique_ptr<StateBehaviour>()> create;
  // The behaviour as the record the TypeRegistry's field functions take.
  std::function<void*(StateBehaviour&)> asRecord;
};

class StateBehaviourRegistry {
 public:
  static StateBehaviourRegistry& Get();
  void Add(StateBehaviourType type);
  const StateBehaviourType* Find(std::string_view name) const;

 private:
  std::unordered_map<std::string, StateBehaviourType> types_;
};

// Registers a behaviour declared with RUMBLE_RECORD under its type name: how to make it, and its
// designer fields as a record of the type registry (which it takes as `registry`).
template <class T, class Registry>
void RegisterStateBehaviour(Registry& registry) {
  static_assert(std::is_base_of_v<StateBehaviour, T>);
  registry.template Register<T>();
  StateBehaviourRegistry::Get().Add(
      StateBehaviourType{std::string(T::kTypeName), std::type_index(typeid(T)),
                         [] { return std::unique_ptr<StateBehaviour>(std::make_unique<T>()); },
                         [](StateBehaviour& b) -> void* { return static_cast<T*>(&b); }});
}

}  // namespace engine
