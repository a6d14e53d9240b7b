/*
 * Holds the settings and the half-built controller as shared state of one read: Read is the public
 * entry, and the private steps below it each take one piece of the JSON. The out_ pointer is a
 * member so that the non-const steps can add to it without passing it along.
 */
#pragma once
// ControllerReader: builds an AnimatorController from its JSON (see AnimatorController.h). Errors
// throw LoadError naming the file and the state, transition or clip.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/animation/AnimatorController.h"

namespace engine::animation {

class ControllerReader {
 public:
  ControllerReader(std::string label, std::string contentDir)
      : label_(std::move(label)), contentDir_(std::move(contentDir)) {}
  std::shared_ptr<AnimatorController> Read(const nlohmann::json& j);

 private:
  // Marked noreturn, so a caller needs no fallback return value after it.
  [[noreturn]] void Fail(const std::string& message) const;
  void ReadParameters(const nlohmann::json& j);
  void ReadState(const nlohmann::json& j, const nlohmann::json* clips);
  void ReadTransition(const nlohmann::json& j);
  TransitionCondition ReadCondition(const nlohmann::json& j, const std::string& where) const;
  BehaviourSpec ReadBehaviour(const nlohmann::json& j, const std::string& where) const;
  std::shared_ptr<const AnimationClip> ClipFor(const nlohmann::json& clip, const std::string& state,
                                               const nlohmann::json* clips) const;
  int StateIndex(const nlohmann::json& j, const std::string& where, bool allowAny) const;

  std::string label_;
  std::string contentDir_;
  std::shared_ptr<AnimatorController> out_;
};

}  // namespace engine::animation
