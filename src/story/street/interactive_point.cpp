/*
 * Runs the list of jobs attached to a point in the street: conversations, purchases, a car ride, a
 * visited place or a custom action. A tap, or the player entering a trigger, makes the point the
 * current zone. DoYourJob starts a job, its callback calls DoneJob, and DoneJob starts the next
 * one or finishes the point. For a step of the story, end events are held back until CommitStep
 * raises them together and moves the checkpoint. The last job's result decides whether that
 * happens.
 */
#include "story/street/interactive_point.h"

#include <algorithm>
#include <cmath>

#include "core/boot/main_manager.h"
#include "core/text/persian_lang.h"
#include "core/ui/message_box.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "story/conversation/conversation_system.h"
#include "story/events/event_manager.h"
#include "story/events/event_triggers.h"
#include "story/events/story_data.h"
#include "story/street/story_dressing.h"
#include "story/street/story_game_play.h"
#include "story/street/story_ip_manager.h"

namespace kolvar {

KOLVAR_COMPONENT(InteractivePoint)

namespace {

using ConversationSystem = Conversation::ConversationSystem;

float PlayerX() {
  return Story_GamePlay::Instance ? Story_GamePlay::Instance->PlayerPosition().x : 0.f;
}

void Turn(Story_NPC* npc) {
  if (npc) npc->LookAtPlayer(PlayerX());
}

void TurnBack(Story_NPC* npc) {
  if (npc) npc->LookNormal();
}

}  // namespace

void InteractivePoint::CheckContent() {
  for (const Job& job : Jobs) {
    if (job.Type == JobType::Conversation && !job.Conversation) {
      throw DataError(Format("the job {} has no conversation to play", job.Name));
    }
    if (job.Type == JobType::ShowAdditive && job.AdditiveScene.empty()) {
      throw DataError(Format("the job {} names no place to open", job.Name));
    }
  }
}

void InteractivePoint::OnEnable() {
  if (!IsTrigger && Story_IPManager::Instance) Story_IPManager::Instance->OnEnableIP(this);
}

void InteractivePoint::OnDisable() {
  if (!IsTrigger && Story_IPManager::Instance) Story_IPManager::Instance->OnDisableIP(this);
}

void InteractivePoint::OnTriggerEnter(Collider& other) {
  Log::Info("TAG: {}", other.GetNode()->Tag());
  if (other.GetNode()->Tag() == "Player" && IsTrigger && Story_GamePlay::Instance) {
    Story_GamePlay::Instance->SetCurrentZone(this, true);
  }
}

void InteractivePoint::OnClick() {
  if (Story_GamePlay::Instance) Story_GamePlay::Instance->SetCurrentZone(this, IsTrigger);
}

Vec3 InteractivePoint::GetNearPos(Vec3 position) const {
  const float reach = std::abs(NearPos.x);
  const float x = GetPos().x;
  Vec3 near = position;
  near.x = std::clamp(position.x, x - reach, x + reach);
  Log::Info("pos: {} {} {}", position.x, position.y, position.z);
  Log::Info("result pos: {} {} {}", near.x, near.y, near.z);
  return near;
}

void InteractivePoint::Succeed(const Job& job) {
  if (!job.EndTrigger.empty()) {
    // Events of an unfinished step wait in memory, so that leaving halfway does not put half a
    // step into the store. After the commit they go in directly.
    if (IsStep() && !committed_) {
      held_events_.push_back(job.EndTrigger);
    } else {
      GameEvents::EventManager::Instance->AddEvent(job.EndTrigger, false);
    }
  }
  job.SuccesfullEndEvent.Invoke();
}

void InteractivePoint::CommitStep() {
  if (committed_) return;
  // Set before anything is raised, so a second call, such as DoneJob's after a purchase has
  // already committed, returns at once and the checkpoint moves once.
  committed_ = true;
  for (const std::string& name : std::exchange(held_events_, {})) {
    GameEvents::EventManager::Instance->AddEvent(name, false);
  }
  StoryData::Instance->ReachCheckPoint(false);
}

void InteractivePoint::DoYourJob(int index) {
  // Only the first job resets the run. Later jobs must keep the events held so far.
  if (index == 0) {
    running_ = true;
    committed_ = false;
    held_events_.clear();
  }
  counter_ = index;
  const Job& job = Jobs.at(index);
  const bool last = index == static_cast<int>(Jobs.size()) - 1;
  switch (job.Type) {
    case JobType::Conversation: {
      Turn(job.Npc);
      ConversationSystem::Instance->PlayConversation(job.Conversation,
                                                     Guard(this, [this, index](bool done) {
                                                       const Job& ended = Jobs.at(index);
                                                       if (done) {
                                                         Succeed(ended);
                                                         TurnBack(ended.Npc);
                                                       }
                                                       DoneJob(index, true);
                                                     }));
      break;
    }
    case JobType::GoCarGamePlay:
      MessageBox::Instance->AskMeessage(
          PersianLang::GetText("می‌خوای بری مسافرکشی؟"), "",
          Guard(this, [this, index](bool yes) {
            if (yes) {
              MainManager::Instance->PlayStoryGame();
              Succeed(Jobs.at(index));
            }
            // No is an answer too: the job is over either way.
            DoneJob(index, true);
          }));
      break;
    case JobType::Buy:
      Story_GamePlay::Instance->ShowShop(
          job.Item, Guard(this, [this, index, last](bool paid) {
            const Job& bought = Jobs.at(index);
            const BuyItem& item = bought.Item;
            if (paid) {
              Succeed(bought);
              // What was paid for is kept at once, whatever becomes of the thanks that follow.
              if (last && IsStep()) CommitStep();
              // The thanks change nothing in the story any more: for a last job that is a step,
              // the events and the checkpoint are already in, and the CommitStep reached through
              // DoneJob returns early.
              if (!item.SuccessConversation) return DoneJob(index, true);
              ConversationSystem::Instance->PlayConversation(
                  item.SuccessConversation,
                  Guard(this, [this, index](bool) { DoneJob(index, true); }));
            } else if (item.FailConversation) {
              Turn(item.Npc);
              ConversationSystem::Instance->PlayConversation(item.FailConversation,
                                                             Guard(this, [this, index](bool) {
                                                               DoneJob(index, false);
                                                               TurnBack(Jobs.at(index).Item.Npc);
                                                             }));
            } else {
              DoneJob(index, false);
            }
          }));
      break;
    case JobType::Custom:
      job.SuccesfullEndEvent.Invoke();
      DoneJob(index, true);
      break;
    case JobType::ShowAdditive: {
      const bool opened =
          Story_GamePlay::Instance->PlayAdditive(job.AdditiveScene, Guard(this, [this, index] {
                                                   Succeed(Jobs.at(index));
                                                   DoneJob(index, true);
                                                 }));
      // A place that did not open has no end to wait for, so the job is closed here as failed;
      // otherwise the point would stay running.
      if (!opened) DoneJob(index, false);
      break;
    }
  }
}

// Moves on whatever the result: with three jobs, index 0 leads to job 1 even after a failure, and
// index 2 makes counter_ 3 and ends the run. `mission_complete` therefore counts only for the last
// job.
void InteractivePoint::DoneJob(int index, bool mission_complete) {
  counter_ = index + 1;
  if (counter_ < static_cast<int>(Jobs.size())) return DoYourJob(counter_);
  if (mission_complete && Jobs.back().ReachCheckPoint) {
    CommitStep();
  } else {
    // A step that failed keeps what it did, as any other point does.
    for (const std::string& name : std::exchange(held_events_, {})) {
      GameEvents::EventManager::Instance->AddEvent(name, false);
    }
  }
  Finish();
}

void InteractivePoint::Finish() {
  running_ = false;
  // At this point counter_ equals the number of jobs, so one less is the index of the last.
  if (Story_GamePlay::Instance) Story_GamePlay::Instance->ActiveZoneJobIsDone(this, counter_ - 1);
  OnEnd.Raise();
}

// Derives each end event from the job's content, so an item named "Bread" gives "Buy_Bread".
// Custom and car jobs, and a conversation job with nothing set, keep the name they had.
void InteractivePoint::addNameToEvent() {
  for (Job& job : Jobs) {
    switch (job.Type) {
      case JobType::ShowAdditive:
        job.EndTrigger = job.AdditiveScene + "_End";
        break;
      case JobType::Buy:
        job.EndTrigger = "Buy_" + job.Item.Name;
        break;
      case JobType::Conversation:
        if (job.Conversation) job.EndTrigger = job.Conversation.Name() + "_End";
        break;
      default:
        break;
    }
  }
}

// Makes this node switch off when the first job's end event is raised. It copies EndTrigger as it
// is now, so addNameToEvent has to run first if the names are to be derived. Entries already on
// the trigger are replaced.
void InteractivePoint::addActiveEvent() {
  if (Jobs.empty()) return;
  auto& trigger = *GetNode()->GetOrAdd<GameEvents::EventTrigger>();
  GameEvents::EventTrigger::EventClass entry;
  entry.Name = Jobs.front().EndTrigger;
  entry.EvenInUpdate = true;
  entry.Type = GameEvents::EventTypes::ActivateObjects;
  entry.Objects = {GetNode()};
  entry.GoActive = false;
  trigger.Events = {entry};
}

void InteractivePoint::addActiveEventBetween() {
  if (Jobs.empty()) return;
  auto& trigger = *GetNode()->GetOrAdd<GameEvents::EventTriggerBetween>();
  trigger.Event.EndName = Jobs.front().EndTrigger;
  // Appends to the objects already listed, where addActiveEvent replaces the whole list.
  trigger.Event.Objects.push_back(GetNode());
  trigger.Event.GoActive = true;
}

}  // namespace kolvar
