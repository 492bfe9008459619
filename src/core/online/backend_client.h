#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/object.h"

namespace kolvar {

/// The game backend: titles, players who log in with an id of their own, title data and cloud
/// functions. Each call is answered once, in a later frame, unless `owner` is gone by then.
/// Failures come as a readable report that never quotes what was sent.
class BackendClient {
 public:
  using TitleData = std::optional<std::map<std::string, std::string>>;
  using Failure = Callback<const std::string&>;

  /// Later requests go to this title.
  static void SetTitleId(std::string title_id);

  /// Gives the player's backend id. The id sent is a secret, and is never logged.
  static void LoginWithCustomId(const Object* owner, const std::string& custom_id,
                                bool create_account, Callback<const std::string&> on_player_id,
                                Failure on_error);
  /// With no keys, all of them. The map is absent when the answer holds none.
  static void GetTitleData(const Object* owner, const std::vector<std::string>& keys,
                           Callback<const TitleData&> on_data, Failure on_error);
  /// Gives the function's result, which may be null.
  static void ExecuteFunction(const Object* owner, const std::string& name,
                              Callback<const Json&> on_result, Failure on_error);
};

}  // namespace kolvar
