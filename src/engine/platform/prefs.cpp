/*
 * Keeps the preferences in one in-memory Store, which the static Prefs calls reach as a service.
 * Setters and deletions change `values_` at once and note the key in `changes_`; a handler at the
 * Commit stage hands that batch to the SaveFile and empties it once stored. A batch that fails
 * stays, and grows with later changes until a retry succeeds.
 */
#include "engine/platform/prefs.h"

#include <limits>
#include <set>

#include "engine/base/log.h"
#include "engine/platform/save_file.h"
#include "engine/scene/world.h"

namespace kolvar {
namespace {

constexpr int kFramesBetweenRetries = Time::kFramesPerSecond;

class Store final : public Object {
 public:
  Store() { World::On(Stage::Commit).Add(this, &Store::EndFrame); }
  // Changes made since the last commit, or held back while storing fails, get one more attempt
  // here.
  ~Store() override {
    if (const auto problem = Commit()) Log::Warning("The last changes are lost: {}", *problem);
  }

  void Open(const std::filesystem::path& folder) {
    // If opening throws, the former file, values and changes are untouched. If it succeeds, all
    // earlier values and pending changes give way to what the folder holds.
    file_ = std::make_unique<SaveFile>(folder);
    values_ = file_->TakeValues();
    changes_.clear();
  }

  const SavedValue* Find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
  }

  void Set(std::string_view key, const SavedValue& value) {
    // Setting an equal value notes no change, so repeating it every frame costs no write. The
    // types must match too: a whole 1 and a 1.0 are different values.
    if (const SavedValue* old = Find(key); old && *old == value) return;
    values_[std::string(key)] = value;
    changes_[std::string(key)] = value;
  }

  void Delete(const std::string& key) {
    // An empty optional stands for a deletion and replaces a value set earlier in the same batch.
    // It is noted even for a key set moments ago, as the file may hold an older value.
    if (values_.erase(key) > 0) changes_[key].reset();
  }

  void DeleteAll() {
    for (const auto& entry : std::exchange(values_, {})) changes_[entry.first].reset();
  }

  void ForceToDisk() { to_disk_ = true; }

  /// Says once for each key what is wrong with what the save holds there.
  void Complain(std::string_view key, std::string_view problem) {
    if (!complained_.emplace(key).second) return;
    Log::Warning("The save's {} {}", key, problem);
  }

 private:
  void EndFrame() {
    if (retry_frame_ && Time::Frame() < *retry_frame_) return;
    const auto problem = Commit();
    // Clears the mark but remembers it, so a run of failures brings one warning and one event, and
    // its end one all-clear.
    const bool was_failing = std::exchange(retry_frame_, std::nullopt).has_value();
    if (!problem) {
      if (was_failing) Log::Info("Saving works again");
      return;
    }
    retry_frame_ = Time::Frame() + kFramesBetweenRetries;
    if (was_failing) return;
    Log::Warning("Cannot save, will keep trying: {}", *problem);
    Prefs::OnDiskFull.Raise();
  }

  std::optional<std::string> Commit() {
    // Without a file the changes are dropped, as `values_` already holds them. On failure
    // `changes_` and `to_disk_` both stay, so the retry still carries a requested forced write.
    if (file_ && !changes_.empty()) {
      if (auto problem = file_->Commit(changes_, to_disk_)) return problem;
      to_disk_ = false;
    }
    changes_.clear();
    return std::nullopt;
  }

  std::unique_ptr<SaveFile> file_;
  SavedValues values_;
  SavedChanges changes_;
  bool to_disk_ = false;
  std::optional<int64_t> retry_frame_;  ///< Set while storing fails.
  std::set<std::string, std::less<>> complained_;
};

template <class T>
constexpr const char* KindOf() {
  if constexpr (std::is_same_v<T, int64_t>) return "a whole number";
  if constexpr (std::is_same_v<T, double>) return "a number";
  if constexpr (std::is_same_v<T, std::string>) return "a text";
}

/// A damaged or edited save may hold any type under any key.
template <class T>
const T* FindAs(std::string_view key) {
  Store& store = Service<Store>();
  const SavedValue* value = store.Find(key);
  if (!value) return nullptr;
  // Points into the Store's map, so it holds only until the key is changed or deleted. The getters
  // copy from it at once.
  const T* typed = std::get_if<T>(value);
  if (!typed) {
    const char* held = std::visit(
        [](const auto& other) { return KindOf<std::decay_t<decltype(other)>>(); }, *value);
    store.Complain(key, Format("holds {} where {} belongs, and reads as if it were absent", held,
                               KindOf<T>()));
  }
  return typed;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
  const int64_t* value = FindAs<int64_t>(key);
  if (!value) return fallback;
  using Limits = std::numeric_limits<int>;
  // The save holds 64-bit numbers: with a 32-bit int, 3000000000 reads as 2147483647, and the
  // difference brings the warning.
  const int clamped = static_cast<int>(Clamp(*value, Limits::min(), Limits::max()));
  if (clamped != *value) {
    Service<Store>().Complain(
        key, Format("holds {}, past a whole number's reach; it reads as {}", *value, clamped));
  }
  return clamped;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const double* value = FindAs<double>(key);
  return value ? static_cast<float>(*value) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = FindAs<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) { Service<Store>().Set(key, int64_t{value}); }

void Prefs::SetFloat(std::string_view key, float value) {
  Service<Store>().Set(key, double{value});
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  Service<Store>().Set(key, std::string(value));
}

bool Prefs::Has(std::string_view key) { return Service<Store>().Find(key) != nullptr; }

void Prefs::Delete(std::string_view key) { Service<Store>().Delete(std::string(key)); }

void Prefs::DeleteAll() { Service<Store>().DeleteAll(); }

void Prefs::Save() { Service<Store>().ForceToDisk(); }

void Prefs::Open(const std::filesystem::path& folder) { Service<Store>().Open(folder); }

std::optional<SavedValue> Prefs::Find(std::string_view key) {
  const SavedValue* value = Service<Store>().Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

}  // namespace kolvar
