/*
 * Turns its object every frame, while Start sets off a routine that logs the ticks and one delayed
 * greeting.
 */
#include "demo/DemoTicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace rumble {

void DemoTicker::Bind(engine::Binder<DemoTicker>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(degreesPerSecond)).Unit(DegreesPerSecond);
  b.Field(BIND(intervalSeconds)).Unit(Seconds).Min(0);
  b.Field(BIND(tickCount)).Unit(Count).Min(0);
  b.Field(BIND(greetAfterSeconds)).Unit(Seconds).Min(0);
  b.Field(BIND(greeting));
  b.Method(BIND(Greet));
}

void DemoTicker::Start() {
  StartCoroutine(Ticks());
  // The string must follow the method's name if that changes.
  Invoke("Greet", greetAfterSeconds);
}

// Scaling by the frame time keeps the speed steady: 90 degrees per second is 1.5 degrees in a 1/60
// s frame.
void DemoTicker::Update() { transform().Rotate({0.f, degreesPerSecond * engine::Time::deltaTime(), 0.f}); }

void DemoTicker::Greet() { engine::Log::Info(greeting + " from " + gameObject().name()); }

engine::Routine DemoTicker::Ticks() {
  // Waiting comes before counting, so a tickCount of 0 logs nothing.
  for (ticksDone_ = 0; ticksDone_ < tickCount;) {
    co_await engine::WaitForSeconds{intervalSeconds};
    ++ticksDone_;
    engine::Log::Info(gameObject().name() + " tick " + std::to_string(ticksDone_));
  }
}

void RegisterAppTypes(engine::TypeRegistry& registry) { registry.Register<DemoTicker>(); }

}  // namespace rumble
