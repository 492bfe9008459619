/*
 * Plays the story's set pieces: a meeting at a door in the street, the visit behind it, a film and
 * two endings. A visit takes the first job whose start event is in the event store and whose end
 * event is not, plays its conversations one after another, then raises the end event, moves the
 * checkpoint if the job asks for it, and closes the place. The event store links the parts: it
 * decides both what the door shows and which job a visit plays.
 */
#include "story/scripts/story_moments.h"

#include "core/boot/main_manager.h"
#include "core/boot/scenes.h"
#include "core/device/video_player_system.h"
#include "core/storage/coin_system.h"
#include "core/text/display_text.h"
#include "core/ui/message_box.h"
#include "engine/audio/sound_source.h"
#include "engine/content/register.h"
#include "engine/platform/video_clip.h"
#include "engine/render/camera.h"
#include "story/conversation/conversation_system.h"
#include "story/events/event_manager.h"
#include "story/events/story_data.h"
#include "story/scripts/street_scripts.h"
#include "story/street/story_character_move.h"
#include "story/street/story_game_play.h"

namespace kolvar {

KOLVAR_COMPONENT(Story_HospitalCheck)
KOLVAR_COMPONENT(Story_Hospital, StoryAdditive::AdditiveBase)
KOLVAR_COMPONENT(Story_E2_Ending)
KOLVAR_COMPONENT(Story_E3_55)
KOLVAR_COMPONENT(Story_E3_Ending)

using Conversation::ConversationSystem;
using GameEvents::EventManager;

namespace {

/// Seconds between one conversation of a visit and the next.
constexpr float kBetweenConversations = 0.1f;
constexpr float kClosingScreenSeconds = 20;

}  // namespace

void Story_HospitalCheck::OnStart() {
  if (EventManager::Exists(StartEvent)) {
    Check();
  } else {
    NiloofarTalkObj->SetActive(false);
  }
  FollowStoryEvents(
      *this, [this] { Check(); }, true);
}

void Story_HospitalCheck::OnDestroy() { StopFollowingStoryEvents(*this); }

void Story_HospitalCheck::Check() {
  NiloofarTalkObj->SetActive(EventManager::Exists(StartEvent) && !EventManager::Exists(EndEvent) &&
                             !TalkToNiloofar);
}

void Story_HospitalCheck::OnNiloofarConClick() {
  ConversationSystem::Instance->PlayConversation(NiloofarCon, Guard(this, [this](bool) {
                                                   // The flag is set before Check runs, since Check
                                                   // reads it and would otherwise show the object
                                                   // again.
                                                   TalkToNiloofar = true;
                                                   NiloofarTalkObj->SetActive(false);
                                                   Check();
                                                 }));
}

void Story_HospitalCheck::OnEndGame() {
  // No callback is passed, because events raised during the visit reach Check through
  // FollowStoryEvents.
  Story_GamePlay::Instance->PlayAdditive(HospitalScene, nullptr);
}

void Story_Hospital::CheckContent() {
  for (const Job& job : Jobs) {
    if (job.Datas.empty()) throw DataError("a visit's moment needs a conversation");
  }
}

void Story_Hospital::Init() {
  AdditiveBase::Init();
  // The first open job wins. If job 0 has both its events in the store and job 1 only its start
  // event, the loop stops with job_ at 1. If no job is open, job_ keeps its initial -1.
  for (int i = 0; i < std::ssize(Jobs); ++i) {
    if (EventManager::Exists(Jobs[i].StartEvent) && !EventManager::Exists(Jobs[i].EndEvent)) {
      job_ = i;
      break;
    }
  }
  if (Story_GamePlay::Instance && Story_GamePlay::Instance->Ambient) {
    Story_GamePlay::Instance->Ambient->PlayOther(AmbientType);
  }
  if (job_ < 0) {
    // Nothing happens here at this point of the story: a look round, and back to the street.
    Delay("checkCons", kBetweenConversations, [this] { AdditiveBase::EndAdditive(); });
    return;
  }
  conversation_ = 0;
  PlayCurrent();
}

void Story_Hospital::doThisJob(int index) {
  job_ = index;
  conversation_ = 0;
  PlayCurrent();
}

// Plays one conversation and, shortly after it ends, either calls itself for the next or closes
// the job. With two conversations the index goes 0, 1, and at 2 EndJob runs. CheckContent refuses
// a job without conversations, so index 0 exists.
void Story_Hospital::PlayCurrent() {
  ConversationSystem::Instance->PlayConversation(
      Jobs.at(job_).Datas.at(conversation_), Guard(this, [this](bool) {
        Delay("checkCons", kBetweenConversations, [this] {
          conversation_ += 1;
          if (conversation_ < std::ssize(Jobs.at(job_).Datas)) return PlayCurrent();
          EndJob();
        });
      }));
}

void Story_Hospital::EndJob() {
  const Job& job = Jobs.at(job_);
  // Raised while the old checkpoint is still current, because StoryData, when recording, files a
  // new event under the checkpoint in which it was raised.
  if (!job.EndEvent.empty()) EventManager::Instance->AddEvent(job.EndEvent, false);
  if (job.ReachCheckPoint) StoryData::Instance->ReachCheckPoint(false);
  AdditiveBase::EndAdditive();
}

void Story_Hospital::EndAdditive(bool is_done) { AdditiveBase::EndAdditive(is_done); }

void Story_E2_Ending::OnEndGame() {
  Scenes::Load(SceneEnum::Menu, true);
  MessageBox::Instance->ShowMessage(ToDisplayText("تبریک! به جاهای خوب داستان رسیدی!"),
                                    ToDisplayText("منتظر آپدیت ادامه داستان باش! خیلی خیلی زود!"));
}

void Story_E3_55::PlayCutscene() {
  VideoPlayerSystem::Instance->PlayVideo(Clip, false, Guard(this, [this] { OnFilmEnd(); }));
}

void Story_E3_55::OnFilmEnd() {
  Player->SetPosition(PlayerEndPosition);
  Player->SetLocalScale(Vec3(1));
  if (Story_GamePlay::Instance) Story_GamePlay::Instance->MyCamera->SkipToPlayer();
  EventManager::Instance->AddEvent(EndEvent, false);
  StoryData::Instance->ReachCheckPoint(false);
}

void Story_E3_Ending::OnStart() { EndCanvas->SetActive(false); }

// Works in two timed steps: the closing screen and its music come 0.2 seconds after the call, and
// the menu 20 seconds after that.
void Story_E3_Ending::OnEndStory() {
  Delay("doEnd", 0.2f, [this] {
    Story_GamePlay::Instance->FreezeCharacter();
    Story_GamePlay::Instance->FreezeCharacter();
    EndCanvas->SetActive(true);
    // The closing screen is a picture, not a shop: the coin and gem boards stand aside for it.
    if (CoinSystem::Instance) CoinSystem::Instance->SetState(CoinSystem::VisibilityState::IsHidden);
    Music->Play();
    Delay("GoMenu", kClosingScreenSeconds, [] {
      // Set before the load, so that it is already true when the menu scene starts.
      MainManager::Instance->ShowStoryPage = true;
      Scenes::Load(SceneEnum::Menu, true);
    });
  });
}

}  // namespace kolvar
