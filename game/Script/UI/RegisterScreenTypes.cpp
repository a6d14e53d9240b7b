/*
 * Registers the component types of the menus, panels and screen helpers with the type registry.
 * One call covers the power-up cards and icons, the result, continue, pause and settings panels,
 * the start and end screens, stage selection and the layout helpers. The function keeps no state
 * and only fills the registry it is given.
 */
#include "GameTypes.h"
#include "Script/UI/CaptionModule.h"
#include "Script/UI/Debugger.h"
#include "Script/UI/EndScreenController.h"
#include "Script/UI/ExpandParentOnChildCount.h"
#include "Script/UI/GDPR.h"
#include "Script/UI/InitialScreenController.h"
#include "Script/UI/LevelSelection/StageSelectionButtonController.h"
#include "Script/UI/LevelSelection/StageSelectionGrid.h"
#include "Script/UI/PanelContinueController.h"
#include "Script/UI/PanelPauseController.h"
#include "Script/UI/PanelPowerUP.h"
#include "Script/UI/PanelResultController.h"
#include "Script/UI/PanelSettingsController.h"
#include "Script/UI/PauseOnInterruptModule.h"
#include "Script/UI/PowerUpButton.h"
#include "Script/UI/PowerUpSmallIcon.h"
#include "Script/UI/SafeAreaFitter.h"
#include "Script/UI/ScreenNavigator.h"
#include "Script/UI/SmallIconManager.h"
#include "Script/UI/StageSetter.h"
#include "Script/UI/TouchTargetPadder.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIMotion.h"

namespace Vesk {

using namespace UI;

void RegisterScreenTypes(engine::TypeRegistry& registry) {
  // This type is declared in the global namespace, while SmallIconManager and PowerUpButton live
  // in Vesk::UI; the using directive above lets both kinds be named without a prefix.
  registry.Register<PowerUpSmallIcon>();
  registry.Register<SmallIconManager>();
  registry.Register<PowerUpButton>();
  // A type nested in PanelPowerUP needs its own registration, as registering the panel names only
  // the panel; it is listed ahead of its owner.
  registry.Register<PanelPowerUP::PowerUpObjectClass>();
  registry.Register<PanelPowerUP>();
  registry.Register<PanelResultController>();
  registry.Register<PanelContinueController>();
  registry.Register<PanelPauseController>();
  registry.Register<PauseOnInterruptModule>();
  registry.Register<InitialScreenController>();
  registry.Register<GDPR>();
  registry.Register<EndScreenController>();
  registry.Register<StageSetter>();
  registry.Register<StageSelectionButtonController>();
  registry.Register<StageSelectionGrid>();
  registry.Register<PanelSettingsController>();
  registry.Register<CaptionModule>();
  // Declared with RUMBLE_BARE_TYPE where its neighbour TouchTargetPadder uses RUMBLE_TYPE, yet it
  // is registered in the same way.
  registry.Register<SafeAreaFitter>();
  registry.Register<TouchTargetPadder>();
  registry.Register<ExpandParentOnChildCount>();
  registry.Register<Debugger>();
  registry.Register<ScreenNavigator>();
}

}  // namespace Vesk
