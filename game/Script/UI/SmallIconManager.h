#pragma once
// SmallIconManager: the level's row of small power-up icons, matched by object name.
#include <string>
#include <vector>

#include "Script/EngineFwd.h"

class PowerUpSmallIcon;

namespace Vesk::UI {

class SmallIconManager : public engine::Component {
 public:
  static inline engine::PerRuntime<SmallIconManager> instance;
  std::vector<engine::Ref<PowerUpSmallIcon>> listOfSmallIcon;

  void Awake() override;
  // The first icon whose object name is contained in `name`, or null.
  PowerUpSmallIcon* GetIcon(const std::string& name) const;
  void ShowSmallIcon(PowerUpSmallIcon* _smallIcon);
};

}  // namespace Vesk::UI
