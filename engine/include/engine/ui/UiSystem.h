#pragma once
// UiSystem: the UI's place in the frame. At the start of a frame (after the InputSystem, which
// it creates before itself) it lays out the layout groups and lets the current EventSystem route
// the pointer; after Update and the routines it advances the UI motions and lays out again, so
// the renderer draws this frame's state. Canvases, layout groups, motions and event systems join
// it while they are enabled.
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class Canvas;
class EventSystem;
class LayoutGroup;
class UIMotion;

class UiSystem final : public System {
 public:
  UiSystem();
  // The system of the current runtime, created if missing.
  static UiSystem& Ensure();
  // The system of the current runtime if there is one.
  static UiSystem* Find();

  void BeginFrame() override;
  void Animate(float seconds) override;

  // Enabled canvases by ascending sorting order (ties in enabling order). The list is the
  // system's own, valid until the next call.
  const std::vector<Canvas*>& canvasesInOrder() const;
  EventSystem* currentEventSystem() const;
  // Lays out every enabled layout group, parents before children.
  void RebuildLayouts();

  void Add(Canvas& c);
  void Remove(Canvas& c);
  void Add(LayoutGroup& g);
  void Remove(LayoutGroup& g);
  void Add(UIMotion& m);
  void Remove(UIMotion& m);
  void Add(EventSystem& e);
  void Remove(EventSystem& e);

 private:
  std::vector<Canvas*> canvases_;
  std::vector<LayoutGroup*> layouts_;
  std::vector<UIMotion*> motions_;
  std::vector<EventSystem*> eventSystems_;  // the last is current
  // Scratch lists, kept between frames so that a frame allocates nothing.
  struct LayoutEntry {
    int depth;
    std::size_t enabled;  // position in layouts_: equal depths keep enabling order
    LayoutGroup* group;
  };
  std::vector<LayoutEntry> layoutOrder_;
  mutable std::vector<Canvas*> canvasOrder_;
  std::vector<Ref<UIMotion>> motionsNow_;
};

}  // namespace engine
