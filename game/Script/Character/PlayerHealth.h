#pragma once
// PlayerHealth: turns a health value into a row of heart icons; driven only through SetHealth.
#include <vector>

#include "Script/EngineFwd.h"

class PlayerHeart;

class PlayerHealth : public engine::Component {
 public:
  engine::Ref<PlayerHeart> hearthPrefab;
  int playerHealth = 0;         // maximum health shown
  int playerCurrentHealth = 0;  // current health shown
  int maxValueForEach = 0;      // health points of one full heart
  std::vector<engine::Ref<PlayerHeart>> listHearthPrefab;  // oldest first
  engine::Ref<engine::Transform> parent;

  void SetHealth(int maxHealth, int currentPlayerHealth);
  void SetHearth();
};
