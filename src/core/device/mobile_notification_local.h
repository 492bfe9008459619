#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

/// Local notifications on the game's one channel: the daily reminders, armed again at every
/// launch, and single ones that other pages ask for.
class MobileNotificationLocal : public Component {
 public:
  struct DailyNotification {
    std::string Title;
    bool TitleReplaceWithName = false;  ///< Each "*" in the title becomes the player's name.
    std::string Desc;
    bool ReplaceWithName = false;  ///< The same for the text.
    int TimeMinute = 0;            ///< From the launch.

    KOLVAR_FIELDS(Title, TitleReplaceWithName, Desc, ReplaceWithName, TimeMinute)
  };

  static constexpr int kTestId = 1000;
  static constexpr int kWheelId = 1001;
  static constexpr int kFirstDailyId = 1100;  ///< Entry i is this plus i.

  static inline Ref<MobileNotificationLocal> Instance;

  std::vector<DailyNotification> DailyNotifications;

  /// Replaces a waiting one of the same id.
  void SendNotification(int id, const std::string& title, const std::string& desc,
                        int minute_to_go);
  void CancelNotification(int id);
  void CancelAllNotifications();

  KOLVAR_FIELDS(DailyNotifications)

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
};

}  // namespace kolvar
