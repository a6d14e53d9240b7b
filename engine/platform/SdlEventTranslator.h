#pragma once
// SdlEventTranslator: SDL events into engine::Input events and window signals. The mouse is the
// finger Input::kMouseFinger; touches keep SDL's finger ids. Positions become drawable pixels
// with the origin at the bottom-left.
#include <SDL2/SDL.h>

#include "engine/input/Input.h"

namespace engine {

struct WindowSignals {
  bool quit = false;
  bool toggleFullscreen = false;  // F11
  bool toggleFrameStats = false;  // F3
  bool resized = false;
  bool focusLost = false;
  bool focusGained = false;
};

class SdlEventTranslator {
 public:
  // Window size in SDL's window coordinates and the drawable size in pixels (they differ on
  // high-density displays).
  void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  // Pushes what the event means into Input and notes window signals.
  void Translate(const SDL_Event& event, WindowSignals& signals) const;
  static Key MapKey(SDL_Keycode key);
  // A game driven by a program (a replay, the bot) hears neither the window's mouse, touches and
  // keys nor, when `focus` is false too, its focus changes: they would make it another game.
  void LeaveOutDevices(bool focus) {
    devices_ = false;
    focus_ = focus;
  }

 private:
  Vec2 MousePixels(int x, int y) const;
  Vec2 TouchPixels(float x, float y) const;
  bool devices_ = true;  // mouse, touches and keys reach Input
  bool focus_ = true;    // focus changes reach Input and the window signals
  int windowWidth_ = 540, windowHeight_ = 960;
  int drawableWidth_ = 540, drawableHeight_ = 960;
};

}  // namespace engine
