#pragma once
// Model: builds its object's character parts from a recipe when it wakes (see ModelBuilder).
// A model whose "Model" child already exists (a copy of a built one) builds nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class Model : public Component {
  RUMBLE_TYPE(Model, Component)

 public:
  std::string recipe = "fighter";  // content/models/<recipe>.json
  bool shadow = true;              // adds a BlobShadow to the object
  float shadowRadius = 0.6f;       // world units

  void Awake() override;
  bool built() const { return built_; }

 private:
  bool built_ = false;
};

}  // namespace engine
