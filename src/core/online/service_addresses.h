#pragma once

#include <string>
#include <string_view>

namespace kolvar {

/// Where the game's services are: "backend", "analytics", "time", "gifts", "promotion" and
/// "prices". content/services/addresses names them; an empty address, as shipped, is answered
/// inside the game by `EmbeddedServices` under "http://NAME.invalid".
class ServiceAddresses {
 public:
  /// Without a slash at the end.
  static std::string Of(std::string_view service);
  /// Real seconds that one exchange may take.
  static float Timeout();

  /// Moves a service elsewhere for as long as this world lasts; an empty address brings the
  /// embedded one back.
  static void Set(std::string service, std::string address);
  static void SetTimeout(float seconds);
};

}  // namespace kolvar
