#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace kolvar::GameEvents {

/// What the story remembers: the names of what has happened, in the order it happened. It lives on
/// the boot object. The list is never saved; the story's progress rebuilds it at every launch.
class EventManager : public Component {
 public:
  static inline Ref<EventManager> Instance;

  /// Listeners get the name trimmed and lower-cased, and whether a replay added it.
  using TriggerEventDelegate = Event<const std::string&, bool>;

  std::vector<std::string> Events;      ///< As the callers wrote them, case and blanks kept.
  std::vector<std::string> ShowEvents;  ///< A copy for a developer to look at.

  TriggerEventDelegate OnAddNewTriggerEvent;  ///< A new name, added by play.
  TriggerEventDelegate OnStartTriggerEvent;   ///< A new name, added while progress is replayed.
  TriggerEventDelegate OnUpdateTriggerEvent;  ///< A name that was there already.

  /// Trimmed and lower-cased, as lookups and listeners compare names.
  static std::string Normalize(std::string_view name);

  /// `is_auto` is set only by the replay of progress.
  void AddEvent(const std::string& event_name, bool is_auto = false);
  bool IsExistEvent(std::string_view name) const;
  /// The first stored name that matches, as it was stored; empty when none does.
  std::string GetEvent(std::string_view name) const;

  /// Whether `IsExistEvent` holds for the instance; false when there is none.
  static bool Exists(std::string_view name) { return Instance && Instance->IsExistEvent(name); }

 private:
  void OnCreate() override { Instance = this; }
  void OnFrame() override;
};

/// What a trigger entry does when its event comes.
enum class EventTypes { ActivateObjects, Conversation, CustomEvent };

}  // namespace kolvar::GameEvents
