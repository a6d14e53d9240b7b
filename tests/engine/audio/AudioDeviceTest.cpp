/*
 * Tests the audio device itself: which backend it runs on, what happens when one cannot open, and
 * when a clip's samples are made. Sources play clips of known length and the runtime is ticked in
 * steps of 1/8 s, so the null device's playback can be predicted frame by frame. Deferred clips
 * show whether the device makes samples at the end of a frame or lets a voice wait for them.
 */
#include <cstdlib>

#include "AudioFixture.h"
#include "engine/audio/AudioClipLibrary.h"

using audiotest::AudioTest;
using audiotest::Tone;
using engine::AudioBackendKind;
using engine::AudioDevice;

TEST_F(AudioTest, AHeadlessRuntimeUsesTheNullDevice) {
  EXPECT_TRUE(AudioDevice::Get().isNull());
  EXPECT_STREQ(AudioDevice::Get().backendName(), "null");
}

TEST_F(AudioTest, ADeviceThatCannotOpenFallsBackToNullWithOneLine) {
  // The last argument, 0, keeps a driver already chosen in the environment.
  setenv("ALSOFT_DRIVERS", "null", 0);  // no sound card probing noise
  std::vector<std::string> lines;
  const auto id = engine::Log::Subscribe(
      [&lines](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
  AudioDevice& device = AudioDevice::Get();
  // A failed open returns false but must leave a working null device, which the playback further
  // down proves.
  const bool opened = device.Open(AudioBackendKind::OpenAL, "no such sound card");
  engine::Log::Unsubscribe(id);
  EXPECT_FALSE(opened);
  EXPECT_TRUE(device.isNull());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no such sound card"), std::string::npos) << lines[0];

  engine::AudioSource& s = Source(Tone(0.25f));
  s.Play();
  // 0.25 s is two ticks of 0.125 s: still playing after the first, over after the second.
  Frames(1);
  EXPECT_TRUE(s.isPlaying());
  Frames(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, TheOpenALDevicePlaysAndStopsThroughPooledSources) {
  // OpenAL Soft's own silent driver, so that no sound card is needed.
  setenv("ALSOFT_DRIVERS", "null", 0);
  AudioDevice& device = AudioDevice::Get();
  if (!device.Open(AudioBackendKind::OpenAL)) GTEST_SKIP() << "OpenAL could not open a device here";
  EXPECT_FALSE(device.isNull());
  EXPECT_STREQ(device.backendName(), "openal");
  engine::AudioSource& s = Source(Tone(5.f));
  s.Play();
  s.PlayOneShot(Tone(5.f, "other"));
  Frames(1);
  EXPECT_TRUE(s.isPlaying());
  // The main clip and the one-shot hold a voice each.
  EXPECT_EQ(device.playingCount(), 2);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  s.UnPause();
  EXPECT_TRUE(s.isPlaying());
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(device.playingCount(), 0);
  device.Open(AudioBackendKind::Null);
}

TEST_F(AudioTest, TheDeviceMakesTheSoundsAskedForAtTheEndOfTheFrameThatAsked) {
  const engine::AudioClipRef a = engine::AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "punch");
  const engine::AudioClipRef b = engine::AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "stamp");
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(a->ready() || b->ready()) << "asking for a clip reads its recipe only";
  AudioDevice::Get();
  Frames(1);
  EXPECT_TRUE(a->ready() && b->ready()) << "a scene's sounds are made in the frame that loads it";
  const engine::AudioClipRef c = engine::AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "gem_tick");
  ASSERT_TRUE(c);
  Frames(1);
  EXPECT_TRUE(c->ready()) << "one asked for later is made at the end of that frame";
}

// The browser's device: a song asked for while its scene loads starts once it has been made in
// slices, from its beginning, and a stop or a pause given meanwhile still holds.
TEST_F(AudioTest, AVoiceWaitsForItsClipsSamplesAndStartsOnceTheyAreMade) {
  struct Case {
    const char* what;
    bool stop = false;
    bool pause = false;
  };
  for (const Case& c :
       {Case{"played"}, Case{"stopped while waiting", true}, Case{"paused while waiting", false, true}}) {
    SCOPED_TRACE(c.what);
    AudioDevice::Get().SetWaitsForSamples(true);
    int renders = 0;
    // 300 frames at 1000 Hz make 0.3 s, and the counter tells when the samples are really
    // rendered.
    const auto song = engine::AudioClip::Deferred("song", 1, 1000, 300, [&renders] {
      ++renders;
      return std::vector<float>(300, 0.25f);
    });
    engine::AudioSource& s = Source(song);
    s.Play();
    EXPECT_EQ(renders, 0) << "starting makes no samples";
    EXPECT_TRUE(s.isPlaying()) << "a waiting voice counts as playing";
    if (c.stop) s.Stop();
    if (c.pause) s.Pause();
    Frames(4);  // longer than the song: a waiting voice is not used up
    EXPECT_EQ(renders, 0);
    song->Prepare();
    Frames(1);
    // Only the voice neither stopped nor paused runs here. This frame starts it without using up
    // any of the song, so the count of played time begins with the next one.
    EXPECT_EQ(s.isPlaying(), !c.stop && !c.pause);
    if (c.pause) {
      s.UnPause();
      EXPECT_TRUE(s.isPlaying());
    }
    Frames(2);  // 0.25 s of the 0.3 s song
    EXPECT_EQ(s.isPlaying(), !c.stop);
    // The third counted frame reaches 0.375 s, past the end at 0.3 s.
    Frames(1);
    EXPECT_FALSE(s.isPlaying()) << "it ends after its own length";
    // The object is not destroyed, only switched off, so that its source takes no part in the next
    // case.
    s.gameObject().SetActive(false);
  }
}
