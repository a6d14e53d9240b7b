#pragma once
// HitStop: holds the game clock still for a few frames so that a heavy blow lands with weight.
// Freeze(n) sets the time scale to 0 from the next frame on for n whole frames, then puts back
// the scale it found. Counting frames rather than seconds keeps a fixed-step run the same game
// on every machine: the frozen frames simply advance nothing.
//
//   HitStop::Get().Freeze(4);  // in a hit's handler: frames 1..4 after this one stand still
#include "engine/core/System.h"

namespace engine {

class HitStop final : public System {
 public:
  // The current runtime's hit-stop (created on first use).
  static HitStop& Get();

  // A freeze already running is lengthened to n frames from now, never shortened.
  void Freeze(int frames);
  // Frames still to stand still, the current one included when it is frozen.
  int framesLeft() const { return framesLeft_; }
  bool isFrozen() const { return frozen_; }

  void BeginFrame() override;
  void EndFrame() override;
  void OnSceneUnloading(Scene&) override;

 private:
  void Release();

  int framesLeft_ = 0;
  bool frozen_ = false;
  bool countsThisFrame_ = false;
  float savedScale_ = 1.f;
};

}  // namespace engine
