/*
 * Starts one service for each button, through that service's singleton, and writes the outcome to
 * Status by way of Say. Most answers arrive later in a callback, and the latest one overwrites the
 * line; Notify alone gets no answer and writes as soon as it has asked. The singletons are used
 * unchecked, so the services must exist before a button is pressed.
 */
#include "core/device/services_lab.h"

#include "core/device/mobile_notification_local.h"
#include "core/device/mobile_share.h"
#include "core/device/video_player_system.h"
#include "core/online/interestial_ad_manager.h"
#include "core/online/server_system.h"
#include "core/text/display_text.h"
#include "engine/content/register.h"
#include "engine/platform/video_clip.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(ServicesLab)

namespace {

// Failed leaves the switch for the last return, which also covers a value outside the enum.
// Without a default case, a compiler can warn when a new result is not handled.
std::string Named(AdShowResult result) {
  switch (result) {
    case AdShowResult::Showed:
      return "دیده شد";
    case AdShowResult::Installed:
      return "نصب شد";
    case AdShowResult::CancelledByUser:
      return "بسته شد";
    case AdShowResult::ReachLimit:
      return "سهم امروز تمام شد";
    case AdShowResult::Failed:
      break;
  }
  return "آماده نبود";
}

}  // namespace

void ServicesLab::Say(const std::string& words) { Status->text = ToDisplayText(words); }

void ServicesLab::ShowAdvert() {
  InterestialAdManager::Instance->ShowAd(
      Guard(this,
            [this](AdShowResult result, const std::string&) { Say("آگهی: " + Named(result)); }),
      "Menu", true);
}

void ServicesLab::ShowRewardedAdvert() {
  // Only the final flag sets this apart from ShowAdvert: false asks for the rewarded advert, true
  // for the forced one.
  InterestialAdManager::Instance->ShowAd(
      Guard(this,
            [this](AdShowResult result, const std::string&) {
              Say("آگهی جایزه‌دار: " + Named(result));
            }),
      "Menu", false);
}

void ServicesLab::ShareScreen() {
  MobileShare::Instance->ShareScreenShot("Kolvar", "", Guard(this, [this](bool shared) {
                                           Say(shared ? "عکس ذخیره شد" : "عکس ذخیره نشد");
                                         }));
}

void ServicesLab::Notify() {
  MobileNotificationLocal::Instance->SendNotification(MobileNotificationLocal::kTestId, "کلوار",
                                                      "یک دقیقه گذشت!", 1);
  Say("یادآوری برای یک دقیقه‌ی دیگر");
}

void ServicesLab::PlayFilm() {
  // Skipping ends the film through the same callback, so the line also appears for a film that was
  // cut short.
  VideoPlayerSystem::Instance->PlayVideo(Film, true, Guard(this, [this] { Say("فیلم تمام شد"); }));
}

void ServicesLab::PlayFilmToTheEnd() {
  VideoPlayerSystem::Instance->PlayVideo(Film, false, Guard(this, [this] { Say("فیلم تمام شد"); }));
}

void ServicesLab::Connect() {
  ServerSystem::Instance->Connect(
      Guard(this, [this] { Say("به سرور وصل است"); }),
      Guard(this, [this](ServerSystem::Error error) {
        // Every error other than NoInternet is reported as a server that did not answer.
        Say(error == ServerSystem::Error::NoInternet ? "اینترنت نیست" : "سرور جواب نداد");
      }));
}

}  // namespace kolvar
