// UI costs on a HUD-sized tree of 200 elements (a canvas, one column of 10 rows, each row a
// horizontal layout of 19 buttons with images): laying every group out, hit-testing the pointer,
// and one whole frame of routing a press.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

constexpr int kRows = 10;
constexpr int kPerRow = 19;  // 1 column + 10 rows + 190 buttons = 201 elements under the canvas

struct Hud {
  engine::Runtime rt;
  engine::EventSystem* events = nullptr;
  RectTransform* middleButton = nullptr;
  int clicks = 0;

  Hud() {
    engine::Log::SetEcho(false);
    engine::RegisterUiTypes(engine::TypeRegistry::Get());
    auto& canvas = GameObject::Create("Canvas").AddComponent<engine::Canvas>();
    events = &GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    auto& column = Element("Column", canvas, {1000, 1800});
    column.anchorMin = {0, 0};
    column.anchorMax = {1, 1};
    column.sizeDelta = {0, 0};
    auto& v = column.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    v.spacing = 8;
    v.childControlWidth = true;
    for (int r = 0; r < kRows; ++r) {
      auto& row = Element("Row", column, {0, 150});
      auto& h = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
      h.spacing = 4;
      h.childAlignment = engine::TextAnchor::MiddleCenter;
      for (int b = 0; b < kPerRow; ++b) {
        auto& cell = Element("Button", row, {50, 120});
        cell.gameObject().AddComponent<engine::Image>();
        cell.gameObject().AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
        if (r == kRows / 2 && b == kPerRow / 2) middleButton = &cell;
      }
    }
    rt.Tick(1.f / 60.f);
  }
  static RectTransform& Element(const char* name, engine::Component& parent, Vec2 size) {
    auto& r = GameObject::Create(name, &parent.transform()).AddComponent<RectTransform>();
    r.sizeDelta = size;
    return r;
  }
};

void BM_LayoutAll(benchmark::State& state) {
  Hud hud;
  auto& ui = engine::UiSystem::Ensure();
  for (auto _ : state) ui.RebuildLayouts();
}
BENCHMARK(BM_LayoutAll);

void BM_HitTest(benchmark::State& state) {
  Hud hud;
  const Vec2 points[] = {hud.middleButton->screenRect().center(), {100, 1800}, {1000, 100}, {5, 5}};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(hud.events->RaycastTop(points[i++ % 4]));
}
BENCHMARK(BM_HitTest);

// Two frames of layout and routing, as a tap takes them: lay out, hit-test, press; then again, release and click.
void BM_LayoutAndRouteTap(benchmark::State& state) {
  Hud hud;
  auto& ui = engine::UiSystem::Ensure();
  const Vec2 at = hud.middleButton->screenRect().center();
  for (auto _ : state)
    for (auto kind : {engine::InputEvent::Kind::PointerDown, engine::InputEvent::Kind::PointerUp}) {
      engine::Input::Push({kind, engine::Input::kMouseFinger, at});
      engine::Input::BeginFrame();
      ui.BeginFrame();
    }
  if (hud.clicks == 0) state.SkipWithError("the tap never clicked a button");
}
BENCHMARK(BM_LayoutAndRouteTap);

// A frame of the event pass while the pointer rests: nothing changed, nothing to route.
void BM_EventPassWithoutInput(benchmark::State& state) {
  Hud hud;
  auto& ui = engine::UiSystem::Ensure();
  engine::Input::BeginFrame();
  ui.BeginFrame();
  for (auto _ : state) {
    engine::Input::BeginFrame();
    ui.BeginFrame();
  }
}
BENCHMARK(BM_EventPassWithoutInput);

}  // namespace

BENCHMARK_MAIN();
