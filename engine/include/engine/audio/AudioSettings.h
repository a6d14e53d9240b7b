#pragma once
// AudioSettings: the player's music and effects volumes and the mute switch, kept in the settings
// store as whole percentages ("Audio_Music", "Audio_Effects": 0..100, default 100; "Audio_Mute":
// 0 or 1). Every change is written through to the store at once and handed to the open audio
// device, which plays from its copy in memory; the getters here read the store.
namespace engine {

class AudioSettings {
 public:
  static float musicVolume();    // 0..1
  static float effectsVolume();  // 0..1
  static bool muted();
  static void SetMusicVolume(float volume);
  static void SetEffectsVolume(float volume);
  static void SetMuted(bool muted);
  // The factor a source of that kind plays at (0 when muted).
  static float Gain(bool isMusic);
};

}  // namespace engine
