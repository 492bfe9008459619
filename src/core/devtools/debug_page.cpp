/*
 * Lets a developer try adverts, a notification and the log console from buttons. Each service is
 * looked up when it is needed and checked for null, so the page also works where one of them is
 * absent. Both advert buttons go through TryAd and differ only in heading and flag.
 */
#include "core/devtools/debug_page.h"

#include "core/device/mobile_notification_local.h"
#include "core/devtools/log_console.h"
#include "core/online/interestial_ad_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(Menu_Settings_DebugPage)

void Menu_Settings_DebugPage::OnEnable() {
  // Asked only when the page is enabled; the text does not follow later changes until the page is
  // opened again.
  const bool available =
      InterestialAdManager::Instance && InterestialAdManager::Instance->IsAdAvailable();
  AdAvailble->text = std::string("Ad availble: ") + (available ? "True" : "False");
}

void Menu_Settings_DebugPage::TryAd(const char* heading, bool forced) {
  // The heading replaces the last result at once and the answer is added under it later. A heading
  // standing alone means that no answer has come, or that there is no advert manager.
  AdResult->text = std::string(heading) + "\n";
  if (!InterestialAdManager::Instance) return;
  InterestialAdManager::Instance->ShowAd(
      Guard(this, [this](AdShowResult result,
                         const std::string&) { AdResult->text += std::string(EnumName(result)); }),
      "Menu", forced);
}

void Menu_Settings_DebugPage::OnAdRewardClick() { TryAd("Reward:", false); }

void Menu_Settings_DebugPage::OnAdForceClick() { TryAd("Force:", true); }

void Menu_Settings_DebugPage::OnSendNotifClick() {
  Log::Info("Sended");
  if (MobileNotificationLocal::Instance) {
    MobileNotificationLocal::Instance->SendNotification(kNotificationId, "Kolvar",
                                                        "سلام! بیا تو بازی!", kNotificationMinutes);
  }
}

void Menu_Settings_DebugPage::OnCancelNotifClick() {
  Log::Info("Cancel");
  if (MobileNotificationLocal::Instance) {
    // Uses the id that the send button uses, so it takes back that notification. The number equals
    // MobileNotificationLocal::kTestId, so the services page's reminder is cancelled too.
    MobileNotificationLocal::Instance->CancelNotification(kNotificationId);
  }
}

void Menu_Settings_DebugPage::ShowConsole() {
  LogConsole* console = LogConsole::Instance;
  Log::Info("Console: {}", console ? console->GetNode()->Path() : std::string("none"));
  if (console) console->Toggle();
}

}  // namespace kolvar
