#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/date_time.h"

namespace kolvar {

struct NotificationChannel {
  enum class Importance { Low = 2, Default = 3, High = 4 };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
};

/// The system draws these, so their texts are in reading order and not shaped.
struct Notification {
  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  DateTime fire_time;  ///< By the device's local clock.
  std::string small_icon;
  std::string large_icon;
};

using NativeArgument = std::variant<int, std::string>;

/// What a phone does for an app. `DesktopPhone` is the one in use on a desktop.
class Phone {
 public:
  static Phone& Get();

  virtual ~Phone() = default;

  /// A static call on a class of the app's native side. Throws std::invalid_argument for an unknown
  /// method or wrong arguments.
  virtual void CallNative(const std::string& class_name, const std::string& method,
                          const std::vector<NativeArgument>& arguments) = 0;

  /// Notifications on a channel that was never registered are not shown.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Replaces a waiting notification of the same id.
  virtual void ScheduleNotification(const Notification& notification) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void CancelAllNotifications() = 0;
  /// Those still waiting, by id.
  virtual std::vector<Notification> ScheduledNotifications() const = 0;

  /// Hands a PNG file's bytes to the player to pass on. Returns where the picture was put, and
  /// nothing when that failed.
  virtual std::optional<std::filesystem::path> SharePicture(std::span<const uint8_t> png,
                                                            const std::string& subject,
                                                            const std::string& body) = 0;

  virtual void KeepAwake(bool awake) = 0;

 private:
  friend class Application;

  /// Reached only through `Application::OpenUrl`, which checks the address.
  virtual void Open(const std::string& address) = 0;
};

}  // namespace kolvar
