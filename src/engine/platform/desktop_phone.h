#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/platform/desktop.h"
#include "engine/platform/phone.h"
#include "engine/scene/object.h"

namespace kolvar {

/// Does the nearest thing that a desktop can for each of the phone's services. Until it is given a
/// desktop, as in tests, nothing leaves the process.
class DesktopPhone final : public Phone, public Object {
 public:
  static DesktopPhone& Get();

  DesktopPhone();

  void SetDesktop(std::unique_ptr<Desktop> desktop) { desktop_ = std::move(desktop); }
  /// Runs every frame; call it also while frames stand.
  void ShowDueNotifications();

  /// The latest things asked of the phone, oldest first: "open ADDRESS", "notify TITLE: TEXT",
  /// "share FILE", "native METHOD(ARGUMENT, ...)", "awake true".
  const std::vector<std::string>& History() const { return history_; }

  void CallNative(const std::string& class_name, const std::string& method,
                  const std::vector<NativeArgument>& arguments) override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void ScheduleNotification(const Notification& notification) override;
  void CancelNotification(int id) override;
  void CancelAllNotifications() override;
  std::vector<Notification> ScheduledNotifications() const override;
  std::optional<std::filesystem::path> SharePicture(std::span<const uint8_t> png,
                                                    const std::string& subject,
                                                    const std::string& body) override;
  void KeepAwake(bool awake) override;

 private:
  void Open(const std::string& address) override;
  void Notify(const std::string& title, const std::string& text);
  void Record(std::string entry);

  std::unique_ptr<Desktop> desktop_;
  std::set<std::string> channels_;
  std::map<int, Notification> notifications_;
  std::map<int, Notification> alarms_;  ///< The native side's, which has ids of its own.
  std::vector<std::string> history_;
};

}  // namespace kolvar
