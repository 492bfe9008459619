#pragma once

#include <string>
#include <type_traits>
#include <utility>

namespace kolvar {

enum class SavedFor { Player, Device };

/// A member that lives in the save: it reads and assigns like a plain `T`, and keeps no copy.
///
///     Saved<int> Level{"UserLevel"};
///     Saved<float> Volume{"Volume", -6, SavedFor::Device};
///
/// `T` is int, float, bool or std::string.
template <class T>
class Saved {
 public:
  explicit Saved(std::string name, T fallback = {}, SavedFor owner = SavedFor::Player)
      : name_(std::move(name)), fallback_(std::move(fallback)), owner_(owner) {}
  /// `auto before = Level;` would follow later changes. Write the type out, or use `Get`.
  Saved(const Saved&) = delete;

  T Get() const;
  void Set(const T& value);
  /// Puts back within [low, high] a number that a damaged or edited save holds outside it, or in
  /// place of one, and says so in the log. What the save does not hold stays absent.
  void KeepWithin(T low, T high) requires std::is_arithmetic_v<T>;

  operator T() const { return Get(); }
  void operator=(const T& value) { Set(value); }
  void operator=(const Saved& other) { Set(other.Get()); }
  void operator+=(auto amount) { Set(Get() + amount); }
  void operator-=(auto amount) { Set(Get() - amount); }

 private:
  std::string Key() const;

  std::string name_;
  T fallback_;
  SavedFor owner_;
};

}  // namespace kolvar
