#pragma once
// PlayerHealth: turns a health value into a row of heart icons, full, half or empty; driven only
// through SetHealth. The row only grows: hearts beyond a later, shorter row keep their state.
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

class PlayerHeart;

class PlayerHealth : public engine::Component {
  RUMBLE_TYPE(PlayerHealth, engine::Component)

 public:
  engine::Ref<PlayerHeart> hearthPrefab;                   // copied to make each heart
  int playerHealth = 0;                                    // maximum health shown, health points
  int playerCurrentHealth = 0;                             // current health shown, health points
  int maxValueForEach = 0;                                 // health points of one full heart
  std::vector<engine::Ref<PlayerHeart>> listHearthPrefab;  // oldest first
  engine::Ref<engine::Transform> parent;                   // where new hearts are placed

  void SetHealth(int maxHealth, int currentPlayerHealth);
  // Rebuilds the row: one heart per maxValueForEach points of playerHealth, rounded up.
  void SetHearth();

 private:
  bool AddHeart();
};
