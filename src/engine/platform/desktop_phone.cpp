/*
 * Carries out the phone's services on a desktop by recording each effect in a short history and
 * passing it to the Desktop, if one is set. Notifications and native alarms wait in two maps until
 * ShowDueNotifications finds them due by Clock, so a clock set for a world governs them too.
 * SharePicture writes the image under the data folder and announces where it is.
 */
#include "engine/platform/desktop_phone.h"

#include <fstream>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/scene/world.h"

namespace kolvar {
namespace {

namespace fs = std::filesystem;

constexpr size_t kHistoryLength = 100;

constexpr std::string_view kSupportClass = "com.qvd.nativecode.AndroidNative";
/// Its methods, with a letter for each parameter: i for an integer, t for a text.
const std::map<std::string, std::string_view> kSupportMethods = {
    {"SendAPK", "t"},          {"Rate", "t"},
    {"ShowToast", "t"},        {"SendEmail", "ttt"},
    {"ResetTimer", ""},        {"GetTimer", ""},
    {"StartTimerService", ""}, {"StopTimerService", ""},
    {"SetAlarm", "itti"},      {"CancenlAlarm", "i"},
};

fs::path FreePicturePath(const fs::path& folder) {
  // Colons are not allowed in file names on some file systems, so nine o'clock is written
  // "T09-00-00".
  const std::string stamp = ReplaceAll(Clock::Now().ToString(), ":", "-");
  std::error_code unreadable;
  fs::path path = folder / Format("kolvar-{}.png", stamp);
  // The stamp counts whole seconds, so a second picture within the same second becomes "-2", the
  // next "-3".
  for (int number = 2; fs::exists(path, unreadable); ++number) {
    path = folder / Format("kolvar-{}-{}.png", stamp, number);
  }
  return path;
}

}  // namespace

Phone& Phone::Get() { return DesktopPhone::Get(); }

DesktopPhone& DesktopPhone::Get() { return Service<DesktopPhone>(); }

DesktopPhone::DesktopPhone() {
  World::On(Stage::EndOfFrame).Add(this, &DesktopPhone::ShowDueNotifications);
}

void DesktopPhone::CallNative(const std::string& class_name, const std::string& method,
                              const std::vector<NativeArgument>& arguments) {
  std::string kinds;
  std::vector<std::string> texts;
  for (const NativeArgument& argument : arguments) {
    // The letters spell the call's signature: an integer, two texts and an integer give "itti",
    // which is what SetAlarm must match.
    kinds += std::holds_alternative<int>(argument) ? 'i' : 't';
    texts.push_back(std::visit([](const auto& value) { return Format("{}", value); }, argument));
  }
  const auto known = kSupportMethods.find(method);
  // The branches below index the arguments and call std::get without checks of their own, so this
  // test must come before them. A mismatch throws before anything is recorded.
  if (class_name != kSupportClass || known == kSupportMethods.end() || known->second != kinds) {
    throw std::invalid_argument(Format("{} has no {} for these arguments", class_name, method));
  }
  // Recorded before the effect, so a toast leaves its "native" entry first and its "notify" entry
  // second.
  Record(Format("native {}({})", method, Join(texts, ", ")));

  if (method == "Rate") {
    // Going through Application applies the address check; an address that passes comes back to
    // Open here, and a refused one leaves only the "native" entry.
    Application::OpenUrl(texts[0]);
  } else if (method == "ShowToast") {
    Notify("", texts[0]);
  } else if (method == "SetAlarm") {
    const DateTime due = Clock::Now().AddSeconds(std::get<int>(arguments[3]));
    // The last argument is a delay in seconds from now. Setting an id again replaces the alarm
    // that was waiting under it.
    alarms_[std::get<int>(arguments[0])] = {.title = texts[1], .text = texts[2], .fire_time = due};
  } else if (method == "CancenlAlarm") {
    alarms_.erase(std::get<int>(arguments[0]));
  } else {
    Log::Info("{} needs a phone; nothing was done", method);
  }
}

void DesktopPhone::RegisterChannel(const NotificationChannel& channel) {
  channels_.insert(channel.id);
}

void DesktopPhone::ScheduleNotification(const Notification& notification) {
  notifications_[notification.id] = notification;
}

void DesktopPhone::CancelNotification(int id) { notifications_.erase(id); }

void DesktopPhone::CancelAllNotifications() { notifications_.clear(); }

std::vector<Notification> DesktopPhone::ScheduledNotifications() const {
  std::vector<Notification> waiting;
  // The map orders these by id, not by time, and native alarms are not among them.
  for (const auto& entry : notifications_) waiting.push_back(entry.second);
  return waiting;
}

void DesktopPhone::ShowDueNotifications() {
  const DateTime now = Clock::Now();
  for (auto* waiting : {&notifications_, &alarms_}) {
    // The maps are being walked while Notify runs, so a Desktop must not schedule or cancel
    // anything from inside it.
    std::erase_if(*waiting, [&](const auto& entry) {
      const Notification& notification = entry.second;
      if (notification.fire_time > now) return false;
      // Alarms carry no channel and are exempt. A notification needs its channel registered by the
      // time it is due, not when it is scheduled; otherwise it is dropped unseen.
      if (waiting == &alarms_ || channels_.contains(notification.channel)) {
        Notify(notification.title, notification.text);
      }
      return true;
    });
  }
}

std::optional<fs::path> DesktopPhone::SharePicture(std::span<const uint8_t> png,
                                                   const std::string& subject,
                                                   const std::string& body) {
  if (png.empty()) return std::nullopt;
  const fs::path path = FreePicturePath(Application::DataFolder() / "pictures");
  std::error_code shown_by_the_write;
  fs::create_directories(path.parent_path(), shown_by_the_write);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
  // Closing flushes the buffer, so a full disk may show only now; the test has to follow it.
  file.close();
  if (!file) {
    Log::Warning("Cannot write the picture {}", path.string());
    fs::remove(path, shown_by_the_write);
    return std::nullopt;
  }
  Log::Info("The picture is in {}", path.string());
  Record("share " + path.string());
  // Calls the desktop directly, so the history gets the "share" entry alone, without a "notify"
  // one.
  if (desktop_) desktop_->Notify(subject, body + '\n' + path.string());
  return path;
}

void DesktopPhone::KeepAwake(bool awake) {
  Record(Format("awake {}", awake));
  if (desktop_) desktop_->KeepAwake(awake);
}

void DesktopPhone::Open(const std::string& address) {
  Record("open " + address);
  if (desktop_) desktop_->Open(address);
}

void DesktopPhone::Notify(const std::string& title, const std::string& text) {
  Record(Format("notify {}: {}", title, text));
  if (desktop_) desktop_->Notify(title, text);
}

void DesktopPhone::Record(std::string entry) {
  // Making room first keeps the history at 100 entries: the 101st pushes out the oldest.
  if (history_.size() == kHistoryLength) history_.erase(history_.begin());
  history_.push_back(std::move(entry));
}

}  // namespace kolvar
