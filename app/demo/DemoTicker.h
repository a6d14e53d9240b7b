#pragma once
// DemoTicker: the demo scene's one component. It turns its object, logs a few ticks from a routine
// and greets once through a delayed call, so a headless run shows the frame loop at work.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeDecl.h"

namespace engine {
class TypeRegistry;
}

namespace rumble {

class DemoTicker : public engine::Component {
  RUMBLE_TYPE(DemoTicker, engine::Component)

 public:
  float degreesPerSecond = 90.f;  // degrees per second about the up axis
  float intervalSeconds = 0.5f;   // seconds between ticks
  int tickCount = 3;
  float greetAfterSeconds = 1.f;  // seconds
  std::string greeting = "hello";

  void Start() override;
  void Update() override;
  void Greet();
  int ticksDone() const { return ticksDone_; }

 private:
  engine::Routine Ticks();
  int ticksDone_ = 0;
};

void RegisterAppTypes(engine::TypeRegistry& registry);

}  // namespace rumble
