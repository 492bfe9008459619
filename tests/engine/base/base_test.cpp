/*
 * Checks small base helpers at their edges: rounding, angles, curves, random numbers, UTF-8 and
 * number parsing, and JSON. Each test stands alone; the random test sets its own seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/curve.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace kolvar {
namespace {

TEST(MathTest, RoundsHalvesToEvenAndSaturates) {
  // The last two rows have no matching int: a value too large gives the largest int, and NaN gives
  // 0.
  const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2},          {2.5f, 2},
                                         {-1.5f, -2}, {1e20f, INT32_MAX}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(MathTest, EulerAnglesSurviveTheRoundTrip) {
  // With x at 90 or 270, y and z turn about the same axis, so many triples describe one rotation.
  // The rows there have z = 0, which ToEuler must choose.
  for (const Vec3 angles : {Vec3(0), Vec3(10, 200, 350), Vec3(90, 30, 0), Vec3(270, 180, 0)}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f) << angles.x;
  }
}

TEST(CurveTest, ClampsOutsideAndNeverOvershoots) {
  // Two neighbouring keys share the value 1, and a smooth curve through them could bulge above it.
  // Outside the keys the nearest end value holds.
  const Curve jump{{{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0.5f}}, true};
  EXPECT_EQ(jump.Evaluate(-1), 0);
  EXPECT_EQ(jump.Evaluate(2), 0.5f);
  for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(jump.Evaluate(t), 1.0001f);
}

TEST(RandomTest, IntegersExcludeTheTopAndEffectsDoNotDisturbTheRules) {
  Random::Seed(5);
  const float first = Random::Value();
  Random::Seed(5);
  // Effects draws from its own sequence, so a visual extra cannot change what the rules draw next.
  Random::Effects().Value();
  EXPECT_EQ(Random::Value(), first);

  std::set<int> seen;
  // With 200 draws from three values, missing one of them is very unlikely.
  for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

TEST(TextTest, CountsCharactersAndRefusesHalfNumbers) {
  EXPECT_EQ(CharacterCount("سلام!"), 5);
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("a\xD8")), "a\uFFFD");
  EXPECT_EQ(ParseFloat(" 0.5\r\n"), 0.5f);
  // The whole text must be a finite number that fits a float, and the decimal sign is a point;
  // 1e99 is too large.
  for (const char* bad : {"", "0,5", "1x", "nan", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(JsonTest, KeepsOrderAndRefusesHostileText) {
  const std::string text = R"({"z":[1,2.5,null],"a":"ب"})";
  EXPECT_EQ(Json::Parse(text)->Dump(), text);
  EXPECT_FALSE(Json::Parse("{\"cut\": "));
  // Brackets this deep would exhaust the stack of a parser that recurses without a limit.
  EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
}

}  // namespace
}  // namespace kolvar
