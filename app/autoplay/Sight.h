#pragma once
// Sight: what a player sees of one frame, as the autoplay bot reads it. Positions on the ground
// are world x and z; screen points are pixels from the bottom-left, as the input takes them.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rumble::autoplay {

// A patch of ground drawn as a warning or a trap, as an oriented rectangle.
struct GroundPatch {
  engine::Vec2 center{0.f};
  engine::Vec2 halfU{0.f};  // half of one side, as a vector
  engine::Vec2 halfV{0.f};  // half of the other side
  float danger = 1.f;       // how much worse standing here is than standing elsewhere
  bool urgent = false;      // a blow is coming: the deeper inside, the worse
  // Where the enemy whose blow it warns of stands, for a patch that moves with its enemy.
  std::optional<engine::Vec2> owner{};
  bool Contains(engine::Vec2 point, float margin) const;
  // How far inside (with the margin) the point stands: the walk to the nearest edge; 0 outside.
  float Depth(engine::Vec2 point, float margin) const;
};

struct SeenProjectile {
  engine::Vec2 position{0.f};
  engine::Vec2 direction{0.f, 1.f};  // unit, on the ground
};

struct SeenPickup {
  std::string name;  // the power-up's name: the pickup's object name without " Pickup"
  engine::Vec2 position{0.f};
};

struct SeenSlot {
  const void* id = nullptr;  // the slot's object, to tell one slot from another between frames
  engine::Vec2 position{0.f};
  engine::Vec2 approach{0.f};  // its guide ring, where a fighter stands to punch it
  int price = 0;               // gems, as its price tag shows
};

struct Sight {
  bool hasPlayer = false;
  engine::Vec2 player{0.f};
  float health = 0.f;  // the player's health bar
  float maxHealth = 0.f;
  bool playing = false;  // the start control is gone and no panel stops play
  int gems = 0;          // the gem label

  std::vector<engine::Vec2> enemies;  // standing enemies of the rooms in play
  // Those of them that stand idle, waiting for their room to start (a cleared room's doorway
  // shows the next one's).
  std::vector<engine::Vec2> waiting;
  std::vector<engine::Vec2> guarded;  // those of them crouched behind spikes that hurt whoever punches
  std::vector<GroundPatch> hazards;
  std::vector<GroundPatch> walls;  // walls and closed doors: the fighter stops at them
  std::vector<SeenProjectile> projectiles;
  std::vector<SeenPickup> pickups;
  std::vector<SeenSlot> slots;
  std::vector<engine::Vec2> guides;

  std::optional<engine::Vec2> startControl;  // where to tap to start, while it shows
  bool continueShown = false;
  std::optional<engine::Vec2> continueButton;  // the pay-with-gems button, when it can be pressed
  bool resultShown = false;
  // The pause panel's resume button, while the panel shows (a lost focus opens it).
  std::optional<engine::Vec2> resumeButton;

  engine::Vec2 cameraRight{1.f, 0.f};  // the camera's right and forward, flattened on the ground
  engine::Vec2 cameraForward{0.f, 1.f};
};

}  // namespace rumble::autoplay
