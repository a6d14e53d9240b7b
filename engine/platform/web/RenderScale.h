#pragma once
// RenderScale: how many drawing-buffer pixels the canvas gets per CSS pixel. A dense phone screen
// starts at its device pixel ratio, capped at 2 (at 3 the pixels cost more than they show); when
// frames keep running long (a GPU that cannot fill that many pixels) the 3D scene's scale steps
// down, to half of where it started at most. The canvas and the UI drawn on it stay at the
// starting scale (the ceiling), so text keeps its edges; the scene is stretched up beneath it.
//
// Frame lengths are the real time between animation frames, in milliseconds: on a display that
// refreshes at the game's rate they never come in under the budget, so there is no telling how
// much room a frame had. After a run of frames on budget the scale tries a step back up; a step up
// that the very next window undoes makes the following try wait twice as long. A frame longer
// than a tenth of a second is a stall (a tab switch, a scene load) and is not counted.
namespace engine {

class RenderScale {
 public:
  static constexpr double kMaxScale = 2.0;
  static constexpr double kMinShare = 0.5;         // of the ceiling, the lowest the scene goes
  static constexpr int kWindow = 30;               // frames averaged before a decision
  static constexpr double kStep = 0.85;            // each step down keeps this much of a side
  static constexpr double kSlowFactor = 1.15;      // a mean this far over the budget is slow
  static constexpr double kSteadyFactor = 1.05;    // a mean within this of the budget is on budget
  static constexpr int kSteadyWindowsToRise = 20;  // windows on budget before trying a step up

  // `pixelRatio` is the device's (window.devicePixelRatio).
  explicit RenderScale(double pixelRatio);

  // One frame's length against the frame budget (1000 / the target rate). True when the scale
  // changed, so the canvas should be resized.
  bool Sample(double frameMs, double budgetMs);
  // The device's pixel ratio changed (the window moved to another screen, a zoom): starts over.
  void SetPixelRatio(double pixelRatio);

  double scale() const { return scale_; }
  double ceiling() const { return ceiling_; }

 private:
  double ceiling_ = 1.0;
  double floor_ = 1.0;
  double scale_ = 1.0;
  double pixelRatio_ = 1.0;
  double sumMs_ = 0.0;
  int frames_ = 0;
  int steadyWindows_ = 0;
  int riseAfter_ = kSteadyWindowsToRise;
  bool justRose_ = false;
};

}  // namespace engine
