#pragma once
// FocusResponse: what the game does when the player leaves it (another app, a hidden tab, a
// blurred window) and comes back: components hear OnApplicationPause and sound stays quiet while
// the player is away. Every backend answers its own focus events with it.
namespace engine {

class Runtime;

class FocusResponse {
 public:
  static void Apply(Runtime& runtime, bool gained);
};

}  // namespace engine
