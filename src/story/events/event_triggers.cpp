/*
 * Three components that turn story events into switched objects, conversations or actions. Each
 * one first reads EventManager's current list and then subscribes with itself as the key, which is
 * also how it unsubscribes. EventTrigger acts on single names, EventTriggerBetween on the span
 * between two names, and EventTrigger_Multi on two whole sets. Listeners receive normalized names,
 * so names set by designers are normalized before they are compared.
 */
#include "story/events/event_triggers.h"

#include <algorithm>

#include "engine/content/register.h"
#include "story/conversation/conversation_data.h"
#include "story/street/story_game_play.h"

namespace kolvar::GameEvents {

KOLVAR_COMPONENT(EventTrigger)
KOLVAR_COMPONENT(EventTriggerBetween)
KOLVAR_COMPONENT(EventTrigger_Multi)

void SetObjectsActive(const std::vector<Ref<Node>>& objects, bool active) {
  for (const Ref<Node>& object : objects) {
    if (object) object->SetActive(active);
  }
}

void EventTrigger::OnStart() {
  // Walks a copy, so an action that changes `Events` while it runs cannot break the loop.
  for (const EventClass& entry : std::vector(Events)) {
    if (EventManager::Exists(entry.Name)) {
      CarryOut(entry);
    } else if (entry.Type == EventTypes::ActivateObjects) {
      // The event has not come yet, so the objects get the opposite state: with GoActive true they
      // are hidden until it does. Entries of other types simply wait.
      SetObjectsActive(entry.Objects, !entry.GoActive);
    }
  }
  // A trigger that has just hidden its own object is still started: it listens once, for good.
  if (listening_ || !EventManager::Instance) return;
  listening_ = true;
  // OnStartTriggerEvent is not subscribed to, so names replayed after this point do not reach the
  // trigger.
  EventManager::Instance->OnAddNewTriggerEvent.Add(
      this, [this](const std::string& name, bool) { Heard(name, false); });
  EventManager::Instance->OnUpdateTriggerEvent.Add(
      this, [this](const std::string& name, bool) { Heard(name, true); });
}

void EventTrigger::OnDestroy() {
  if (!EventManager::Instance) return;
  EventManager::Instance->OnAddNewTriggerEvent.Remove(this);
  EventManager::Instance->OnUpdateTriggerEvent.Remove(this);
  listening_ = false;
}

// Several entries may carry the same name; the matching ones run in list order.
void EventTrigger::Heard(const std::string& name, bool again) {
  for (const EventClass& entry : std::vector(Events)) {
    if (EventManager::Normalize(entry.Name) != name) continue;
    if (again && !entry.EvenInUpdate) continue;
    CarryOut(entry);
  }
}

void EventTrigger::CarryOut(const EventClass& entry) {
  switch (entry.Type) {
    case EventTypes::ActivateObjects:
      SetObjectsActive(entry.Objects, entry.GoActive);
      break;
    case EventTypes::Conversation:
      if (Story_GamePlay::Instance) Story_GamePlay::Instance->PlayConversation(entry.Conversation);
      break;
    case EventTypes::CustomEvent:
      entry.CustomEvent.Invoke();
      break;
  }
}

void EventTriggerBetween::OnEnable() {
  // Changes that came while the component was disabled are caught up here, since it does not
  // listen during that time.
  Apply(EventManager::Exists(Event.StartName) && !EventManager::Exists(Event.EndName));
  if (!EventManager::Instance) return;
  auto heard = [this](const std::string& name, bool is_auto) { Heard(name, is_auto); };
  EventManager::Instance->OnAddNewTriggerEvent.Add(this, heard);
  EventManager::Instance->OnStartTriggerEvent.Add(this, heard);
  EventManager::Instance->OnUpdateTriggerEvent.Add(this, heard);
}

void EventTriggerBetween::OnDisable() {
  if (!EventManager::Instance) return;
  EventManager::Instance->OnAddNewTriggerEvent.Remove(this);
  EventManager::Instance->OnStartTriggerEvent.Remove(this);
  EventManager::Instance->OnUpdateTriggerEvent.Remove(this);
}

void EventTriggerBetween::Heard(const std::string& name, bool is_auto) {
  if (name == EventManager::Normalize(Event.StartName)) {
    // Once the end event exists, a repeated start event must not make the objects positive again.
    if (EventManager::Exists(Event.EndName)) return;
    // With this flag set, only a replayed start event acts at once.
    if (Event.Start_JustCheckInStart && !is_auto) return;
    Apply(true);
  } else if (name == EventManager::Normalize(Event.EndName)) {
    Apply(false);
  }
}

void EventTriggerBetween::Apply(bool positive) {
  SetObjectsActive(Event.Objects, positive ? Event.GoActive : !Event.GoActive);
}

bool EventTrigger_Multi::AllExist(const std::vector<std::string>& names) {
  return std::ranges::all_of(names, [](const std::string& name) {
    return EventManager::Exists(EventManager::Normalize(name));
  });
}

// Check ignores which name came and recomputes from the whole list, so the order of events does
// not matter.
void EventTrigger_Multi::OnStart() {
  Check();
  if (listening_ || !EventManager::Instance) return;
  listening_ = true;
  EventManager::Instance->OnAddNewTriggerEvent.Add(this,
                                                   [this](const std::string&, bool) { Check(); });
  EventManager::Instance->OnUpdateTriggerEvent.Add(this,
                                                   [this](const std::string&, bool) { Check(); });
}

void EventTrigger_Multi::OnDestroy() {
  if (!EventManager::Instance) return;
  EventManager::Instance->OnAddNewTriggerEvent.Remove(this);
  EventManager::Instance->OnUpdateTriggerEvent.Remove(this);
}

void EventTrigger_Multi::Check() {
  // With starts {a, b} and ends {c, d}, the result is positive once a and b exist, stays so when c
  // comes, and turns negative with d. An empty EndName counts as present, so at least one end
  // event is needed for a positive result.
  const bool positive = AllExist(Event.StartName) && !AllExist(Event.EndName);
  SetObjectsActive(Event.Objects, positive ? Event.GoActive : !Event.GoActive);
}

}  // namespace kolvar::GameEvents
