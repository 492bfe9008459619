#include "core/storage/saved.h"

#include "core/storage/user_data.h"
#include "engine/platform/prefs.h"

namespace kolvar {
namespace {

int Read(const std::string& key, int fallback) { return Prefs::GetInt(key, fallback); }
bool Read(const std::string& key, bool fallback) { return Prefs::GetInt(key, fallback) == 1; }
float Read(const std::string& key, float fallback) { return Prefs::GetFloat(key, fallback); }
std::string Read(const std::string& key, const std::string& fallback) {
  return Prefs::GetString(key, fallback);
}

void Write(const std::string& key, int value) { Prefs::SetInt(key, value); }
void Write(const std::string& key, float value) { Prefs::SetFloat(key, value); }
void Write(const std::string& key, const std::string& value) { Prefs::SetString(key, value); }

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
std::string Saved<T>::Key() const {
  return owner_ == SavedFor::Player ? UserData::Key(name_) : name_;
}

template class Saved<int>;
template class Saved<bool>;
template class Saved<float>;
template class Saved<std::string>;

}  // namespace kolvar
