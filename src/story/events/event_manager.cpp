/*
 * Keeps the list of story events that have happened and tells listeners about additions. AddEvent
 * stores a name as written, passes it to StoryData, and raises one of three events depending on
 * whether the name is new and whether it is replayed. Lookups scan the list and compare normalized
 * names.
 */
#include "story/events/event_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "story/events/story_data.h"

namespace kolvar::GameEvents {

KOLVAR_COMPONENT(EventManager)

std::string EventManager::Normalize(std::string_view name) {
  std::string lower(Trim(name));
  for (char& letter : lower) {
    // Folds ASCII letters only, so "Door_Open" becomes "door_open" while other bytes stay as they
    // are.
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

void EventManager::AddEvent(const std::string& event_name, bool is_auto) {
  Log::Info(" <><><>  Add Event:{}", event_name);
  const std::string notified = Normalize(event_name);
  // The exact test is stricter than a lookup: names that differ in case are two entries.
  if (std::ranges::find(Events, event_name) != Events.end()) {
    OnUpdateTriggerEvent.Raise(notified, is_auto);
    return;
  }
  // Stored before the events are raised, because listeners look the name up again through Exists.
  Events.push_back(event_name);
  StoryData::Instance->AddEvent(event_name);
  if (is_auto) {
    OnStartTriggerEvent.Raise(notified, true);
  } else {
    OnAddNewTriggerEvent.Raise(notified, false);
  }
}

bool EventManager::IsExistEvent(std::string_view name) const {
  if (name.empty()) return false;
  const std::string wanted = Normalize(name);
  return std::ranges::any_of(
      Events, [&](const std::string& stored) { return Normalize(stored) == wanted; });
}

std::string EventManager::GetEvent(std::string_view name) const {
  if (name.empty()) return {};
  const std::string wanted = Normalize(name);
  for (const std::string& stored : Events) {
    if (Normalize(stored) == wanted) return stored;
  }
  return {};
}

void EventManager::OnFrame() {
  if (KOLVAR_DEBUG_KEYS && Input::Get().KeyPressed(Key::A)) ShowEvents = Events;
}

}  // namespace kolvar::GameEvents
