#pragma once

#include "engine/scene/component.h"

namespace kolvar {

class Text;

/// The settings' page for developers: tries the adverts and the notifications, and switches the
/// log console on and off.
class Menu_Settings_DebugPage : public Component {
 public:
  Ref<Text> AdAvailble;
  Ref<Text> AdResult;

  void OnAdRewardClick();
  void OnAdForceClick();
  void OnSendNotifClick();
  void OnCancelNotifClick();
  void ShowConsole();

  KOLVAR_FIELDS(AdAvailble, AdResult)
  KOLVAR_OPERATIONS(OnAdRewardClick, OnAdForceClick, OnSendNotifClick, OnCancelNotifClick,
                    ShowConsole)

 private:
  /// The notification that the page sends, and the minutes before it comes.
  static constexpr int kNotificationId = 1000;
  static constexpr int kNotificationMinutes = 1;

  void OnEnable() override;
  void TryAd(const char* heading, bool forced);
};

}  // namespace kolvar
