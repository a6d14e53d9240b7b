#include "Script/Character/PlayerHealth.h"

#include <algorithm>
#include <cmath>

#include "Script/Character/PlayerHeart.h"
#include "engine/core/TypeRegistry.h"

void PlayerHealth::Bind(engine::Binder<PlayerHealth>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(hearthPrefab));
  b.Field(BIND(playerHealth)).Unit(HealthPoints).Min(0);
  b.Field(BIND(playerCurrentHealth)).Unit(HealthPoints).Min(0);
  b.Field(BIND(maxValueForEach)).Unit(HealthPoints).Min(0);
  b.Field(BIND(parent));
  b.Method(BIND(SetHearth));
}

void PlayerHealth::SetHealth(int maxHealth, int currentPlayerHealth) {
  playerHealth = maxHealth;
  playerCurrentHealth = currentPlayerHealth;
  SetHearth();
}

void PlayerHealth::SetHearth() {
  // Without a positive share per heart there is no row to draw (and no division to make).
  if (maxValueForEach <= 0) return;
  int count = static_cast<int>(std::ceil(static_cast<double>(playerHealth) / maxValueForEach));
  if (count <= 0) return;
  int remaining = playerCurrentHealth;
  for (int index = 0; index < count; ++index) {
    while (static_cast<int>(listHearthPrefab.size()) < count)
      if (!AddHeart()) return;
    PlayerHeart* heart = listHearthPrefab[static_cast<std::size_t>(index)].get();
    // The hearts standing for the highest health points empty first.
    int value = std::max(0, remaining - maxValueForEach * (count - index - 1));
    if (heart) heart->InitHeart(value, maxValueForEach);
    remaining -= value;
  }
}

bool PlayerHealth::AddHeart() {
  if (!hearthPrefab) return false;
  PlayerHeart& heart = engine::Instantiate(*hearthPrefab, parent.get());
  // The newest heart is shown first.
  heart.transform().SetAsFirstSibling();
  heart.gameObject().SetActive(true);
  listHearthPrefab.push_back(&heart);
  return true;
}
