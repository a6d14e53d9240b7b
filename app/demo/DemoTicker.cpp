#include "demo/DemoTicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace rumble {

void DemoTicker::Start() {
  StartCoroutine(Ticks());
  Invoke("Greet", greetAfterSeconds);
}

void DemoTicker::Update() { transform().Rotate({0.f, degreesPerSecond * engine::Time::deltaTime(), 0.f}); }

void DemoTicker::Greet() { engine::Log::Info(greeting + " from " + gameObject().name()); }

engine::Routine DemoTicker::Ticks() {
  for (ticksDone_ = 0; ticksDone_ < tickCount;) {
    co_await engine::WaitForSeconds{intervalSeconds};
    ++ticksDone_;
    engine::Log::Info(gameObject().name() + " tick " + std::to_string(ticksDone_));
  }
}

void RegisterAppTypes(engine::TypeRegistry& registry) {
  registry.Component<DemoTicker>("DemoTicker")
      .Field("degreesPerSecond", &DemoTicker::degreesPerSecond)
      .Field("intervalSeconds", &DemoTicker::intervalSeconds)
      .Field("tickCount", &DemoTicker::tickCount)
      .Field("greetAfterSeconds", &DemoTicker::greetAfterSeconds)
      .Field("greeting", &DemoTicker::greeting)
      .Method("Greet", &DemoTicker::Greet);
}

}  // namespace rumble
