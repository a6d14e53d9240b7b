/*
 * Follows the volume settings from the calls that change them, through the store, to the gain a
 * source gets. AudioSettings takes fractions from 0 to 1 and the store keeps them as whole
 * percent. The fixture opens a store in memory; the last test swaps it for a file to see the
 * values survive closing.
 */
#include <filesystem>
#include <random>

#include "AudioFixture.h"
#include "engine/audio/AudioSettings.h"

using audiotest::AudioTest;
using audiotest::Tone;
using engine::AudioSettings;
using engine::SettingsStore;

TEST_F(AudioTest, VolumesDefaultToFullAndAreStoredAsPercent) {
  EXPECT_FLOAT_EQ(AudioSettings::musicVolume(), 1.f);
  EXPECT_FLOAT_EQ(AudioSettings::effectsVolume(), 1.f);
  EXPECT_FALSE(AudioSettings::muted());
  AudioSettings::SetMusicVolume(0.4f);
  AudioSettings::SetEffectsVolume(1.7f);  // clamped
  AudioSettings::SetMuted(true);
  // The fallback of -1 cannot be a stored percentage, so a missing key would show.
  EXPECT_EQ(SettingsStore::GetInt("Audio_Music", -1), 40);
  EXPECT_EQ(SettingsStore::GetInt("Audio_Effects", -1), 100);
  EXPECT_EQ(SettingsStore::GetInt("Audio_Mute", -1), 1);
}

TEST_F(AudioTest, MusicAndEffectsSourcesFollowTheirOwnVolume) {
  engine::AudioDevice& device = engine::AudioDevice::Get();
  engine::AudioSource& music = Source(Tone(1.f), 1.f, "music");
  music.isMusic = true;
  music.volume = 0.5f;
  engine::AudioSource& hit = Source(Tone(1.f), 1.f, "hit");
  AudioSettings::SetMusicVolume(0.4f);
  AudioSettings::SetEffectsVolume(0.8f);
  // The gain is a product: source volume 0.5 times music volume 0.4 gives 0.2. For the hit it is 1
  // times 0.8 times the 0.5 passed in, which gives 0.4.
  EXPECT_FLOAT_EQ(device.GainOf(music, 1.f), 0.2f);
  EXPECT_FLOAT_EQ(device.GainOf(hit, 0.5f), 0.4f);
  hit.mute = true;
  EXPECT_FLOAT_EQ(device.GainOf(hit, 1.f), 0.f);
  AudioSettings::SetMuted(true);
  EXPECT_FLOAT_EQ(device.GainOf(music, 1.f), 0.f);
  // Muting leaves the stored volumes alone, so the old gain of 0.2 comes back.
  AudioSettings::SetMuted(false);
  EXPECT_FLOAT_EQ(device.GainOf(music, 1.f), 0.2f);
}

TEST_F(AudioTest, VolumesSurviveReopeningTheStoreFile) {
  std::random_device rd;
  // A random part in the name keeps test runs at the same time from sharing a file.
  const auto file = std::filesystem::temp_directory_path() / ("rumble-audio-" + std::to_string(rd()) + ".db");
  ASSERT_TRUE(SettingsStore::OpenFile(file.string()));
  AudioSettings::SetMusicVolume(0.25f);
  AudioSettings::SetEffectsVolume(0.6f);
  AudioSettings::SetMuted(true);
  SettingsStore::Close();
  EXPECT_FLOAT_EQ(AudioSettings::musicVolume(), 1.f);  // a fresh memory store knows nothing
  ASSERT_TRUE(SettingsStore::OpenFile(file.string()));
  EXPECT_FLOAT_EQ(AudioSettings::musicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(AudioSettings::effectsVolume(), 0.6f);
  EXPECT_TRUE(AudioSettings::muted());
  SettingsStore::Close();
  std::error_code ec;
  // SQLite may leave a write-ahead log and a shared-memory file beside the database. The error
  // code overload does not throw for those that are absent.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ec);
}
