/*
 * Checks that StringConvertor writes and reads numbers in bases from 2 to 64, both ways from one
 * table.
 */
#include "core/text/string_convertor.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kolvar {
namespace {

TEST(StringConvertor, WritesAndReadsNumbersInLargeBases) {
  // Small letters follow the capitals, so z is 10 + 26 + 25 = 61.
  const std::tuple<int64_t, int, const char*> cases[] = {
      {0, 64, "0"}, {63, 64, "/"}, {64, 64, "10"}, {255, 16, "FF"}, {61, 62, "z"}, {5, 2, "101"}};
  for (const auto& [value, base, text] : cases) {
    EXPECT_EQ(StringConvertor::Encode(value, base), text);
    EXPECT_EQ(StringConvertor::Decode(text, base), value);
  }
  EXPECT_THROW(StringConvertor::Decode("a-b", 64), std::out_of_range);
  // A digit must be below the base: 9 means nothing in base 8.
  EXPECT_THROW(StringConvertor::Decode("9", 8), std::out_of_range);
  EXPECT_THROW(StringConvertor::Encode(-1, 10), std::out_of_range);
}

}  // namespace
}  // namespace kolvar
