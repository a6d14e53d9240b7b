#pragma once
// ComfortSettings: the player's comfort switches, kept in the settings store ("Comfort_Reduce": 1
// tones camera shakes down to kReducedStrength and turns flashes and camera kicks off;
// "Comfort_DamageNumbers": 0
// hides the floating damage numbers; defaults 0 and 1). Reads go to the store, so a change is
// honoured by the next shake, flash or number.
namespace engine {

class ComfortSettings {
 public:
  static constexpr float kReducedStrength = 0.25f;

  static bool reduceShakeAndFlash();
  static bool damageNumbers();
  static void SetReduceShakeAndFlash(bool reduce);
  static void SetDamageNumbers(bool shown);
  // What a shake's amplitude is multiplied by.
  static float EffectStrength() { return reduceShakeAndFlash() ? kReducedStrength : 1.f; }
  // Flashes (of the screen or of a struck character) and camera kicks are sudden enough to hurt
  // even when small: a player who asked for calm gets none.
  static bool suddenEffects() { return !reduceShakeAndFlash(); }
};

}  // namespace engine
