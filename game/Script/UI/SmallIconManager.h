#pragma once
// SmallIconManager: the level's row of small power-up icons, matched by object name. Taking a
// power-up shows its icon and records it for the result panel; the skills' cool-downs show on
// their icons as the skills report them.
#include <string>
#include <string_view>
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

class PowerUpSmallIcon;

namespace Vesk::Gameplay {
struct PowerUpTaken;
struct SkillCooldownChanged;
}  // namespace Vesk::Gameplay

namespace Vesk::UI {

class SmallIconManager : public engine::Component {
  RUMBLE_TYPE(SmallIconManager, engine::Component)

 public:
  static inline engine::PerRuntime<SmallIconManager> instance;
  std::vector<engine::Ref<PowerUpSmallIcon>> listOfSmallIcon;

  void Awake() override;
  // The first icon whose object name is contained in `name`, or null.
  PowerUpSmallIcon* GetIcon(const std::string& name) const;
  void ShowSmallIcon(PowerUpSmallIcon* _smallIcon);
  void HideAllIcon();
  // Moves the shown icons under `parent`, one list entry a frame, keeping their world place.
  engine::Routine MoveSmallIcon(engine::Ref<engine::Transform> parent);

 private:
  PowerUpSmallIcon* IconWithin(std::string_view name) const;
  void OnSkillCooldownChanged(const Gameplay::SkillCooldownChanged& cooldown);
  void OnPowerUpTaken(const Gameplay::PowerUpTaken& taken);
};

}  // namespace Vesk::UI
