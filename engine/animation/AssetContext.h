#pragma once
// AssetContext: the LoadContext for fields read from an asset file (state behaviours in a
// controller). Errors name the file and the place in it; an asset cannot point at scene objects.
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/data/SceneLoader.h"

namespace engine::animation {

class AssetContext final : public LoadContext {
 public:
  AssetContext(std::string where, std::string contentDir)
      : where_(std::move(where)), contentDir_(std::move(contentDir)) {}

  [[noreturn]] void Fail(const std::string& message) override { throw LoadError(where_ + ": " + message); }
  GameObject& ResolvePath(const std::string& path) override {
    Fail("cannot point at the scene object '" + path + "' from a controller");
  }
  GameObject& ResolvePrefab(const std::string& name) override {
    Fail("cannot point at the prefab '" + name + "' from a controller");
  }
  const std::string& contentDir() const override { return contentDir_; }
  void Defer(std::function<void()> check) override { check(); }  // nothing more is coming

 private:
  std::string where_;
  std::string contentDir_;
};

}  // namespace engine::animation
