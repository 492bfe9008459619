/*
 * Checks how switches are packed into an int, printed and guarded against positions outside 0 to
 * 30.
 */
#include "core/online/bitwise_flag.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kolvar {
namespace {

TEST(BitwiseFlag, PacksThirtyOneSwitchesIntoAnInt) {
  // 5 is 101 in binary, so switches 0 and 2 are on.
  BitwiseFlag flags = BitwiseFlag::FromInt(5);
  EXPECT_TRUE(flags.Item(0));
  EXPECT_FALSE(flags.Item(1));
  EXPECT_TRUE(flags.Item(2));
  flags.SetItem(30, true);
  EXPECT_EQ(flags.ToInt(), 5 + (1 << 30));
  EXPECT_EQ(flags.ToString(), "1" + std::string(27, '0') + "101=" + std::to_string(5 + (1 << 30)));
  flags.ResetAll();
  EXPECT_EQ(flags.ToInt(), 0);

  // A negative number is read as no switches at all.
  EXPECT_EQ(BitwiseFlag::FromInt(-1).ToInt(), 0);
  try {
    flags.Item(31);
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "31is out of range");
  }
  EXPECT_THROW(flags.SetItem(-1, true), std::out_of_range);
}

}  // namespace
}  // namespace kolvar
