/*
 * Brings the game online in steps: a short wait, a reachability check, a title id, a login, and
 * then the price multiplier. CurrentState guards the way in, and the two callbacks stored by
 * Connect wait there until Login succeeds or Fail runs. The boot connection's own success callback
 * goes on to announce the connection, read the gifts and ask for the server's time. Gifts and
 * multiplier arrive later than the login, so listeners learn of them through their events.
 */
#include "core/online/server_system.h"

#include "core/online/analytics_client.h"
#include "core/online/backend_client.h"
#include "core/online/server_time.h"
#include "core/online/service_addresses.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"

namespace kolvar {

KOLVAR_COMPONENT(ServerSystem)

namespace {

/// Time for the analytics service to hand out its configuration before the title is read from it.
constexpr float kRemoteConfigWait = 4;
constexpr float kReachabilityWait = 1;

/// The switches of the title data that are on when their text holds a "1".
constexpr const char* kOnOffGifts[] = {"DerbyGift", "RamadanEvent", "EidyOffer", "EidyGift"};
/// Those that choose one of three, by the first of "1", "2" and "3" that their text holds.
constexpr const char* kThreeWayGifts[] = {"WantedPoster", "WantedShow"};

}  // namespace

void ServerSystem::OnCreate() {
  Instance = this;
  // The instance is set first, since code reached from the connection, such as ServerTime, looks
  // up the state through it.
  Connect([this] { Connect_OnSucces(); }, [this](Error error) { Connect_OnError(error); });
}

bool ServerSystem::HasGift(const std::string& name) const {
  return std::ranges::find(Gifts, name) != Gifts.end();
}

void ServerSystem::Connect(Callback<> on_success, Callback<Error> on_error) {
  // Returning before the assignments below keeps the callbacks of the running attempt from being
  // replaced by the newcomer's.
  if (CurrentState == State::Connecting) return;
  if (CurrentState == State::Online) {
    if (on_success) on_success();
    return;
  }
  // The state changes before the sequence starts, so a second Connect during the one-second wait
  // is already turned away.
  CurrentState = State::Connecting;
  connect_onSucces = std::move(on_success);
  connect_onError = std::move(on_error);
  Run(Connecting());
}

Sequence ServerSystem::Connecting() {
  co_await Seconds(kReachabilityWait);
  if (!Http::IsReachable(ServiceAddresses::Of("backend"))) {
    Fail(Error::NoInternet);
    co_return;
  }
  if (AnalyticsClient::Instance) AnalyticsClient::Instance->Initialize();
  // A title saved by an earlier run leads straight to the login. Without one, the analytics
  // service first gets four seconds after Initialize to obtain its configuration.
  if (cavroTitleID.Get().empty()) {
    Delay("GetRemoteConfig", kRemoteConfigWait, [this] { GetRemoteConfig(); });
  } else {
    Login();
  }
}

void ServerSystem::GetRemoteConfig() {
  std::string title = AnalyticsClient::Instance
                          ? AnalyticsClient::Instance->GetRemoteConfig("CServer")
                          : std::string();
  if (title.empty()) title = BackUpTitleID;
  // The fallback title is saved just like a configured one, so later runs skip this step whichever
  // it was.
  cavroTitleID = title;
  Login();
}

void ServerSystem::Login() {
  const std::string title = cavroTitleID;
  Log::Info("Cavro title id: {}", title);
  BackendClient::SetTitleId(title);
  BackendClient::LoginWithCustomId(
      this, Application::DeviceId(), true,
      [this](const std::string& player_id) {
        // Must come before the callback: Connect_OnSucces calls CheckForGifts_Cavro, which returns
        // at once unless the state is Online.
        CurrentState = State::Online;
        CavroID = player_id;
        check_discount();
        CallOnce(connect_onSucces);
        // The attempt is over, so its error callback is let go and cannot be called for it later.
        connect_onError = nullptr;
      },
      [this](const std::string& report) {
        Log::Warning("The backend refused the login: {}", report);
        Fail(Error::FailedToConnect);
      });
}

void ServerSystem::Fail(Error error) {
  // State and error are written before the callback runs, so a handler can read LastError or call
  // Connect again from within it.
  CurrentState = State::Offline;
  LastError = error;
  connect_onSucces = nullptr;
  CallOnce(connect_onError, error);
}

void ServerSystem::check_discount() {
  Log::Info("check_discount");
  // Prices carry no discount until the answer comes, whatever an earlier login had set.
  discountPrice = 1;
  BackendClient::GetTitleData(
      this, {"DiscountPrice"},
      [this](const BackendClient::TitleData& data) {
        // With no data the iterator is a mere placeholder. It is never compared, because the test
        // below checks data first and stops there.
        const auto found = data ? data->find("DiscountPrice")
                                : std::map<std::string, std::string>::const_iterator();
        if (!data || found == data->end()) {
          Log::Info("Get key: ");
          return;
        }
        Log::Info("Get key: {}", found->second);
        // Read with "." whatever the device's language: the server writes it so.
        if (const std::optional<float> multiplier = ParseFloat(found->second)) {
          discountPrice = *multiplier;
          OnDiscountPrice.Raise(discountPrice);
        }
      },
      [this](const std::string&) {
        discountPrice = 1;
        OnDiscountPrice.Raise(discountPrice);
      });
}

void ServerSystem::CheckForGifts_Cavro() {
  if (CurrentState != State::Online) return;
  BackendClient::GetTitleData(
      this, {},
      [this](const BackendClient::TitleData& data) {
        // The list is rebuilt from nothing, so a feature switched off on the server disappears. It
        // is cleared when an answer arrives, not when the request is sent, so a failed request
        // leaves the previous gifts in place.
        Gifts.clear();
        if (data) {
          const auto text = [&](const char* key) -> const std::string* {
            const auto found = data->find(key);
            return found == data->end() ? nullptr : &found->second;
          };
          for (const char* key : kOnOffGifts) {
            if (const std::string* value = text(key);
                value && value->find('1') != std::string::npos) {
              Gifts.emplace_back(key);
            }
          }
          for (const char* key : kThreeWayGifts) {
            const std::string* value = text(key);
            // Digits are tried in the order 1, 2, 3, wherever they stand in the text, and the name
            // gets the digit less one. For WantedPoster, "32" fails on 1, matches 2 at choice 1
            // and adds "WantedPoster1".
            for (int choice = 0; value && choice < 3; ++choice) {
              if (value->find(static_cast<char>('1' + choice)) != std::string::npos) {
                Gifts.push_back(Format("{}{}", key, choice));
                break;
              }
            }
          }
        }
        OnGiftEvent.Raise();
      },
      [](const std::string& report) { Log::Info("Got error getting titleData: {}", report); });
}

void ServerSystem::Connect_OnSucces() {
  OnConnectEvent.Raise();
  CheckForGifts_Cavro();
  if (MyServerTime) {
    // Asked once the state is Online, as ServerTime answers with the device's clock before that. A
    // successful answer also fills its cache for later callers.
    MyServerTime->GetTime([](DateTime time) { Log::Info("Time: {}", time.ToString()); }, nullptr);
  }
}

void ServerSystem::Connect_OnError(Error error) {
  Log::Info("Connection Failed... : {}", EnumName(error));
}

}  // namespace kolvar
