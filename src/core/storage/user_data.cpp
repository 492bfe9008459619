/*
 * Each call builds its key from the user name that `Prefs` holds at that moment, so nothing is
 * cached and a `LoadUser` takes effect from the very next call. Booleans have no storage of their
 * own: they travel through the integer pair as 0 or 1.
 */
#include "core/storage/user_data.h"

#include "engine/platform/prefs.h"

namespace kolvar {
namespace {

constexpr char kUserNameKey[] = "UD-UserName";

}  // namespace

int UserData::GetInt(std::string_view name, int fallback) {
  return Prefs::GetInt(Key(name), fallback);
}

float UserData::GetFloat(std::string_view name, float fallback) {
  return Prefs::GetFloat(Key(name), fallback);
}

std::string UserData::GetString(std::string_view name, std::string_view fallback) {
  return Prefs::GetString(Key(name), fallback);
}

// The fallback passes through `GetInt` as 0 or 1, so a missing key gives back the fallback itself,
// while a stored 2 reads as false.
bool UserData::GetBool(std::string_view name, bool fallback) { return GetInt(name, fallback) == 1; }

bool UserData::HasKey(std::string_view name) { return Prefs::Has(Key(name)); }

void UserData::SetInt(std::string_view name, int value) { Prefs::SetInt(Key(name), value); }

void UserData::SetFloat(std::string_view name, float value) { Prefs::SetFloat(Key(name), value); }

void UserData::SetString(std::string_view name, std::string_view value) {
  Prefs::SetString(Key(name), value);
}

void UserData::SetBool(std::string_view name, bool value) { SetInt(name, value); }

std::string UserData::UserName() { return Prefs::GetString(kUserNameKey, ""); }

// Only the name changes: values saved under the former name stay in the store under their old
// keys.
void UserData::LoadUser(std::string_view user_name) { Prefs::SetString(kUserNameKey, user_name); }

// For user "u1", "Level" becomes "u1-Level"; with no user loaded it is "-Level".
std::string UserData::Key(std::string_view name) { return UserName().append("-").append(name); }

}  // namespace kolvar
