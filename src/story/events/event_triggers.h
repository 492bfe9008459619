#pragma once

#include <string>
#include <vector>

#include "engine/content/action.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "story/events/event_manager.h"

namespace kolvar::Conversation {
class ConversationData;
}

namespace kolvar::GameEvents {

/// Switches objects, or runs designer actions, when story events come. It reads the store when it
/// starts, so a scene loaded later shows what the events describe.
class EventTrigger : public Component {
 public:
  struct EventClass {
    std::string Name;
    bool EvenInUpdate = false;  ///< Also when the event is added again.
    EventTypes Type = EventTypes::ActivateObjects;
    std::vector<Ref<Node>> Objects;  ///< Empty slots are skipped.
    bool GoActive = true;
    /// Handed to the walking scene, which shows no conversation for a trigger.
    Asset<Conversation::ConversationData> Conversation;
    /// Runs again at every scene start while the event exists: never hang a one-off moment on it.
    Action CustomEvent;

    KOLVAR_FIELDS(Name, EvenInUpdate, Type, Objects, GoActive, Optional(Conversation), CustomEvent)
  };

  std::vector<EventClass> Events;

  KOLVAR_FIELDS(Events)

 private:
  void OnStart() override;
  void OnDestroy() override;
  void Heard(const std::string& name, bool again);
  void CarryOut(const EventClass& entry);

  bool listening_ = false;
};

/// Its objects are positive while the start event exists and the end event does not.
class EventTriggerBetween : public Component {
 public:
  struct EventClass {
    std::string StartName;
    std::string EndName;
    bool Start_JustCheckInStart = false;  ///< A live start event waits for the next enable.
    std::vector<Ref<Node>> Objects;
    bool GoActive = true;

    KOLVAR_FIELDS(StartName, EndName, Start_JustCheckInStart, Objects, GoActive)
  };

  EventClass Event;

  KOLVAR_FIELDS(Event)

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Heard(const std::string& name, bool is_auto);
  void Apply(bool positive);
};

/// Positive while every start event exists and not every end event does.
class EventTrigger_Multi : public Component {
 public:
  struct EventClassMulti {
    std::vector<std::string> StartName;
    std::vector<std::string> EndName;
    std::vector<Ref<Node>> Objects;
    bool GoActive = true;

    KOLVAR_FIELDS(StartName, EndName, Objects, GoActive)
  };

  EventClassMulti Event;

  /// An empty list counts as present; a list that holds an empty name never does.
  static bool AllExist(const std::vector<std::string>& names);

  KOLVAR_FIELDS(Event)

 private:
  void OnStart() override;
  void OnDestroy() override;
  void Check();

  bool listening_ = false;
};

/// Sets each object that is there active or not.
void SetObjectsActive(const std::vector<Ref<Node>>& objects, bool active);

}  // namespace kolvar::GameEvents
