/*
 * Tests how a car's chosen and owned looks are kept in UserData under keys that begin with its id.
 * Buying changes the saved text and the current choice together, and a second CarLook with the
 * same id reads them back.
 */
#include <gtest/gtest.h>

#include "car/model/car_look.h"
#include "core/storage/user_data.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using CarLookSaves = WorldTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(CarLookSaves, ANewCarOwnsItsFirstColourAndNothingElse) {
  CarLook look("new");
  EXPECT_EQ(look.CurrentBodyColor.Get(), 0);
  EXPECT_EQ(look.BuyedBodyColors.Get(), "0,");
  EXPECT_THAT(look.BuyedColorsList, ElementsAre(0));
  EXPECT_EQ(look.CurrentHoodIndex.Get(), CarLook::kNone);
  EXPECT_EQ(look.CurrentSpoilerIndex.Get(), CarLook::kNone);
  EXPECT_EQ(look.CurrentStickerIndex.Get(), CarLook::kNone);
  EXPECT_THAT(look.BuyedHoodsList, IsEmpty());
}

// The minus sign parts the items from the colours: in "3,-1,2," item 3 comes before it and colours
// 1 and 2 after it. It is not a negative sign, so "-4" yields colour 4.
TEST_F(CarLookSaves, ReadsTheOwnedLists) {
  struct Case {
    std::string stored;
    std::vector<int> items, colors;
  };
  const Case cases[] = {
      {"2,5,-4,", {2, 5}, {4}}, {"-", {}, {}},           {"", {}, {}}, {"1,4,-", {1, 4}, {}},
      {"3,-1,2,", {3}, {1, 2}}, {"7,x,8,-", {7, 8}, {}},  // a piece that is no number is passed
                                                          // over
  };
  for (const Case& c : cases) {
    UserData::SetString("car_A_BuyedSpoilers", c.stored);
    CarLook look("car");
    EXPECT_EQ(look.BuyedSpoilersList, c.items) << c.stored;
    EXPECT_EQ(look.BuyedSpoilersColorsList, c.colors) << c.stored;
  }
}

TEST_F(CarLookSaves, BuyingAppendsSavesAndChooses) {
  CarLook look("car");
  look.BuyHood(1);
  look.BuyHood(3);
  // Items are inserted before the minus sign and colours appended after it. Body colours and
  // stickers have no such second part, so their text is a plain list.
  EXPECT_EQ(look.BuyedHoods.Get(), "1,3,-");
  EXPECT_EQ(look.CurrentHoodIndex.Get(), 3);
  EXPECT_EQ(look.CurrentHoodColorIndex.Get(), 0);
  look.BuyHoodColor(2);
  EXPECT_EQ(look.BuyedHoods.Get(), "1,3,-2,");

  look.BuyBodyColor(3);
  EXPECT_EQ(look.BuyedBodyColors.Get(), "0,3,");
  EXPECT_EQ(look.CurrentBodyColor.Get(), 3);
  look.BuySticker(2);
  look.BuySticker(7);
  EXPECT_EQ(look.BuyedStickers.Get(), "2,7,");
  EXPECT_EQ(look.CurrentStickerIndex.Get(), 7);
  EXPECT_EQ(look.BuyedSpoilers.Get(), "-");

  CarLook again("car");
  EXPECT_THAT(again.BuyedHoodsList, ElementsAre(1, 3));
  EXPECT_THAT(again.BuyedHoodsColorsList, ElementsAre(2));
  EXPECT_THAT(again.BuyedStickersList, ElementsAre(2, 7));
}

// Also fixes the key's form, the id followed by "_MainColor".
TEST_F(CarLookSaves, TwoCarsKeepTheirOwnKeys) {
  CarLook first("first");
  first.BuyBodyColor(4);
  EXPECT_EQ(CarLook("second").CurrentBodyColor.Get(), 0);
  EXPECT_EQ(UserData::GetInt("first_MainColor"), 4);
}

}  // namespace
}  // namespace kolvar
