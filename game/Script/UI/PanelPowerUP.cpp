/*
 * Draws an offer of power-up buttons by weight and shows it. RandomizePowerUp clears the previous
 * offer, asks OfferSize how many places to fill, then fills them one by one with DrawIndex. In
 * placed mode activePowerUp records which buttons to hide later; in the creating mode copies move
 * between the active list and the reusable list, so ResetPowerUP must run before each new draw.
 */
#include "Script/UI/PanelPowerUP.h"

#include <algorithm>

#include "Script/UI/PowerUpButton.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::UI {

void PanelPowerUP::PowerUpObjectClass::Bind(engine::Binder<PowerUpObjectClass>& b) {
  b.Field(BIND(name));
  b.Field(BIND(objectPrefab));
  b.Field(BIND(spawnChance)).Range(0, 1);
}

void PanelPowerUP::Bind(engine::Binder<PanelPowerUP>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(totalToActivated)).Unit(Count).Range(0, kPlaces);
  b.Field(BIND(powerUpSelectionButton));
  b.Field(BIND(selectionParent));
  b.Field(BIND(listOfPowerUpButton));
  b.Field(BIND(listOfActivePowerUpButton));
  b.Field(BIND(doInstantiate));
  b.Method(BIND(RandomizePowerUp));
  b.Method(BIND(ResetPowerUP));
  // Reports options with an empty button by their index. At run time Drawable passes over them, so
  // they cost a choice but do not break the draw.
  b.Check([](const PanelPowerUP& p, std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < p.powerUpSelectionButton.size(); ++i)
      if (!p.powerUpSelectionButton[i].objectPrefab)
        problems.push_back("powerUpSelectionButton[" + std::to_string(i) + "].objectPrefab is empty");
  });
}

namespace {
// An option without a button can never be shown, so it takes no part in the draw.
bool Drawable(const PanelPowerUP::PowerUpObjectClass& option) {
  return option.spawnChance > 0.f && option.objectPrefab;
}
}  // namespace

int PanelPowerUP::OfferSize() const {
  int size = std::clamp(totalToActivated, 0, kPlaces);
  int drawable =
      static_cast<int>(std::count_if(powerUpSelectionButton.begin(), powerUpSelectionButton.end(), Drawable));
  // Repeats are allowed when buttons are created, so any drawable option fills every place.
  if (drawable == 0) return 0;
  // The cap matters in placed mode: with more places than distinct drawable options, the redraw
  // loop in RandomizePowerUp would never end.
  return doInstantiate ? size : std::min(size, drawable);
}

int PanelPowerUP::DrawIndex() const {
  float total = 0.f;
  for (const PowerUpObjectClass& option : powerUpSelectionButton)
    if (Drawable(option)) total += option.spawnChance;
  float r = engine::Random::Range(0.f, total);
  float running = 0.f;
  int last = -1;
  for (std::size_t k = 0; k < powerUpSelectionButton.size(); ++k) {
    if (!Drawable(powerUpSelectionButton[k])) continue;
    running += powerUpSelectionButton[k].spawnChance;
    last = static_cast<int>(k);
    if (running >= r) return last;
  }
  // Rounding can leave the running sum a hair below a draw at the very top.
  return last;
}

// Looks at the first upTo places only: the rest hold 0 after a reset, which would pass for a drawn
// option 0.
bool PanelPowerUP::Drawn(int index, int upTo) const {
  for (int p = 0; p < upTo; ++p)
    if (activePowerUp[static_cast<std::size_t>(p)] == index) return true;
  return false;
}

void PanelPowerUP::RandomizePowerUp() {
  ResetPowerUP(false);
  const int size = OfferSize();
  int place = 0;
  while (place < size) {
    int k = DrawIndex();
    PowerUpButton* button = powerUpSelectionButton[static_cast<std::size_t>(k)].objectPrefab.get();
    if (doInstantiate) {
      InstantiatePowerUp(*button);
    } else {
      // A repeat is thrown away and drawn again for the same place, since place has not moved on.
      if (Drawn(k, place)) continue;
      SetShown(button, true);
    }
    activePowerUp[static_cast<std::size_t>(place)] = k;
    ++place;
  }
  offered_ = size;
}

void PanelPowerUP::InstantiatePowerUp(PowerUpButton& selectedPowerUp) {
  const std::string& templateName = selectedPowerUp.gameObject().name();
  auto reused = std::find_if(listOfPowerUpButton.begin(), listOfPowerUpButton.end(), [&](const auto& button) {
    return button && button->gameObject().name().find(templateName) != std::string::npos;
  });
  if (reused == listOfPowerUpButton.end()) {
    PowerUpButton& copy = engine::Instantiate(selectedPowerUp, selectionParent.get());
    listOfActivePowerUpButton.emplace_back(&copy);
    SetShown(&copy, true);
    return;
  }
  // The entry is copied and shown before the erase, which invalidates the iterator.
  listOfActivePowerUpButton.push_back(*reused);
  SetShown(reused->get(), true);
  listOfPowerUpButton.erase(reused);
}

void PanelPowerUP::ResetPowerUP(bool hide) {
  if (doInstantiate) {
    for (const auto& button : listOfActivePowerUpButton) {
      listOfPowerUpButton.push_back(button);
      SetShown(button.get(), false);
    }
    listOfActivePowerUpButton.clear();
  } else {
    // Unfilled places hold 0, so the first option's button may be hidden without having been
    // offered. RandomizePowerUp resets before it draws, so this cannot hide a button of the new
    // offer.
    for (int& k : activePowerUp) {
      if (k >= 0 && k < static_cast<int>(powerUpSelectionButton.size()))
        SetShown(powerUpSelectionButton[static_cast<std::size_t>(k)].objectPrefab.get(), false);
      k = 0;
    }
  }
  offered_ = 0;
  // Closing the panel also sets the time scale back to 1. RandomizePowerUp passes false, which
  // keeps the panel open and time as it is between offers.
  if (hide) {
    gameObject().SetActive(false);
    engine::Time::SetTimeScale(1.f);
  }
}

void PanelPowerUP::SetShown(PowerUpButton* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

}  // namespace Vesk::UI
