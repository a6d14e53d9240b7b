#include "Script/UI/SmallIconManager.h"

#include "Script/Manager/GameManager.h"
#include "Script/UI/PowerUpSmallIcon.h"

namespace Vesk::UI {

void SmallIconManager::Awake() { instance = this; }

PowerUpSmallIcon* SmallIconManager::GetIcon(const std::string& name) const {
  for (const auto& icon : listOfSmallIcon)
    if (icon && name.find(icon->gameObject().name()) != std::string::npos) return icon.get();
  return nullptr;
}

void SmallIconManager::ShowSmallIcon(PowerUpSmallIcon* _smallIcon) {
  if (!_smallIcon) return;
  _smallIcon->gameObject().SetActive(true);
  if (GameManager::instance) GameManager::instance->AddListPowerUp(_smallIcon->gameObject().name());
}

}  // namespace Vesk::UI
