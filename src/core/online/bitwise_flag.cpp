/*
 * Builds the flags from an int, so that 5 sets flags 0 and 2, and checks the index for Item and
 * SetItem.
 */
#include "core/online/bitwise_flag.h"

#include <stdexcept>

namespace kolvar {

BitwiseFlag BitwiseFlag::FromInt(int value) {
  BitwiseFlag result;
  if (value > 0) result.flags_ = value;
  return result;
}

int BitwiseFlag::Checked(int index) {
  if (index < 0 || index >= CAPACITY)
    throw std::out_of_range(std::to_string(index) + "is out of range");
  return index;
}

}  // namespace kolvar
