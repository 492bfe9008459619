#pragma once

#include <string>
#include <string_view>

namespace kolvar {

/// The player's saved values. Each is kept under the user's name, "-" and its own name, and every
/// call goes straight to the store. Values of the whole device use `Prefs` with a bare key.
class UserData {
 public:
  static int GetInt(std::string_view name, int fallback = 0);
  static float GetFloat(std::string_view name, float fallback = 0);
  static std::string GetString(std::string_view name, std::string_view fallback = "");
  /// True only for a stored 1.
  static bool GetBool(std::string_view name, bool fallback = false);
  static bool HasKey(std::string_view name);

  static void SetInt(std::string_view name, int value);
  static void SetFloat(std::string_view name, float value);
  static void SetString(std::string_view name, std::string_view value);
  static void SetBool(std::string_view name, bool value);

  /// Empty unless `LoadUser` has been called on this device.
  static std::string UserName();
  static void LoadUser(std::string_view user_name);

  /// The key in the store of the current user's value `name`.
  static std::string Key(std::string_view name);
};

}  // namespace kolvar
