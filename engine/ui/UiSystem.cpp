#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIMotion.h"

namespace engine {

namespace {
template <class T> void AddOnce(std::vector<T*>& v, T& item) {
  if (std::find(v.begin(), v.end(), &item) == v.end()) v.push_back(&item);
}
template <class T> void Erase(std::vector<T*>& v, T& item) { std::erase(v, &item); }
int Depth(const Component& c) {
  int d = 0;
  for (const Transform* t = c.transform().parent(); t; t = t->parent()) ++d;
  return d;
}
}  // namespace

// The input system must read this frame's events before the event system routes them, and
// systems run in the order they were made.
UiSystem::UiSystem() {
  if (Runtime* rt = Runtime::TryCurrent()) rt->GetSystem<InputSystem>();
}

UiSystem& UiSystem::Ensure() { return Runtime::Current().GetSystem<UiSystem>(); }

UiSystem* UiSystem::Find() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->FindSystem<UiSystem>() : nullptr;
}

void UiSystem::BeginFrame() {
  RebuildLayouts();
  if (EventSystem* es = currentEventSystem()) es->Process();
}

void UiSystem::Animate(float seconds) {
  // A motion's onComplete may switch motions on or off; only those present now advance.
  std::vector<Ref<UIMotion>> motions(motions_.begin(), motions_.end());
  for (const Ref<UIMotion>& m : motions)
    if (m && m->isActiveAndEnabled()) m->Advance(seconds);
  RebuildLayouts();
}

std::vector<Canvas*> UiSystem::canvasesInOrder() const {
  std::vector<Canvas*> out = canvases_;
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

EventSystem* UiSystem::currentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.back(); }

void UiSystem::RebuildLayouts() {
  if (layouts_.empty()) return;
  // Laying out neither creates nor destroys anything, so the enabled groups stay valid throughout.
  layoutOrder_.clear();
  for (LayoutGroup* g : layouts_) layoutOrder_.emplace_back(Depth(*g), g);
  std::stable_sort(layoutOrder_.begin(), layoutOrder_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [depth, g] : layoutOrder_) g->SetLayout();
}

void UiSystem::Add(Canvas& c) { AddOnce(canvases_, c); }
void UiSystem::Remove(Canvas& c) { Erase(canvases_, c); }
void UiSystem::Add(LayoutGroup& g) { AddOnce(layouts_, g); }
void UiSystem::Remove(LayoutGroup& g) { Erase(layouts_, g); }
void UiSystem::Add(UIMotion& m) { AddOnce(motions_, m); }
void UiSystem::Remove(UIMotion& m) { Erase(motions_, m); }
void UiSystem::Add(EventSystem& e) {
  Erase(eventSystems_, e);
  eventSystems_.push_back(&e);
}
void UiSystem::Remove(EventSystem& e) { Erase(eventSystems_, e); }

}  // namespace engine
