/*
 * Schedules the authored daily reminders afresh each time the component starts. It registers the
 * channel, cancels the reminders left from the last start, then schedules each entry under an id
 * built from its position in the list.
 */
#include "core/device/mobile_notification_local.h"

#include "core/storage/player_info.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/platform/clock.h"
#include "engine/platform/phone.h"

namespace kolvar {

KOLVAR_COMPONENT(MobileNotificationLocal)

namespace {

// Android 8 and later drop a notification whose channel is not registered, so `OnStart` registers
// this one before scheduling.
const NotificationChannel kChannel{.id = "channel_id",
                                   .name = "Default Channel",
                                   .description = "Generic notifications",
                                   .importance = NotificationChannel::Importance::Default};

// Puts the player's name in place of every "*", or nothing if there is no `PlayerInfo` yet. The
// text is fixed at scheduling, so a new name shows in the daily reminders only after the next
// start.
std::string WithName(const std::string& text, bool replace) {
  if (!replace) return text;
  const std::string name = PlayerInfo::Instance ? PlayerInfo::Instance->MyUser.Name.Get() : "";
  return ReplaceAll(text, "*", name);
}

}  // namespace

void MobileNotificationLocal::OnStart() {
  Phone& phone = Phone::Get();
  phone.RegisterChannel(kChannel);
  const int count = static_cast<int>(DailyNotifications.size());
  for (int index = 0; index < count; ++index) CancelNotification(kFirstDailyId + index);
  for (int index = 0; index < count; ++index) {
    const DailyNotification& daily = DailyNotifications[index];
    // `TimeMinute` counts from this start, not from midnight: with 1440, a player who returns
    // within a day pushes the reminder back to a full day from then.
    SendNotification(kFirstDailyId + index, WithName(daily.Title, daily.TitleReplaceWithName),
                     WithName(daily.Desc, daily.ReplaceWithName), daily.TimeMinute);
  }
}

void MobileNotificationLocal::SendNotification(int id, const std::string& title,
                                               const std::string& desc, int minute_to_go) {
  Phone::Get().ScheduleNotification({.id = id,
                                     .channel = kChannel.id,
                                     .title = title,
                                     .text = desc,
                                     .fire_time = Clock::Now().AddMinutes(minute_to_go),
                                     .small_icon = "kolvarsmall",
                                     .large_icon = "kolvarlarge"});
}

void MobileNotificationLocal::CancelNotification(int id) { Phone::Get().CancelNotification(id); }

void MobileNotificationLocal::CancelAllNotifications() { Phone::Get().CancelAllNotifications(); }

}  // namespace kolvar
