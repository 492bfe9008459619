/*
 * Reads and writes typed values straight through to the preferences, with no copy kept in between,
 * so a Get sees whatever was stored last. The overloads of Read and Write choose the storage type
 * for each T. KeepWithin looks at the raw stored value as well, to catch one of the wrong type or
 * out of range, and replaces it with one that fits.
 */
#include "core/storage/saved.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/storage/user_data.h"
#include "engine/base/log.h"
#include "engine/platform/prefs.h"

namespace kolvar {
namespace {

int Read(const std::string& key, int fallback) { return Prefs::GetInt(key, fallback); }
// Flags are stored as integers, and only 1 reads as true. Writing one needs no overload of its
// own, as a bool promotes to int.
bool Read(const std::string& key, bool fallback) { return Prefs::GetInt(key, fallback) == 1; }
float Read(const std::string& key, float fallback) { return Prefs::GetFloat(key, fallback); }
std::string Read(const std::string& key, const std::string& fallback) {
  return Prefs::GetString(key, fallback);
}

void Write(const std::string& key, int value) { Prefs::SetInt(key, value); }
void Write(const std::string& key, float value) { Prefs::SetFloat(key, value); }
void Write(const std::string& key, const std::string& value) { Prefs::SetString(key, value); }

/// Whether the save holds `value` as a T would be stored, and within what a T can be.
bool StoredAs(const SavedValue& value, int) {
  const int64_t* number = std::get_if<int64_t>(&value);
  return number && *number >= INT_MIN && *number <= INT_MAX;
}
// The second parameter carries no value; its type alone picks the overload.
bool StoredAs(const SavedValue& value, float) { return std::holds_alternative<double>(value); }

std::string Describe(const SavedValue& value) {
  return std::visit(
      [](const auto& typed) {
        if constexpr (std::is_same_v<std::decay_t<decltype(typed)>, std::string>) {
          return Format("the text \"{}\"", typed);
        } else {
          return Format("{}", typed);
        }
      },
      value);
}

}  // namespace

template <class T>
T Saved<T>::Get() const {
  return Read(Key(), fallback_);
}

template <class T>
void Saved<T>::Set(const T& value) {
  Write(Key(), value);
}

template <class T>
void Saved<T>::KeepWithin(T low, T high) requires std::is_arithmetic_v<T> {
  const std::string key = Key();
  const std::optional<SavedValue> stored = Prefs::Find(key);
  // With nothing stored the fallback already applies, and nothing is written.
  if (!stored) return;
  const T value = Get();
  if (StoredAs(*stored, value) && value >= low && value <= high) return;
  // Only NaN differs from itself, and clamping it would give NaN back, so the fallback is clamped
  // instead. Otherwise -50 within 0 and INT_MAX becomes 0.
  const T kept = value != value ? std::clamp(fallback_, low, high) : std::clamp(value, low, high);
  Log::Warning("The save's {} held {}, which it cannot be; it is now {}", key, Describe(*stored),
               kept);
  Set(kept);
}

template <class T>
std::string Saved<T>::Key() const {
  return owner_ == SavedFor::Player ? UserData::Key(name_) : name_;
}

// The member bodies are in this source, so a Saved of another type needs its own line here to
// link. KeepWithin is left out for strings by its constraint.
template class Saved<int>;
template class Saved<bool>;
template class Saved<float>;
template class Saved<std::string>;

}  // namespace kolvar
