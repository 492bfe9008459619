/*
 * Queues voice lines on an AudioManager and steps the world while its SoundSource plays them,
 * checking which clip sounds and what stays queued. Most tests alternate Play with Finish, which
 * runs one line out and lets the next begin. The last test enters through DriverVoice, whose
 * dialogues end up in the same queue.
 */
#include "run/input/audio_manager.h"

#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "run/input/driver_voice.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

// Two lines that are each well under two seconds long.
constexpr char kShort[] = "voices/farid/moe";
constexpr char kOther[] = "voices/farid/chale";

class VoiceQueueTest : public WorldTest {
 protected:
  // The Player path '.' names the node itself, so source_ is the source the queue plays through.
  // The step lets both components start before a test calls Play.
  VoiceQueueTest() {
    Node* node = Build("{'name': 'Voices', 'AudioManager': {'Player': '.'}, 'SoundSource': {}}");
    queue_ = node->Get<AudioManager>();
    source_ = node->Get<SoundSource>();
    Step();
  }

  // With the default of -1 a line does not go stale: the patient one below sits through a whole
  // clip and is still heard.
  static AudioManager::AudioPart Part(std::vector<std::string> clips, float max_wait = -1) {
    AudioManager::AudioPart part;
    for (const std::string& clip : clips) part.Clip.emplace_back(clip);
    part.MaxWait = max_wait;
    return part;
  }

  std::string Playing() const { return source_->IsPlaying() ? source_->clip.Name() : ""; }

  /// Steps until the source falls silent.
  void Finish() {
    // The cap of 600 frames keeps an endless sound from hanging the test. The step after the loop
    // gives the queue a frame to react to the silence.
    for (int frame = 0; frame < 600 && source_->IsPlaying(); ++frame) Step();
    Step();
  }

  Object owner_;
  AudioManager* queue_;
  SoundSource* source_;
};

TEST_F(VoiceQueueTest, LinesWaitTheirTurnAndGoStaleAfterTheirWait) {
  auto first = Part({kShort});
  auto patient = Part({kOther});
  auto stale = Part({kOther}, 0.1f);
  auto last = Part({kShort});
  queue_->Play(&owner_, first, false);
  queue_->Play(&owner_, stale, false);
  queue_->Play(&owner_, patient, false);
  queue_->Play(&owner_, last, false);
  EXPECT_EQ(Playing(), kShort);

  // The stale line reaches the head long after a tenth of a second, and is dropped unheard.
  Finish();
  EXPECT_EQ(Playing(), kOther);
  // The line being played stays in the list, so the two are the patient line and the last one.
  EXPECT_EQ(queue_->PlayList.size(), 2u);
  Finish();
  EXPECT_EQ(Playing(), kShort);
  Finish();
  EXPECT_EQ(Playing(), "");
  EXPECT_EQ(queue_->CurrentPlayerState, AudioManager::PlayerState::Stop);
}

TEST_F(VoiceQueueTest, AnInstantLineCutsInAndClearsTheQueue) {
  auto talking = Part({kShort});
  auto waiting = Part({kShort});
  auto urgent = Part({kOther});
  queue_->Play(&owner_, talking, false);
  queue_->Play(&owner_, waiting, false);
  Step(5);
  queue_->Play(&owner_, urgent, true);
  EXPECT_EQ(Playing(), kOther);
  ASSERT_EQ(queue_->PlayList.size(), 1u);
  Finish();
  EXPECT_EQ(Playing(), "");
}

TEST_F(VoiceQueueTest, TakesNeverRepeatBackToBackAndEmptyPartsAreSkipped) {
  auto empty = Part({});
  auto single = Part({kShort});
  queue_->Play(&owner_, empty, false);
  queue_->Play(&owner_, single, false);
  EXPECT_EQ(Playing(), kShort);
  Finish();

  auto takes = Part({kShort, kOther, "voices/farid/bar"});
  // No clip has index -1, so the first turn passes whatever is picked. The later eleven compare
  // with the turn before; a uniform pick that ignored the last take would survive them about once
  // in a hundred runs, (2/3)^11.
  int last = -1;
  for (int turn = 0; turn < 12; ++turn) {
    queue_->Play(&owner_, takes, false);
    EXPECT_NE(takes.LastClip, last);
    last = takes.LastClip;
    Finish();
  }
}

TEST_F(VoiceQueueTest, ALineDiesWithItsSpeaker) {
  auto* speaker = new Object();
  auto talking = Part({kShort});
  auto orphan = Part({kOther});
  queue_->Play(&owner_, talking, false);
  queue_->Play(speaker, orphan, false);
  // The part itself outlives the speaker, so only the owner's death can be what removes the
  // waiting line.
  delete speaker;
  Finish();
  EXPECT_EQ(Playing(), "");
}

TEST_F(VoiceQueueTest, ADriverSaysTheNormalTakeOfTheFirstDialogueOfThatType) {
  Node* voice = Build(R"({'name': 'Voice', 'DriverVoice': {'Dialogues': [
      {'Type': 'moe', 'Normal': {'Clip': ['voices/farid/moe']}, 'Good': {'Clip': ['voices/farid/bar']},
       'MaxWait': 3, 'Instant': true},
      {'Type': 'moe', 'Normal': {'Clip': ['voices/farid/chale']}}]}})");
  auto* driver = voice->Get<DriverVoice>();
  driver->Play(DriverVoice::VoiceType::moe);
  EXPECT_EQ(Playing(), kShort);
  // MaxWait and Instant are written on the dialogue but read here from its Normal part, which has
  // received them by now.
  EXPECT_EQ(driver->Dialogues[0].Normal.MaxWait, 3);
  EXPECT_TRUE(driver->Dialogues[0].Normal.Instant);

  driver->Play(DriverVoice::VoiceType::jarime);  // has no line
  EXPECT_EQ(queue_->PlayList.size(), 1u);
}

}  // namespace
}  // namespace kolvar
