#pragma once
// PanelSettingsController: the settings panel. Music and effects volumes, mute, language, calmer
// shakes and flashes, damage numbers on or off; every change is stored at once and applied at
// once (sound through the audio settings, effects through the comfort settings, the language
// through the lookup, which re-renders every localized text).
#include <string>
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"
#include "engine/data/Localization.h"

namespace Vesk::UI {

class PanelSettingsController : public engine::Component {
  RUMBLE_TYPE(PanelSettingsController, engine::Component)

 public:
  engine::Ref<engine::Slider> sliderMusic;    // 0..1
  engine::Ref<engine::Slider> sliderEffects;  // 0..1
  engine::Ref<engine::Label> txtMute;
  engine::Ref<engine::Label> txtReduceEffects;
  engine::Ref<engine::Label> txtDamageNumbers;
  engine::Ref<engine::Label> txtLanguage;
  std::string strOn;   // empty: the localized ON
  std::string strOff;  // empty: the localized OFF

  static constexpr const char* kLanguageKey = "Settings_Language";

  void OnEnable() override;
  void Show();
  void Hide();
  void OnMusicChanged();
  void OnEffectsChanged();
  void ToggleMute();
  void ToggleReduceEffects();
  void ToggleDamageNumbers();
  // Steps through the offered languages in their table order.
  void NextLanguage();
  void SetLanguage(int _intLang);

  // The stored language, if the player chose one (applied when the game starts).
  static void ApplyStoredLanguage();
  static const std::vector<engine::SystemLanguage>& Languages();
  static std::string LanguageName(engine::SystemLanguage language);

 private:
  void Refresh();
  std::string OnOff(bool on) const;
};

}  // namespace Vesk::UI
