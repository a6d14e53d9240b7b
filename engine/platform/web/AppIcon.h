#pragma once
// AppIcon: the icon a phone shows for the installed web app, drawn by the game's own sprite code:
// the attack badge on the arena's sky. It fills the whole square (launchers cut their own shape
// out of it) and keeps the badge inside the middle 80%, which every launcher's mask leaves whole.
#include "engine/render/SpriteFactory.h"

namespace engine {

class AppIcon {
 public:
  static constexpr const char* kBadge = "icon_attack";
  static constexpr float kBadgeShare = 0.64f;  // of the icon's side

  // An opaque `size` x `size` image; empty for a size below 16.
  static SpriteImage Draw(int size);
};

}  // namespace engine
