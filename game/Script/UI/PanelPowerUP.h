#pragma once
// PanelPowerUP: a panel that offers a weighted random choice of power-up buttons, either showing
// buttons placed in it (all different) or creating them from templates (repeats allowed, copies
// reused by template name). Scene controls open and close it.
#include <array>
#include <string>
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

class PowerUpButton;

class PanelPowerUP : public engine::Component {
  RUMBLE_TYPE(PanelPowerUP, engine::Component)

 public:
  struct PowerUpObjectClass {
    RUMBLE_RECORD(PowerUpObjectClass)
    std::string name;                         // designer's note only
    engine::Ref<PowerUpButton> objectPrefab;  // template to create, or the placed button to show
    float spawnChance = 0.f;                  // relative weight, 0..1
  };
  static constexpr int kPlaces = 3;

  int totalToActivated = 3;  // buttons per offer; clamped to kPlaces
  std::vector<PowerUpObjectClass> powerUpSelectionButton;
  engine::Ref<engine::Transform> selectionParent;
  std::array<int, kPlaces> activePowerUp{};
  std::vector<engine::Ref<PowerUpButton>> listOfPowerUpButton;        // created, hidden, reusable
  std::vector<engine::Ref<PowerUpButton>> listOfActivePowerUpButton;  // created, shown now
  bool doInstantiate = false;
  int _card1 = 0, _card2 = 0, _card3 = 0;

  const std::vector<PowerUpObjectClass>& PowerUpObjectClasses() const { return powerUpSelectionButton; }

  void RandomizePowerUp();
  void ResetPowerUP(bool hide);
  // How many buttons the next offer shows: totalToActivated within the places, and in the placed
  // mode no more than the distinct options that can be drawn at all.
  int OfferSize() const;
  // How many positions of activePowerUp the current offer filled.
  int offeredCount() const { return offered_; }

 private:
  int DrawIndex() const;
  bool Drawn(int index, int upTo) const;
  void InstantiatePowerUp(PowerUpButton& selectedPowerUp);
  static void SetShown(PowerUpButton* button, bool shown);
  int offered_ = 0;
};

}  // namespace Vesk::UI
