// The settings panel stores each choice at once and applies it at once: sound volumes and mute,
// language, calmer shakes and flashes, damage numbers.
#include "Script/UI/CaptionModule.h"
#include "Script/UI/PanelSettingsController.h"
#include "engine/audio/AudioSettings.h"
#include "engine/data/ComfortSettings.h"
#include "engine/data/Localization.h"
#include "engine/data/SettingsStore.h"
#include "engine/fx/DamageNumberSpawner.h"
#include "engine/motion/ScreenEffects.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/GameFixture.h"

namespace {

using engine::SystemLanguage;
using Vesk::UI::PanelSettingsController;

// The panel's handlers are called directly by the tests, as the sliders and labels here are not
// wired to them. The language is global to the process, so it is set to English on the way in and
// put back on the way out, or a test here would change the texts of the next one.
class SettingsPanelTest : public gametest::GameTest {
 protected:
  SettingsPanelTest() {
    engine::Localization::SetLanguage(SystemLanguage::English);
    engine::GameObject& object = engine::GameObject::Create("Settings");
    // Off while the fields are filled in, so the panel cannot come up with sliders or labels still
    // null. Show is what the tests open it with.
    object.SetActive(false);
    panel = &object.AddComponent<PanelSettingsController>();
    panel->sliderMusic = &Child("Music").AddComponent<engine::Slider>();
    panel->sliderEffects = &Child("Effects").AddComponent<engine::Slider>();
    panel->txtMute = &Child("Mute").AddComponent<engine::Label>();
    panel->txtReduceEffects = &Child("Reduce").AddComponent<engine::Label>();
    panel->txtDamageNumbers = &Child("Numbers").AddComponent<engine::Label>();
    panel->txtLanguage = &Child("Language").AddComponent<engine::Label>();
  }
  ~SettingsPanelTest() override { engine::Localization::SetLanguage(SystemLanguage::English); }
  // Hangs the child below the panel's own transform, so the panel must have been added before the
  // first call.
  engine::GameObject& Child(const char* name) { return engine::GameObject::Create(name, &panel->transform()); }
  PanelSettingsController* panel = nullptr;
};

TEST_F(SettingsPanelTest, ShowingReadsTheStoreWithoutWritingIt) {
  engine::AudioSettings::SetMusicVolume(0.4f);
  engine::ComfortSettings::SetReduceShakeAndFlash(true);
  // With the key gone the slider must show the default of full volume. Placing the slider there
  // must not count as a choice by the player, which is why the key has to be still absent
  // afterwards.
  engine::SettingsStore::DeleteKey("Audio_Effects");
  panel->Show();
  EXPECT_FLOAT_EQ(panel->sliderMusic->value(), 0.4f);
  EXPECT_FLOAT_EQ(panel->sliderEffects->value(), 1.f);
  EXPECT_FALSE(engine::SettingsStore::HasKey("Audio_Effects"));
  EXPECT_EQ(panel->txtReduceEffects->GetText(), "ON");
  EXPECT_EQ(panel->txtDamageNumbers->GetText(), "ON");
  EXPECT_EQ(panel->txtMute->GetText(), "OFF");
  EXPECT_EQ(panel->txtLanguage->GetText(), "English");
}

// Volumes are stored as whole percent, so 0.3 becomes 30 and 0.75 becomes 75. The -1 given as
// default would reveal a key that was not written.
TEST_F(SettingsPanelTest, VolumesAndMuteAreStoredAndAppliedAtOnce) {
  panel->Show();
  panel->sliderMusic->SetValue(0.3f);
  panel->OnMusicChanged();
  panel->sliderEffects->SetValue(0.75f);
  panel->OnEffectsChanged();
  EXPECT_EQ(engine::SettingsStore::GetInt("Audio_Music", -1), 30);
  EXPECT_EQ(engine::SettingsStore::GetInt("Audio_Effects", -1), 75);
  // The argument picks the channel: true gives the music volume of 0.3, false the effects volume
  // of 0.75.
  EXPECT_FLOAT_EQ(engine::AudioSettings::Gain(true), 0.3f);
  panel->ToggleMute();
  EXPECT_EQ(panel->txtMute->GetText(), "ON");
  EXPECT_FLOAT_EQ(engine::AudioSettings::Gain(false), 0.f);
  // Mute brings the gain to 0 but must not overwrite the volume, so lifting it gives 0.75 again.
  panel->ToggleMute();
  EXPECT_FLOAT_EQ(engine::AudioSettings::Gain(false), 0.75f);
}

TEST_F(SettingsPanelTest, ReducedEffectsLeaveNoFlash) {
  auto& fx = engine::ScreenEffects::Get();
  panel->Show();
  panel->ToggleReduceEffects();
  EXPECT_EQ(engine::SettingsStore::GetInt("Comfort_Reduce", 0), 1);
  fx.Flash({1, 0, 0, 0.8f}, 1.f);
  // A step of zero seconds works out the colour without letting the flash fade, so the alpha is
  // that of its first moment.
  fx.Animate(0.f);
  EXPECT_FLOAT_EQ(fx.flashColor().a, 0.f);
  panel->ToggleReduceEffects();
  // Drops what is left of the first flash, so the 0.8 below can come only from the second.
  fx.Clear();
  fx.Flash({1, 0, 0, 0.8f}, 1.f);
  fx.Animate(0.f);
  EXPECT_NEAR(fx.flashColor().a, 0.8f, 1e-4);
}

// The same spawner is used before and after the switch: no number lives while it is off and one
// does once it is on again, so the choice is looked up at each spawn and needs no restart.
TEST_F(SettingsPanelTest, DamageNumbersCanBeSwitchedOff) {
  auto& spawner = engine::GameObject::Create("Numbers").AddComponent<engine::DamageNumberSpawner>();
  panel->Show();
  panel->ToggleDamageNumbers();
  EXPECT_EQ(panel->txtDamageNumbers->GetText(), "OFF");
  spawner.Spawn({0, 0, 0}, 12.f);
  EXPECT_EQ(spawner.liveCount(), 0);
  panel->ToggleDamageNumbers();
  spawner.Spawn({0, 0, 0}, 12.f);
  EXPECT_EQ(spawner.liveCount(), 1);
}

TEST_F(SettingsPanelTest, TheLanguageCyclesIsStoredAndComesBackAtTheNextStart) {
  auto& caption = Child("Caption");
  auto& captionLabel = caption.AddComponent<engine::Label>();
  auto& text = caption.AddComponent<Vesk::UI::CaptionModule>();
  // Italian and Spanish are left empty on purpose, for the fallback further down.
  text.en = "Music";
  text.fr = "Musique";
  text.de = "Musik";
  panel->Show();
  EXPECT_EQ(captionLabel.GetText(), "Music");
  panel->NextLanguage();
  EXPECT_EQ(engine::Localization::currentLanguage(), SystemLanguage::French);
  EXPECT_EQ(panel->txtLanguage->GetText(), "Français");
  EXPECT_EQ(captionLabel.GetText(), "Musique");
  panel->SetLanguage(static_cast<int>(SystemLanguage::Spanish));
  EXPECT_EQ(captionLabel.GetText(), "Music") << "a missing text falls back to English";
  // Spanish is the last language on offer, so one step further has to return to the first,
  // English.
  panel->NextLanguage();
  EXPECT_EQ(engine::Localization::currentLanguage(), SystemLanguage::English) << "wraps round";
  panel->SetLanguage(99);  // not offered: ignored
  // The wrap to English was the last valid choice and is stored as 10. Finding that number still
  // there shows that 99 was not written over it.
  EXPECT_EQ(engine::SettingsStore::GetInt(PanelSettingsController::kLanguageKey, 0), 10);
  panel->SetLanguage(static_cast<int>(SystemLanguage::German));
  // Changes the language in use but not the stored one, so the store still says German for the
  // next call to bring back.
  engine::Localization::SetLanguage(SystemLanguage::English);  // a new start from the system's
  PanelSettingsController::ApplyStoredLanguage();
  EXPECT_EQ(engine::Localization::currentLanguage(), SystemLanguage::German);
}

}  // namespace
