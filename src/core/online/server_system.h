#pragma once

#include <string>
#include <vector>

#include "core/storage/saved.h"
#include "engine/scene/component.h"

namespace kolvar {

class ServerTime;

/// The connection to the game backend: its state, the features that the server switches on and
/// the price multiplier. The boot object's one connects as soon as it is made. Nothing is retried:
/// each attempt ends once, and another starts only when someone calls `Connect`.
class ServerSystem : public Component {
 public:
  enum class State { Offline, Connecting, Online };
  enum class Error { NoInternet, FailedToConnect };

  static inline Ref<ServerSystem> Instance;

  Ref<ServerTime> MyServerTime;  ///< Everyone reaches the server clock through this.
  std::string BackUpTitleID;     ///< The title when the remote configuration names none.
  // The update messages, two lines each.
  std::string ForceUpdateLine1, ForceUpdateLine2;
  std::string OfferUpdateLine1, OfferUpdateLine2;

  State CurrentState = State::Offline;  ///< Once online it stays so.
  std::string CavroID;                  ///< The player's backend id, from the last login.
  std::vector<std::string> Gifts;       ///< The switched-on features, from the last read.
  float discountPrice = 1;              ///< Multiplies prices; 1 is no discount.
  /// How the last attempt failed, for a page that comes in while one is running.
  Error LastError = Error::NoInternet;

  /// After the boot connection's login; not replayed to late listeners.
  Event<> OnConnectEvent;
  /// After each read of `Gifts`.
  Event<> OnGiftEvent;
  /// After each read of the multiplier.
  Event<float> OnDiscountPrice;

  /// The backend title, kept on the device for good once found.
  Saved<std::string> cavroTitleID{"cavroTitleID", "", SavedFor::Device};

  /// While connecting the call is ignored and never answered; online, `on_success` runs at once.
  void Connect(Callback<> on_success, Callback<Error> on_error);
  float GetDiscount() const { return discountPrice; }
  bool HasGift(const std::string& name) const;
  /// Asks the player to update when the remote configuration says so.
  void CheckForUpdate();

  KOLVAR_FIELDS(MyServerTime, BackUpTitleID, ForceUpdateLine1, ForceUpdateLine2, OfferUpdateLine1,
                OfferUpdateLine2)

 private:
  void OnCreate() override;

  Sequence Connecting();
  void GetRemoteConfig();
  void Login();
  void check_discount();
  void CheckForGifts_Cavro();
  void Connect_OnSucces();
  void Connect_OnError(Error error);
  void Fail(Error error);
  void OnUpdateAnswer(bool have_update, bool is_force);

  Callback<> connect_onSucces;
  Callback<Error> connect_onError;
};

}  // namespace kolvar
