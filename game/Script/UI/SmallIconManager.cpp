/*
 * Turns power-up and cool-down events into changes on the row of small icons. Both handlers find
 * their icon through IconWithin, so the object names of the icons are the link between an event
 * and its picture. An event whose name matches no icon is dropped.
 */
#include "Script/UI/SmallIconManager.h"

#include "Script/Character/Skill/AbstractSkillModule.h"
#include "Script/Manager/GameManager.h"
#include "Script/Room/UpgradeTrigger/AbstractUpgradeTriggerModule.h"
#include "Script/UI/PowerUpSmallIcon.h"
#include "engine/core/EventBus.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::UI {

void SmallIconManager::Bind(engine::Binder<SmallIconManager>& b) {
  b.Field(BIND(listOfSmallIcon));
  b.Method(BIND(HideAllIcon));
}

void SmallIconManager::Awake() {
  instance = this;
  engine::EventBus::Listen(*this, &SmallIconManager::OnSkillCooldownChanged);
  engine::EventBus::Listen(*this, &SmallIconManager::OnPowerUpTaken);
}

PowerUpSmallIcon* SmallIconManager::GetIcon(const std::string& name) const { return IconWithin(name); }

// The icon's name is sought inside the given name, not the reverse: an icon "Fire" answers to
// "FireBall". List order decides between several matches, so a longer name must stand before a
// shorter one it contains.
PowerUpSmallIcon* SmallIconManager::IconWithin(std::string_view name) const {
  for (const auto& icon : listOfSmallIcon)
    if (icon && name.find(icon->gameObject().name()) != std::string_view::npos) return icon.get();
  return nullptr;
}

void SmallIconManager::ShowSmallIcon(PowerUpSmallIcon* _smallIcon) {
  if (!_smallIcon) return;
  _smallIcon->gameObject().SetActive(true);
  // The icon's own object name is recorded, not the longer pickup name that found it.
  if (GameManager::instance) GameManager::instance->AddListPowerUp(_smallIcon->gameObject().name());
}

void SmallIconManager::HideAllIcon() {
  for (const auto& icon : listOfSmallIcon)
    if (icon && icon->isActiveAndEnabled()) icon->gameObject().SetActive(false);
}

engine::Routine SmallIconManager::MoveSmallIcon(engine::Ref<engine::Transform> parent) {
  // Indexed, with the size read again after each wait, so the list may change between frames
  // without leaving a stale iterator. Hidden and null entries use up a frame too.
  for (std::size_t i = 0; i < listOfSmallIcon.size(); ++i) {
    PowerUpSmallIcon* icon = listOfSmallIcon[i].get();
    if (icon && parent && icon->gameObject().activeInHierarchy()) {
      icon->transform().SetParent(parent.get(), true);
      icon->HideCoolDownMask();
    }
    co_await engine::NextFrame{};
  }
}

void SmallIconManager::OnSkillCooldownChanged(const Gameplay::SkillCooldownChanged& cooldown) {
  if (PowerUpSmallIcon* icon = IconWithin(cooldown.skillName)) icon->SetCooldown(cooldown.fill);
}

void SmallIconManager::OnPowerUpTaken(const Gameplay::PowerUpTaken& taken) {
  PowerUpSmallIcon* icon = IconWithin(taken.pickupName);
  if (!icon) return;
  ShowSmallIcon(icon);
  // A level of zero or less leaves the number on the icon as it is.
  if (taken.level > 0) icon->SetLevel(taken.level);
}

}  // namespace Vesk::UI
