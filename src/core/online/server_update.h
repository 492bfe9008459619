#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/storage/saved.h"
#include "engine/scene/object.h"

namespace kolvar {

/// Whether this version of the game must, or may, be updated, by the remote configuration's
/// "ForceUV" (the lowest version that may still play) and "AvailableUV" (the newest on offer).
class ServerUpdate {
 public:
  /// The last "ForceUV" ever read: an update once forced stays forced.
  static inline Saved<std::string> LastForce{"GameLastForceVersion"};

  /// Answers at once.
  static void CheckUpdates(const Callback<bool, bool>& result);
  /// Position by position over `server_v`'s parts; a part that `current_v` lacks counts as 0.
  static bool NewIsHigher(std::string_view current_v, std::string_view server_v);
  /// A part that is not a whole number counts as 0.
  static std::vector<int> GetNumbers(std::string_view version);
};

}  // namespace kolvar
