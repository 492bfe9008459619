/*
 * Checks MathHelper through tables of inputs and exact results: number and duration texts, line
 * breaking, easing and angle differences. The tests keep no state between them. The odd-looking
 * rows pin the borders where the output changes form, so a change in a helper shows up as a
 * changed row.
 */
#include "core/text/math_helper.h"

#include <gtest/gtest.h>

#include <climits>

namespace kolvar {
namespace {

using NumberCase = std::pair<int, const char*>;

TEST(MathHelper, GroupsThousands) {
  // INT_MIN is here because its magnitude does not fit an int, so negating it before formatting
  // would overflow. The minus sign takes no part in the grouping: -123 gets no comma.
  const NumberCase cases[] = {{0, "0"},
                              {999, "999"},
                              {1000, "1,000"},
                              {100000, "100,000"},
                              {-123, "-123"},
                              {-1234, "-1,234"},
                              {INT_MIN, "-2,147,483,648"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(MathHelper::GetStringWithComma(n), text);
}

TEST(MathHelper, WritesDurations) {
  // The hour appears only above 3600 seconds: 3600 is still 60 minutes, and 3601 becomes 1 hour, 0
  // minutes, 1 second. Seconds are padded to two digits, minutes are not.
  const NumberCase countdowns[] = {
      {59, "0':59\""}, {65, "1':05\""}, {3600, "60':00\""}, {3601, "1:0':01\""}};
  for (const auto& [n, text] : countdowns) EXPECT_EQ(MathHelper::GetTimeString(n), text);

  // Units that are zero are left out, so 0 gives an empty text. The larger unit starts just past
  // its border here too: 86400 stays 24 hours, 86401 turns into a day and a second.
  const NumberCase long_forms[] = {{0, ""},
                                   {60, "ﻪﻘﻴﻗﺩ 1"},
                                   {3600, "ﻪﻘﻴﻗﺩ 60"},
                                   {3725, "ﻪﻴﻧﺎﺛ 5 و ﻪﻘﻴﻗﺩ 2 و ﺖﻋﺎﺳ 1"},
                                   {86400, "ﺖﻋﺎﺳ 24"},
                                   {86401, "ﻪﻴﻧﺎﺛ 1 و زور 1"}};
  for (const auto& [n, text] : long_forms) EXPECT_EQ(MathHelper::GetLongTimeString(n), text);
}

TEST(MathHelper, BreaksEachParagraphOnceFromItsEnd) {
  struct Case {
    const char* text;
    const char* broken;
    int lines;
  };
  // With a width of 6, the tail "dd ee" is split off and put first, while the rest stays whole at
  // 8 characters. A last word wider than the limit prevents the split. Blank paragraphs and outer
  // spaces vanish. The Persian row has 6 characters but 11 bytes, so the width counts characters.
  const Case cases[] = {{"", "", 0},
                        {"aa bbb", "aa bbb\n", 1},
                        {"aa bb cc dd ee", "dd ee\naa bb cc\n", 2},
                        {"a bbbbbbbb", "a bbbbbbbb\n", 1},
                        {" a\n\nb ", "a\nb\n", 2},
                        {"بب ببب", "بب ببب\n", 1}};
  for (const Case& c : cases) {
    // Starts at -1 so that a call which never sets the count fails even where 0 is expected.
    int lines = -1;
    EXPECT_EQ(MathHelper::BreakIntoLines(c.text, 6, lines), c.broken);
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

TEST(MathHelper, EasesAndTurns) {
  // Cubic out gives 1 - 0.75^3 = 0.578125. In-out gives 4 * 0.25^3 = 0.0625 in the first half and
  // its mirror, 1 - 0.0625, in the second.
  EXPECT_FLOAT_EQ(MathHelper::GetEaseFlow(0.25f, VeskEaseMode::CubicOut), 0.578125f);
  EXPECT_FLOAT_EQ(MathHelper::GetEaseFlow(0.25f, VeskEaseMode::CubicInOut), 0.0625f);
  EXPECT_FLOAT_EQ(MathHelper::GetEaseFlow(0.75f, VeskEaseMode::CubicInOut), 0.9375f);
  EXPECT_FLOAT_EQ(MathHelper::GetNearestDegreeDiffrence(350, 370), 20);
  EXPECT_FLOAT_EQ(MathHelper::GetNearestDegreeDiffrence(10, -10), -20);
  // The result is the second angle minus the first, taken the short way round. At exactly half a
  // turn both ways are equal, and the sign comes out opposite to the plain subtraction: 90 - 270
  // is -180, yet 180 is expected.
  EXPECT_FLOAT_EQ(MathHelper::GetNearestDegreeDiffrence(270, 90), 180);
  EXPECT_FLOAT_EQ(MathHelper::GetNearestDegreeDiffrence(90, 270), -180);
}

}  // namespace
}  // namespace kolvar
