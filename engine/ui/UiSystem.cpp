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
template <class T>
void AddOnce(std::vector<T*>& v, T& item) {
  if (std::find(v.begin(), v.end(), &item) == v.end()) v.push_back(&item);
}
template <class T>
void Erase(std::vector<T*>& v, T& item) {
  std::erase(v, &item);
}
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
  motionsNow_.assign(motions_.begin(), motions_.end());
  for (const Ref<UIMotion>& m : motionsNow_)
    if (m && m->isActiveAndEnabled()) m->Advance(seconds);
  RebuildLayouts();
}

const std::vector<Canvas*>& UiSystem::canvasesInOrder() const {
  // A few canvases: an insertion sort is stable and, unlike std::stable_sort, needs no buffer.
  canvasOrder_.assign(canvases_.begin(), canvases_.end());
  for (std::size_t i = 1; i < canvasOrder_.size(); ++i)
    for (std::size_t j = i; j > 0 && canvasOrder_[j]->sortingOrder < canvasOrder_[j - 1]->sortingOrder; --j)
      std::swap(canvasOrder_[j], canvasOrder_[j - 1]);
  return canvasOrder_;
}

EventSystem* UiSystem::currentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.back(); }

void UiSystem::RebuildLayouts() {
  if (layouts_.empty()) return;
  // Laying out neither creates nor destroys anything, so the enabled groups stay valid throughout.
  layoutOrder_.clear();
  for (std::size_t i = 0; i < layouts_.size(); ++i) layoutOrder_.push_back({Depth(*layouts_[i]), i, layouts_[i]});
  std::sort(layoutOrder_.begin(), layoutOrder_.end(), [](const LayoutEntry& a, const LayoutEntry& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.enabled < b.enabled;
  });
  for (const LayoutEntry& e : layoutOrder_) e.group->SetLayout();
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
