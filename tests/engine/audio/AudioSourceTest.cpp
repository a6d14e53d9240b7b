/*
 * Tests how audio sources play on game time: pitch, restart, one-shots, looping, pausing and the
 * limits on voices. Tones of exact length are played on the null device and the runtime is ticked
 * in steps of 1/8 s, so positions and end frames can be worked out and compared. A source's own
 * view (isPlaying, time) is checked together with the device's count of playing voices, which
 * would show a voice left behind.
 */
#include "AudioFixture.h"

using audiotest::AudioTest;
using audiotest::Tone;
using engine::AudioDevice;
using engine::AudioSource;

TEST_F(AudioTest, PitchSetsHowLongAClipPlaysOnGameTime) {
  struct Case {
    float length, pitch;
    int lastPlayingFrame;
  };
  // A clip lasts length / pitch seconds. 1 s at pitch 1 is 8 ticks, so frame 7 is the last one
  // playing; at pitch 2 it is 4 ticks, at 0.5 it is 16. 0.5 s at 1.25 lasts 0.4 s, or 3.2 ticks,
  // so it plays through frame 3 and ends within the fourth.
  for (const Case c : {Case{1.f, 1.f, 7}, Case{1.f, 2.f, 3}, Case{1.f, 0.5f, 15}, Case{0.5f, 1.25f, 3}}) {
    AudioSource& s = Source(Tone(c.length), c.pitch);
    s.Play();
    ASSERT_TRUE(s.isPlaying());
    Frames(c.lastPlayingFrame);
    EXPECT_TRUE(s.isPlaying()) << c.length << " s at pitch " << c.pitch;
    Frames(1);
    EXPECT_FALSE(s.isPlaying()) << c.length << " s at pitch " << c.pitch;
    engine::Destroy(s.gameObject());
  }
}

TEST_F(AudioTest, ChangingPitchWhilePlayingCountsFromThatMoment) {
  AudioSource& s = Source(Tone(1.f));
  s.Play();
  Frames(4);  // half the clip at pitch 1
  EXPECT_FLOAT_EQ(s.time(), 0.5f);
  s.pitch = 2.f;
  Frames(1);  // taken up at the end of this frame
  Frames(1);  // 0.625 + 0.25
  EXPECT_FLOAT_EQ(s.time(), 0.875f);
  // 0.875 + 0.25 passes the end at 1 s.
  Frames(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, PlayRestartsTheClipFromItsBeginning) {
  AudioSource& s = Source(Tone(1.f));
  s.Play();
  Frames(6);
  EXPECT_FLOAT_EQ(s.time(), 0.75f);
  s.Play();
  EXPECT_FLOAT_EQ(s.time(), 0.f);
  Frames(7);
  EXPECT_TRUE(s.isPlaying());
  Frames(1);
  EXPECT_FALSE(s.isPlaying());
  // The restart must reuse or free the first voice; a forgotten one would still be counted.
  EXPECT_EQ(AudioDevice::Get().playingCount(), 0);
}

TEST_F(AudioTest, PlayOneShotOverlapsTheClipAndOtherOneShots) {
  AudioSource& s = Source(Tone(1.f));
  s.Play();
  Frames(2);
  s.PlayOneShot(Tone(2.f, "long"));
  s.PlayOneShot(Tone(0.5f, "short"), 0.5f);
  EXPECT_EQ(AudioDevice::Get().playingCount(), 3);
  EXPECT_FLOAT_EQ(s.time(), 0.25f);  // the main clip goes on undisturbed
  Frames(4);
  EXPECT_EQ(AudioDevice::Get().playingCount(), 2);  // the short one is over
  Frames(2);                                        // the main clip ends at 1 s
  EXPECT_EQ(AudioDevice::Get().playingCount(), 1);
  // The main clip is over, but a one-shot still sounding makes the source count as playing.
  EXPECT_TRUE(s.isPlaying());
  s.Play();  // restarting the clip leaves the one-shot alone
  EXPECT_EQ(AudioDevice::Get().playingCount(), 2);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(AudioDevice::Get().playingCount(), 0);
}

TEST_F(AudioTest, ANinthOneShotReplacesTheOldest) {
  AudioSource& s = Source(nullptr);
  s.PlayOneShot(Tone(20.f, "oldest"));
  // Together with the oldest this asks for one more than the limit, so the last call has to push
  // the 20 s tone out.
  for (int i = 0; i < AudioSource::kMaxOneShots; ++i) s.PlayOneShot(Tone(2.f));
  EXPECT_EQ(AudioDevice::Get().playingCount(), AudioSource::kMaxOneShots);
  // 24 ticks are 3 s, longer than the 2 s tones but far short of 20 s.
  Frames(24);  // the short ones are over; the long one would still be playing
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, LoopingClipsWrapAndPauseHoldsThePlace) {
  AudioSource& s = Source(Tone(0.5f));
  s.loop = true;
  s.Play();
  // 0.625 s into a 0.5 s loop is 0.125 s into the second round.
  Frames(5);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0.125f);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  Frames(3);
  EXPECT_FLOAT_EQ(s.time(), 0.125f);
  s.UnPause();
  Frames(1);
  EXPECT_FLOAT_EQ(s.time(), 0.25f);
  s.loop = false;
  Frames(2);  // the flag is taken up at the end of the first frame, the clip ends in the second
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, DevicePauseFreezesEverySound) {
  AudioSource& s = Source(Tone(1.f));
  s.Play();
  Frames(2);
  AudioDevice::Get().PauseAll();
  // 2.5 s would outlast the clip if time still counted.
  Frames(20);
  EXPECT_FLOAT_EQ(s.time(), 0.25f);
  AudioDevice::Get().ResumeAll();
  Frames(5);
  EXPECT_TRUE(s.isPlaying());
  Frames(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, OnlyActiveSourcesPlayAndPlayOnAwakeStartsThem) {
  auto& go = engine::GameObject::Create("door");
  go.SetActive(false);
  auto& s = go.AddComponent<AudioSource>();
  s.clip = Tone(1.f);
  // Play requests on an inactive object are dropped and take no voice.
  s.Play();
  s.PlayOneShot(s.clip);
  EXPECT_FALSE(s.isPlaying());
  go.SetActive(true);  // playOnAwake is on by default
  EXPECT_TRUE(s.isPlaying());
  go.SetActive(false);
  // Switching the object off ends the voice rather than pausing it, so the count falls to 0.
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(AudioDevice::Get().playingCount(), 0);
}

TEST_F(AudioTest, WhenEveryVoiceIsBusyTheOldestSoundMakesRoom) {
  const int capacity = 64;  // the null device's voices
  std::vector<AudioSource*> sources;
  // One source more than there are voices. The tick between plays gives each sound its own age,
  // and 65 ticks are only 8.125 s, so none of the 10 s tones ends by itself.
  for (int i = 0; i <= capacity; ++i) {
    sources.push_back(&Source(Tone(10.f), 1.f, "s" + std::to_string(i)));
    sources.back()->Play();
    Frames(1);
  }
  EXPECT_EQ(AudioDevice::Get().playingCount(), capacity);
  EXPECT_FALSE(sources.front()->isPlaying());
  EXPECT_TRUE(sources[1]->isPlaying());
  EXPECT_TRUE(sources.back()->isPlaying());
}

TEST_F(AudioTest, DeviceClipsPlayWithoutASource) {
  AudioDevice& device = AudioDevice::Get();
  // The last argument is the pitch: 0.5 s at pitch 2 is over after two ticks.
  const engine::VoiceId voice = device.PlayClip(Tone(0.5f), 1.f, 2.f);
  EXPECT_TRUE(device.IsPlaying(voice));
  Frames(1);
  EXPECT_TRUE(device.IsPlaying(voice));
  Frames(1);
  EXPECT_FALSE(device.IsPlaying(voice));
  EXPECT_FALSE(device.IsPlaying(device.PlayClip(nullptr)));
}

TEST_F(AudioTest, NamedClipsPlayOnTheDeviceAndUnknownNamesWarnOnce) {
  int warnings = 0;
  const auto id = engine::Log::Subscribe([&warnings](const std::string&, const std::string&, engine::LogType type) {
    // The comparison adds 1 for a warning and 0 for other log types.
    warnings += type == engine::LogType::Warning;
  });
  AudioDevice::PlayNamed("gem_tick", 1.f, 1.f);
  EXPECT_EQ(AudioDevice::Get().playingCount(), 1);
  AudioDevice::PlayNamed("no_such_sound", 1.f, 1.f);
  AudioDevice::PlayNamed("no_such_sound", 1.f, 1.f);
  // The callback holds a reference to a local counter, so it must be removed before the test
  // returns.
  engine::Log::Unsubscribe(id);
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(AudioDevice::Get().playingCount(), 1);
  Frames(2);  // the tick is 0.14 s long
  EXPECT_EQ(AudioDevice::Get().playingCount(), 0);
}
