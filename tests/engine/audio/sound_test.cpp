/*
 * Checks sound sources and the mixer, with and without a device. SoundTest plays with no output
 * open, where only the bookkeeping of time can be seen. HeardSoundTest opens a loopback device and
 * measures the samples it would have played. Record keeps game and device in step, frame by frame,
 * and the loudness checks are built on it.
 */
#include <sndfile.h>

#include <numeric>

#include "engine/audio/mix_recorder.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/sound_source.h"
#include "engine/platform/temp_folder.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

constexpr char kShort[] = "ui/success";
constexpr char kStreamed[] = "music/menu";

class SoundTest : public WorldTest {
 protected:
  // Makes a speaker node with its own source. An empty clip name serves for sources that are fed
  // samples.
  static SoundSource& Source(const char* clip) {
    SoundSource& source = *Node::Create("Speaker")->Add<SoundSource>();
    source.clip = Asset<SoundClip>(clip);
    return source;
  }

  /// Runs the game in step with the loopback device, and gives what it played.
  std::vector<float> Record(float seconds) {
    std::vector<float> heard;
    for (int frame = RoundToInt(seconds * Time::kFramesPerSecond); frame > 0; --frame) {
      // The game goes first, so that the samples taken next include what this frame changed.
      // Listening for one real frame each time keeps the device from running ahead.
      Step();
      const std::vector<float> samples = Mixer::Get().Listen(Time::kRealDelta);
      heard.insert(heard.end(), samples.begin(), samples.end());
    }
    return heard;
  }

  /// The root mean square of what plays next.
  float Loudness(float seconds) {
    const std::vector<float> heard = Record(seconds);
    // The seconds must cover at least one frame, or this divides by zero.
    return std::sqrt(std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.f) /
                     heard.size());
  }

  bool FallsSilent() {
    // Lets the tail of the sound run out before measuring.
    Record(0.1f);
    return Loudness(0.1f) < kFaint / 10;
  }

  // The level above which a sound counts as heard. Silence must be ten times lower, so a result
  // between the two passes neither check.
  static constexpr float kFaint = 0.002f;
};

class HeardSoundTest : public SoundTest {
 protected:
  // An assertion here, since no measurement makes sense if the loopback does not open.
  void SetUp() override { ASSERT_TRUE(Mixer::Get().Open(Mixer::Output::Loopback)); }
};

TEST_F(SoundTest, PlayingFollowsLengthAndPitchInRealTimeWithoutADevice) {
  // Sounds run in real time, so a stopped game clock must not hold them.
  Time::SetScale(0);
  SoundSource& source = Source(kShort);
  const float length = source.clip->Length();
  // At half pitch the clip lasts twice its length. The second Play starts it over, so after
  // another length it is again half done.
  source.pitch = 0.5f;
  source.mute = true;
  source.Play();
  StepSeconds(length);
  source.Play();
  StepSeconds(length);

  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  StepSeconds(5 * length);
  // Play after Pause goes on from the middle instead of starting over: one length is left, and the
  // 5 lengths spent paused do not count.
  source.Play();
  StepSeconds(length - 0.05f);
  EXPECT_TRUE(source.IsPlaying());
  StepSeconds(0.1f);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  // Five lengths at half pitch are 2.5 rounds, well past the end of a single one.
  StepSeconds(5 * length);
  EXPECT_TRUE(source.IsPlaying());
  source.GetNode()->SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(HeardSoundTest, GroupLevelsAreDecibels) {
  SoundSource& source = Source(kShort);
  const auto loudness_at = [&](float decibels) {
    // Stopping and draining first keeps the old level out of the new measurement, and each call
    // then hears the same first 0.3 s of the clip.
    source.Stop();
    Record(0.1f);
    Mixer::Get().SetLevel(SoundGroup::Sfx, decibels);
    source.Play();
    return Loudness(0.3f);
  };
  // Silencing the other group must not touch the source under test.
  Mixer::Get().SetLevel(SoundGroup::Music, Mixer::kSilence);
  const float full = loudness_at(0);
  EXPECT_GT(full, kFaint);
  // Decibels are on an amplitude scale: -20 dB is 10^(-20/20) = 0.1.
  EXPECT_NEAR(loudness_at(-20) / full, 0.1f, 0.01f);
  EXPECT_LT(loudness_at(Mixer::kSilence), kFaint / 10);
}

TEST_F(HeardSoundTest, MusicLoopsPausesAndSurvivesAStall) {
  SoundSource& source = Source(kStreamed);
  source.loop = true;
  source.Play();
  // Starts one second before the end, so the two seconds recorded next cross the loop point.
  source.SetPlayTime(source.clip->Length() - 1);
  Record(2);
  EXPECT_GT(Loudness(1), kFaint);

  // The device takes 5 s while the game makes no step, as in a long stall. The music must be heard
  // again once frames resume.
  Mixer::Get().Listen(5);
  Record(0.1f);
  EXPECT_GT(Loudness(1), kFaint);

  source.Pause();
  EXPECT_TRUE(FallsSilent());
  source.Resume();
  EXPECT_GT(Loudness(1), kFaint);
}

TEST_F(HeardSoundTest, ManySoundsAtOnceDoNotClip) {
  // Thirty copies added up plainly would go far above full scale. The peak must stay within 1,
  // apart from rounding, and still be loud.
  for (int i = 0; i < 30; ++i) Mixer::Get().Play(Asset<SoundClip>(kShort));
  const float peak = std::ranges::max(Record(0.5f));
  EXPECT_GT(peak, 0.5f);
  EXPECT_LE(peak, 1.001f);
}

TEST_F(HeardSoundTest, FedSamplesPlayAlsoAfterAGap) {
  // At 22050 samples a second this is 0.2 s of sound. The sign flips every 25 samples, which makes
  // a square wave of 441 Hz.
  std::vector<int16_t> tone(4410);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = i / 25 % 2 ? 8000 : -8000;
  SoundSource& source = Source("");
  // The second burst comes after the source has run dry, and Feed alone must bring it back,
  // without a call to Play.
  for (int burst = 0; burst < 2; ++burst) {
    source.Feed(tone, 1, 22050);
    EXPECT_GT(Loudness(0.2f), 0.1f);
    EXPECT_TRUE(FallsSilent());
  }
}

TEST_F(HeardSoundTest, ARecordingMeasuresTheMixAndTalliesOnlyWhatCanBeHeard) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "mix.wav";
  SoundSource& heard = Source(kShort);
  SoundSource& muted = Source(kStreamed);
  // Muted and silenced sources still count as playing, so the recorder has to look at whether they
  // can be heard.
  muted.mute = true;
  SoundSource& silenced = Source("ui/click");
  silenced.group = SoundGroup::Music;
  Mixer::Get().SetLevel(SoundGroup::Music, Mixer::kSilence);
  for (SoundSource* source : {&heard, &muted, &silenced}) source->Play();
  {
    MixRecorder recorder(file);
    for (int frame = 0; frame < Time::kFramesPerSecond * 2; ++frame) {
      Step();
      recorder.TakeFrame();
    }
    EXPECT_NEAR(recorder.Seconds(), 2, 1e-6);
    EXPECT_NEAR(recorder.HeardSeconds(kShort), heard.clip->Length(), 0.05);
    EXPECT_EQ(recorder.HeardSeconds("music/"), 0);
    EXPECT_EQ(recorder.HeardSeconds("ui/click"), 0);
    EXPECT_GT(recorder.Peak(), 0.05f);
    EXPECT_EQ(recorder.Clipped(), 0);
    ASSERT_EQ(recorder.SecondLevels().size(), 2u);
    // The short clip sounds in the first second, so the first level must be the higher one.
    EXPECT_GT(recorder.SecondLevels()[0], recorder.SecondLevels()[1]);
  }
  // libsndfile wants the format field to be zero when a file is opened for reading.
  SF_INFO info{};
  SNDFILE* written = sf_open(file.c_str(), SFM_READ, &info);
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(info.frames, 2 * SoundDevice::kLoopbackRate);
  sf_close(written);
}

}  // namespace
}  // namespace kolvar
