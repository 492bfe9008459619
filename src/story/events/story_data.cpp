/*
 * Tracks the player's place in the story as an episode and a checkpoint, and rebuilds the event
 * list that belongs to it. On start the saved position is brought inside the story and Play
 * replays the recorded events into EventManager, which in turn passes new names back here to be
 * recorded under the current checkpoint. ReachCheckPoint moves the position on and raises
 * OnReachCheckPoint, which the task board uses to refresh its text. The DataTools part is
 * separate: it keeps a player's name, events and cached flags in memory per world, next to
 * UserData.
 */
#include "story/events/story_data.h"

#include <algorithm>

#include "core/storage/user_data.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/scene/world_local.h"
#include "engine/ui/text.h"
#include "story/events/event_manager.h"

namespace kolvar {

KOLVAR_COMPONENT(StoryData)
KOLVAR_COMPONENT(Story_TaskBoard)

using GameEvents::EventManager;

// An event belongs to the first checkpoint it was recorded under. If "Door_Open" is known at
// checkpoint 1, adding "door_open" at checkpoint 3 changes nothing, so a replay for checkpoint 2
// still contains it.
void CheckPointData::AddEvent(int check_point_index, const std::string& event_name) {
  if (!Recording) return;
  const std::string wanted = EventManager::Normalize(event_name);
  for (const CPD& record : Datas) {
    for (const std::string& known : record.Events) {
      if (EventManager::Normalize(known) == wanted) return;
    }
  }
  for (CPD& record : Datas) {
    if (record.CheckPointIndex != check_point_index) continue;
    if (std::ranges::find(record.Events, event_name) == record.Events.end()) {
      record.Events.push_back(event_name);
    }
    return;
  }
  Datas.push_back({Format("{}_C_{}", Name, check_point_index), check_point_index, {event_name}});
}

std::vector<std::string> CheckPointData::GetEvents(int check_point_index) const {
  std::vector<std::string> events;
  for (const CPD& record : Datas) {
    // Strictly less: standing at checkpoint 2 yields the events of 0 and 1, because those of
    // checkpoint 2 are still to be played. The result follows the order of the records, not of
    // their indexes.
    if (record.CheckPointIndex < check_point_index) {
      events.insert(events.end(), record.Events.begin(), record.Events.end());
    }
  }
  return events;
}

std::vector<std::string> CheckPointData::GetAllEvents() const {
  std::vector<std::string> events;
  for (const CPD& record : Datas)
    events.insert(events.end(), record.Events.begin(), record.Events.end());
  return events;
}

int StoryData::Episode::currentCheckPoint() const {
  return UserData::GetInt(Name + "currentCheckPoint");
}

void StoryData::Episode::SetcurrentCheckPoint(int value) {
  UserData::SetInt(Name + "currentCheckPoint", value);
}

void StoryData::OnCreate() {
  Instance = this;
  StoryProgressPort::Attached = this;
}

void StoryData::OnStart() {
  KeepPositionInside();
  Play(CurrentEpisode(), CurrentCheckPoint());
}

// KeepPositionInside depends on these checks: its clamps need an upper bound of at least 0.
void StoryData::CheckContent() {
  if (Episodes.empty()) throw DataError("the story needs an episode");
  for (const Episode& episode : Episodes) {
    if (episode.CheckPoints.empty()) {
      throw DataError(Format("episode {} needs a checkpoint", episode.Name));
    }
  }
  RefreshVisualNames();
}

void StoryData::RefreshVisualNames() {
  for (Episode& episode : Episodes) {
    for (size_t i = 0; i < episode.CheckPoints.size(); ++i) {
      episode.CheckPoints[i].VisualName = Format("{} : {}", i, episode.CheckPoints[i].Name);
    }
  }
}

void StoryData::KeepPositionInside() {
  if (IsDebug) return;
  const int episodes = static_cast<int>(Episodes.size());
  // The episode is clamped first because it selects the list that bounds the checkpoint. With
  // three episodes, the last holding four checkpoints, a saved (5, 9) becomes (2, 3).
  const int episode = std::clamp<int>(saved_episode_, 0, episodes - 1);
  const int check_points = static_cast<int>(Episodes[episode].CheckPoints.size());
  const int check_point = std::clamp<int>(saved_check_point_, 0, check_points - 1);
  if (episode == saved_episode_ && check_point == saved_check_point_) return;
  Log::Warning("the saved story position ({}, {}) lies outside the story; going on from ({}, {})",
               saved_episode_.Get(), saved_check_point_.Get(), episode, check_point);
  saved_episode_ = episode;
  saved_check_point_ = check_point;
}

void StoryData::Play(int episode, int check_point) {
  // The position is set before the replay because EventManager::AddEvent calls back into
  // StoryData::AddEvent, which reads it.
  saved_episode_ = episode;
  saved_check_point_ = check_point;
  CurrentEpisodeD = episode;
  CurrentCheckPointD = check_point;
  EventManager& store = *EventManager::Instance;
  // Emptied first, so that replayed names count as new and raise OnStartTriggerEvent instead of
  // the update event.
  store.Events = {};
  for (const std::string& name : GetEpisodeEvents(episode, check_point)) {
    store.AddEvent(name, true);
  }
}

// For position (2, 3) this gives everything from episodes 0 and 1, then checkpoints 0 to 2 of
// episode 2.
std::vector<std::string> StoryData::GetEpisodeEvents(int episode_index,
                                                     int check_point_index) const {
  std::vector<std::string> events;
  for (int i = 0; i < episode_index && i < std::ssize(Episodes); ++i) {
    const std::vector<std::string> all = Episodes[i].GetAllEvents();
    events.insert(events.end(), all.begin(), all.end());
  }
  if (episode_index < std::ssize(Episodes)) {
    const std::vector<std::string> own = Episodes[episode_index].Data.GetEvents(check_point_index);
    events.insert(events.end(), own.begin(), own.end());
  }
  return events;
}

void StoryData::AddEvent(const std::string& event_name) {
  Episodes.at(CurrentEpisode()).Data.AddEvent(CurrentCheckPoint(), event_name);
}

void StoryData::ReachCheckPoint(bool load_next_checkpoint) {
  Log::Info("Reach Check Point");
  int episode = CurrentEpisode();
  int check_point = CurrentCheckPoint() + 1;
  saved_check_point_ = check_point;
  const int check_points = static_cast<int>(Episodes.at(episode).CheckPoints.size());
  // Past the end of an episode the position moves to checkpoint 0 of the next one. In the last
  // episode it stays on the final checkpoint: with four checkpoints, 4 goes back to 3, and
  // OnReachCheckPoint is still raised.
  if (check_point >= check_points) {
    if (episode < std::ssize(Episodes) - 1) {
      episode += 1;
      check_point = 0;
    } else {
      check_point = check_points - 1;
    }
    saved_episode_ = episode;
    saved_check_point_ = check_point;
  }
  CurrentEpisodeD = episode;
  CurrentCheckPointD = check_point;
  // Replays before listeners are told, so they see the event list of the new position. Without the
  // flag the position moves but the list stays as it is.
  if (load_next_checkpoint) Play(episode, check_point);
  OnReachCheckPoint.Raise(episode, check_point);
}

// True as soon as the last checkpoint of the last episode becomes the current one, not when it has
// been completed.
bool StoryData::IsEnd() const {
  const int last = static_cast<int>(Episodes.size()) - 1;
  return CurrentEpisode() == last &&
         CurrentCheckPoint() == static_cast<int>(Episodes[last].CheckPoints.size()) - 1;
}

const StoryData::Episode::CheckPoint& StoryData::GetCurrentCheckpoint() const {
  return Episodes.at(CurrentEpisode()).CheckPoints.at(CurrentCheckPoint());
}

void Story_TaskBoard::OnStart() {
  if (StoryData::Instance)
    StoryData::Instance->OnReachCheckPoint.Add(this, [this](int, int) { Refresh(); });
  Refresh();
}

void Story_TaskBoard::OnDestroy() {
  if (StoryData::Instance) StoryData::Instance->OnReachCheckPoint.Remove(this);
}

void Story_TaskBoard::Refresh() {
  if (!StoryData::Instance) return;
  const std::string& task = StoryData::Instance->GetCurrentCheckpoint().InGameTask;
  // `next_text_` starts without a value, which equals no string, so the first refresh triggers the
  // animation even for an empty task.
  if (next_text_ == task) return;
  next_text_ = task;
  _baseAnimator->SetTrigger("Dance");
}

// Writes the label apart from Refresh, which only starts the animation. If the task changes twice
// before this runs, only the later text is shown.
void Story_TaskBoard::ChangeText() {
  if (next_text_) _taskText->text = *next_text_;
}

namespace DataTools {
namespace {

struct Store {
  std::string player_name;
  std::vector<std::string> events;
  std::vector<PlayerGameData::BoolCatch> bools;
};

WorldLocal<Store> store;

std::string EventKey(int index) { return Format("EventSystem_E{}_Name", index); }

}  // namespace

std::string& PlayerGameData::PlayerName() { return store->player_name; }
std::vector<std::string>& PlayerGameData::Events() { return store->events; }

int PlayerGameData::UserData_GetInt(const char* name) { return UserData::GetInt(name); }

void PlayerGameData::LoadPlayer(const std::string& player_name) {
  // Cached flags win over stored ones in GetBool, so those of the previous player have to go
  // before another is loaded.
  store->bools.clear();
  store->player_name = player_name;
  UserData::LoadUser(player_name);
}

void PlayerGameData::Load() {
  store->events.clear();
  for (int i = 0; i < EventsCount(); ++i) store->events.push_back(UserData::GetString(EventKey(i)));
}

void PlayerGameData::Save() {
  // The count goes with names numbered from 0, such as "EventSystem_E2_Name" for the third. Names
  // from a longer earlier list stay stored beyond the new count.
  UserData::SetInt("EventsCount", static_cast<int>(store->events.size()));
  for (int i = 0; i < std::ssize(store->events); ++i)
    UserData::SetString(EventKey(i), store->events[i]);
}

bool PlayerGameData::GetBool(const std::string& name) {
  for (const BoolCatch& cached : store->bools) {
    if (cached.Name == name) return cached.Bool;
  }
  // The value read here is not cached, so UserData is asked again next time.
  return UserData::GetBool(name);
}

// Changes the cached list and not UserData, so the value lasts until LoadPlayer or ResetCacthes
// clears that list.
void PlayerGameData::SetBool(const std::string& name, bool value) {
  for (BoolCatch& cached : store->bools) {
    if (cached.Name == name) return void(cached.Bool = value);
  }
  store->bools.push_back({name, value});
}

// Flags stored in UserData are left alone, so GetBool falls back to them afterwards.
void PlayerGameData::ResetCacthes() {
  UserData::SetInt("EventsCount", 0);
  store->bools.clear();
  store->events.clear();
}

}  // namespace DataTools

}  // namespace kolvar
