#include "Script/UI/SmallIconManager.h"

#include "Script/Character/Skill/AbstractSkillModule.h"
#include "Script/Manager/GameManager.h"
#include "Script/UI/PowerUpSmallIcon.h"
#include "engine/core/EventBus.h"

namespace Vesk::UI {

void SmallIconManager::Awake() {
  instance = this;
  engine::EventBus::Listen(*this, &SmallIconManager::OnSkillCooldownChanged);
}

PowerUpSmallIcon* SmallIconManager::GetIcon(const std::string& name) const { return IconWithin(name); }

PowerUpSmallIcon* SmallIconManager::IconWithin(std::string_view name) const {
  for (const auto& icon : listOfSmallIcon)
    if (icon && name.find(icon->gameObject().name()) != std::string_view::npos) return icon.get();
  return nullptr;
}

void SmallIconManager::ShowSmallIcon(PowerUpSmallIcon* _smallIcon) {
  if (!_smallIcon) return;
  _smallIcon->gameObject().SetActive(true);
  if (GameManager::instance) GameManager::instance->AddListPowerUp(_smallIcon->gameObject().name());
}

void SmallIconManager::OnSkillCooldownChanged(const Gameplay::SkillCooldownChanged& cooldown) {
  if (PowerUpSmallIcon* icon = IconWithin(cooldown.skillName)) icon->SetCooldown(cooldown.fill);
}

}  // namespace Vesk::UI
