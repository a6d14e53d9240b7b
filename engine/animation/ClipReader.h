#pragma once
// ClipReader: builds an AnimationClip from its JSON (see AnimationClip.h). Errors throw LoadError
// prefixed with `where` (the file and the clip). A clip lasts at most kMaxSeconds and holds at
// most kMaxKeys keys and events, so that a runaway clip is refused by name instead of stalling
// every frame that samples it.
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/animation/AnimationClip.h"

namespace engine::animation {

class ClipReader {
 public:
  static constexpr float kMaxSeconds = 600.f;
  static constexpr std::size_t kMaxKeys = 10000;

  static std::shared_ptr<AnimationClip> Read(const nlohmann::json& j, const std::string& name,
                                             const std::string& where);

 private:
  ClipReader(std::string where) : where_(std::move(where)) {}
  [[noreturn]] void Fail(const std::string& message) const;
  void ReadTrack(const nlohmann::json& j, AnimationClip& clip) const;
  std::vector<Vec3Key> ReadKeys(const nlohmann::json& j, const std::string& what) const;
  void ReadEvent(const nlohmann::json& j, AnimationClip& clip) const;
  float ReadNumber(const nlohmann::json& j, const std::string& what) const;
  std::string where_;
};

}  // namespace engine::animation
