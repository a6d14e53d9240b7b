#pragma once
// HudLink: what room and pickup code asks of the level's HUD without knowing its classes. The
// HUD side defines these (Script/UI/HudLink.cpp); each call does nothing when the level has no
// HUD, so rooms and pickups also run in scenes and tests without one.
#include <string>

namespace engine {
class Component;
}

namespace Vesk::Gameplay {
class CharacterStatusModule;
}

namespace Vesk::HudLink {

// Slides the boss bar in (bound to `status` when one is given) or, with playBackward, out.
void SetHPBoss(Gameplay::CharacterStatusModule* status, bool playBackward);
// Switches the level's result panel on.
void ShowPanelResult();
// Icons are handed out as plain components, so callers need no HUD class.
// The first icon of the row whose object name is contained in `name`, or null.
engine::Component* GetIcon(const std::string& name);
// Shows the icon and records its name in the attempt's result record.
void ShowSmallIcon(engine::Component* icon);
// Writes the run level on the icon.
void SetIconLevel(engine::Component* icon, int level);

}  // namespace Vesk::HudLink
