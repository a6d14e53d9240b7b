/*
 * Carries presses and slider moves on the settings panel to the audio settings, the comfort
 * settings and the localization, and copies their values back onto the controls. The panel keeps
 * no copy of a setting, so Refresh reads each value from its owner. The toggles and SetLanguage
 * change the owner first and call Refresh after, which lets the labels show the new state. The
 * volume handlers skip Refresh, because the slider already stands at the value it sends.
 */
#include "Script/UI/PanelSettingsController.h"

#include <algorithm>

#include "engine/audio/AudioSettings.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/ComfortSettings.h"
#include "engine/data/SettingsStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Vesk::UI {

using engine::AudioSettings;
using engine::ComfortSettings;
using engine::Localization;
using engine::SystemLanguage;

void PanelSettingsController::Bind(engine::Binder<PanelSettingsController>& b) {
  b.Field(BIND(sliderMusic));
  b.Field(BIND(sliderEffects));
  b.Field(BIND(txtMute));
  b.Field(BIND(txtReduceEffects));
  b.Field(BIND(txtDamageNumbers));
  b.Field(BIND(txtLanguage));
  b.Field(BIND(strOn));
  b.Field(BIND(strOff));
  b.Method(BIND(Show));
  b.Method(BIND(Hide));
  b.Method(BIND(OnMusicChanged));
  b.Method(BIND(OnEffectsChanged));
  b.Method(BIND(ToggleMute));
  b.Method(BIND(ToggleReduceEffects));
  b.Method(BIND(ToggleDamageNumbers));
  b.Method(BIND(NextLanguage));
  b.Method(BIND(SetLanguage));
}

// The order here is the order NextLanguage steps through. A language added here also needs a case
// in LanguageName, or it is shown as English.
const std::vector<SystemLanguage>& PanelSettingsController::Languages() {
  static const std::vector<SystemLanguage> kLanguages{SystemLanguage::English, SystemLanguage::French,
                                                      SystemLanguage::German, SystemLanguage::Italian,
                                                      SystemLanguage::Spanish};
  return kLanguages;
}

// Each language is named in itself, whatever language is current. A value without a case of its
// own reads "English".
std::string PanelSettingsController::LanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::French:
      return "Français";
    case SystemLanguage::German:
      return "Deutsch";
    case SystemLanguage::Italian:
      return "Italiano";
    case SystemLanguage::Spanish:
      return "Español";
    default:
      return "English";
  }
}

// A text set on the panel wins and stays the same in every language; only an empty one falls back
// to the localized word.
std::string PanelSettingsController::OnOff(bool on) const {
  const std::string& designed = on ? strOn : strOff;
  return designed.empty() ? Localization::Get(on ? engine::TextId::On : engine::TextId::Off) : designed;
}

void PanelSettingsController::ApplyStoredLanguage() {
  if (!engine::SettingsStore::HasKey(kLanguageKey)) return;
  auto language = static_cast<SystemLanguage>(engine::SettingsStore::GetInt(kLanguageKey, 10));
  // A stored number that is not an offered language is ignored, and the current language stays.
  if (Localization::IsOffered(language)) Localization::SetLanguage(language);
}

void PanelSettingsController::OnEnable() { Refresh(); }

void PanelSettingsController::Show() {
  gameObject().SetActive(true);
  // Called directly, so the controls are brought up to date even when the panel was already
  // active.
  Refresh();
}

void PanelSettingsController::Hide() { gameObject().SetActive(false); }

void PanelSettingsController::OnMusicChanged() {
  if (sliderMusic) AudioSettings::SetMusicVolume(sliderMusic->value());
}

void PanelSettingsController::OnEffectsChanged() {
  if (sliderEffects) AudioSettings::SetEffectsVolume(sliderEffects->value());
}

void PanelSettingsController::ToggleMute() {
  AudioSettings::SetMuted(!AudioSettings::muted());
  Refresh();
}

void PanelSettingsController::ToggleReduceEffects() {
  ComfortSettings::SetReduceShakeAndFlash(!ComfortSettings::reduceShakeAndFlash());
  Refresh();
}

void PanelSettingsController::ToggleDamageNumbers() {
  ComfortSettings::SetDamageNumbers(!ComfortSettings::damageNumbers());
  Refresh();
}

void PanelSettingsController::NextLanguage() {
  const auto& languages = Languages();
  auto it = std::find(languages.begin(), languages.end(), Localization::currentLanguage());
  // Italian is at index 3, so (3 + 1) % 5 gives 4, Spanish; from Spanish, (4 + 1) % 5 wraps to 0,
  // English. A current language outside the list also starts at 0.
  std::size_t next =
      it == languages.end() ? 0 : (static_cast<std::size_t>(it - languages.begin()) + 1) % languages.size();
  SetLanguage(static_cast<int>(languages[next]));
}

void PanelSettingsController::SetLanguage(int _intLang) {
  auto language = static_cast<SystemLanguage>(_intLang);
  // Checked before the store is written, so a number that is not offered changes neither the
  // stored choice nor the running game.
  if (!Localization::IsOffered(language)) return;
  engine::SettingsStore::SetInt(kLanguageKey, _intLang);
  Localization::SetLanguage(language);
  Refresh();
}

void PanelSettingsController::Refresh() {
  // Written without notifying, so showing the panel never writes the store.
  if (sliderMusic) sliderMusic->SetValueWithoutNotify(AudioSettings::musicVolume());
  if (sliderEffects) sliderEffects->SetValueWithoutNotify(AudioSettings::effectsVolume());
  if (txtMute) txtMute->SetText(OnOff(AudioSettings::muted()));
  if (txtReduceEffects) txtReduceEffects->SetText(OnOff(ComfortSettings::reduceShakeAndFlash()));
  if (txtDamageNumbers) txtDamageNumbers->SetText(OnOff(ComfortSettings::damageNumbers()));
  if (txtLanguage) txtLanguage->SetText(LanguageName(Localization::currentLanguage()));
}

}  // namespace Vesk::UI
