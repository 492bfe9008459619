#pragma once

#include <bitset>
#include <string>

namespace kolvar {

/// As many switches as fit in a saved int that is not negative.
class BitwiseFlag {
 public:
  static constexpr int CAPACITY = 31;

  /// A negative value sets no flag.
  static BitwiseFlag FromInt(int value);
  int ToInt() const { return static_cast<int>(flags_.to_ulong()); }
  /// The flags from the highest down, "=", and their value.
  std::string ToString() const { return flags_.to_string() + "=" + std::to_string(ToInt()); }

  // These two throw std::out_of_range.
  bool Item(int index) const { return flags_[Checked(index)]; }
  void SetItem(int index, bool on) { flags_[Checked(index)] = on; }

  void ResetAll() { flags_.reset(); }

 private:
  static int Checked(int index);

  std::bitset<CAPACITY> flags_;
};

}  // namespace kolvar
