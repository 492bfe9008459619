#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kolvar {

/// The game's side of the app's native support class. Each call is one static call on it; on a
/// desktop the phone does the nearest thing, or logs that it cannot.
class AndroidBridge : public Component {
 public:
  static inline Ref<AndroidBridge> Instance;

  void SendAPK(const std::string& package);
  void Rate(const std::string& link);
  void ShowToast(const std::string& str);
  void SendEmail(const std::string& to, const std::string& subject, const std::string& text);
  void ResetTimer();
  void GetTimer();
  void StartTimerService();
  void StopTimerService();
  /// Fires `sec` seconds from now.
  void SetAlarm(int id, const std::string& title, const std::string& body, int sec);
  void CancelAlarm(int id);

  // What the native side calls back, by name; neither has any effect.
  void SetDeviceID(const std::string& /*result*/) {}
  void HasApplication(const std::string& /*result*/) {}

  KOLVAR_OPERATIONS(SetDeviceID, HasApplication)

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace kolvar
