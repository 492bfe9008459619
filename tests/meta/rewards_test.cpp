/*
 * Checks what the player is given and what is done with it: likes that add up to chests, chests
 * that draw gifts, accessories fitted to cars, and sale prices in the currency shop. The fixture
 * boots the game first, so tests reach the live services through their Instance pointers. Much of
 * the state is compared as stored in Prefs, whose key names and list formats are therefore part of
 * what is tested. Expected errors are collected with TakeErrors and matched by their text.
 */
#include <gmock/gmock.h>

#include "core/online/server_system.h"
#include "core/storage/player_info.h"
#include "engine/base/json.h"
#include "engine/platform/prefs.h"
#include "engine/ui/text.h"
#include "meta/rewards/buy_car_showcase.h"
#include "meta/rewards/like_chest.h"
#include "meta/rewards/loot_box_manager.h"
#include "meta/store/currency_shop.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

using Gift = LootBoxManager::LootBox::Gift;
using GiftType = LootBoxManager::GiftType;

class Rewards : public CoreTest {
 protected:
  Rewards() { Boot(); }

  LootBoxManager& chests() { return *LootBoxManager::Instance; }
  LikeChest& likes() { return *LikeChest::Instance; }
};

TEST_F(Rewards, TheLikesNeededRiseWithEachChestBetweenTheBounds) {
  likes().MinChestNeed = 20;
  likes().MaxChestNeed = 100;
  // The first three chests cost the minimum; each later one costs 10 more until the maximum.
  // Counter 3 gives 30, and counter 10 gives 100, where it stays.
  const std::vector<int> expected = {20, 20, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 100};
  for (int counter = 0; counter < std::ssize(expected); ++counter) {
    likes().Counter = counter;
    EXPECT_EQ(likes().GetCurrentLikeNeed(), expected[counter]) << "after " << counter << " chests";
  }
}

TEST_F(Rewards, ALikeChestDropsTheSurplusAndTakesTheGiftBoxOfItsTurn) {
  likes().MinChestNeed = 20;
  likes().CurrentLike = 15;
  likes().Counter = 1;
  std::vector<int> seen;
  bool earned = false;
  likes().AddLike(30, [&](int last, int current, int need, bool done) {
    // The callback sees the total before the chest is taken off: 15 and 30 make 45 against a need
    // of 20. The 25 left over are then dropped.
    seen = {last, current, need};
    earned = done;
  });
  EXPECT_EQ(seen, (std::vector{15, 45, 20}));
  EXPECT_TRUE(earned);
  EXPECT_EQ(likes().CurrentLike, 0) << "only one chest a run, however many likes";
  EXPECT_EQ(likes().Counter, 2);
  ASSERT_EQ(chests().Boxes.size(), 1u);
  // The box takes the counter's value from before the award, 1, and only then does the counter
  // become 2.
  EXPECT_EQ(chests().Boxes[0].GiftIndex(), 1);
  EXPECT_EQ(&chests().Boxes[0].GetBoxRef(), &chests().GiftBoxes.at(1));

  // Below the need no chest is added, and a null callback is accepted.
  likes().AddLike(3, nullptr);
  EXPECT_EQ(likes().CurrentLike, 3);
  EXPECT_EQ(chests().Boxes.size(), 1u);
}

TEST_F(Rewards, OwnedChestsSurviveALaunchAndFallBackToTheirKind) {
  // The first argument is the kind and the second an index into GiftBoxes. With -1, or an index
  // past the end, the box refers to MainBoxes at its kind.
  chests().AddBox(2, -1);
  chests().AddBox(0, 99);  // A like chest past the end of the gift boxes.
  // Copied by value so that the comparison after Boot is with the name as it was before.
  const std::string first = chests().Boxes[0].Name;
  Boot();
  ASSERT_EQ(chests().Boxes.size(), 2u);
  EXPECT_EQ(chests().Boxes[0].Name, first);
  EXPECT_EQ(&chests().Boxes[0].GetBoxRef(), &chests().MainBoxes.at(2));
  EXPECT_EQ(&chests().Boxes[1].GetBoxRef(), &chests().MainBoxes.at(0));
  EXPECT_TRUE(chests().IsAvailbleBoxForLooting());

  EXPECT_NE(chests().GetBox("  " + first + " "), nullptr) << "names match without blanks";
  chests().RemoveBox(first);
  EXPECT_EQ(Prefs::GetInt("-lbm-BoxCount"), 1);
  EXPECT_EQ(chests().GetBox(first), nullptr);
  // Exactly one error is expected, from the lookup after the removal; the padded name above must
  // have been found without one.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Not found loot box")));
}

TEST_F(Rewards, ADrawnChestNeverHoldsTwoGiftsOfOneType) {
  LootBoxManager::LootBox box;
  box.GoToMakeRandom = true;
  // The last two numbers are a half-open range: coins run from 100 to 199, and gems from 5 to 6
  // can only give 5.
  box.AvailbleGifts = {{"Coins", GiftType::Coin, 0, 100, 200},
                       {"Gems", GiftType::Gem, 0, 5, 6},
                       {"Sticker", GiftType::Sticker, 0, 0, 0}};
  for (int draw = 0; draw < 30; ++draw) {
    box.GiftCount = 2;
    const auto gifts = box.GetGifts();
    ASSERT_TRUE(gifts);
    ASSERT_EQ(gifts->size(), 2u);
    EXPECT_NE((*gifts)[0].Type, (*gifts)[1].Type);
    for (const Gift& gift : *gifts) {
      if (gift.Type == GiftType::Coin) {
        EXPECT_TRUE(gift.GiftNumber >= 100 && gift.GiftNumber < 200);
      }
      if (gift.Type == GiftType::Gem) {
        EXPECT_EQ(gift.GiftNumber, 5);
      }
    }
  }

  box.GiftCount = 3;
  // A count equal to the length of the list hands the list out as it stands, so this 7 survives
  // although the range would give 5.
  box.AvailbleGifts[1].GiftNumber = 7;
  const auto all = box.GetGifts();
  ASSERT_TRUE(all);
  EXPECT_EQ((*all)[1].GiftNumber, 7) << "offering everything draws nothing";

  box.GiftCount = 4;
  // Asking for four of three gives an empty result and an error, not a shorter list.
  EXPECT_FALSE(box.GetGifts());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("More than availble gift")));

  // Three gifts of two types cannot be drawn apart: the draw stops instead of spinning for ever.
  box.AvailbleGifts[2].Type = GiftType::Coin;
  // With a fourth entry added below, three is less than the length of the list, so gifts are
  // really drawn instead of being handed out whole. Coins and gems are the two types present,
  // hence two gifts and an error.
  box.GiftCount = 3;
  box.AvailbleGifts.push_back({"More coins", GiftType::Coin, 0, 1, 2});
  const auto short_of_types = box.GetGifts();
  ASSERT_TRUE(short_of_types);
  EXPECT_EQ(short_of_types->size(), 2u);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("offers fewer")));
}

TEST_F(Rewards, AChestThatCouldOpenEmptyIsAContentError) {
  const Gift coins{"Coins", GiftType::Coin, 0, 1, 2};
  const Gift gems{"Gems", GiftType::Gem, 0, 1, 2};
  // A chest that is not drawn ignores its count and just needs some gift. A drawn one needs a
  // count from 1 to the number offered. Two of {coins, coins} passes because the whole list is
  // handed out, but two of {coins, coins, coins} would have to be drawn from a single type.
  const struct {
    bool drawn;
    int count;
    std::vector<Gift> gifts;
    bool sound;
  } cases[] = {
      {false, 0, {coins}, true},
      {false, 0, {}, false},
      {true, 2, {coins, gems}, true},
      {true, 2, {coins, coins}, true},
      {true, 2, {coins, coins, gems}, true},
      {true, 2, {coins, coins, coins}, false},
      {true, 0, {coins, gems}, false},
      {true, 3, {coins, gems}, false},
  };
  for (const auto& c : cases) {
    LootBoxManager manager;
    LootBoxManager::LootBox box;
    box.Name = "Chest";
    box.GoToMakeRandom = c.drawn;
    box.GiftCount = c.count;
    (c.drawn ? box.AvailbleGifts : box.Gifts) = c.gifts;
    // A fresh manager holding one box keeps each case's verdict apart from the others and from the
    // game's own content.
    manager.GiftBoxes = {box};
    if (c.sound) {
      EXPECT_NO_THROW(manager.CheckContent()) << c.count << " of " << c.gifts.size();
    } else {
      EXPECT_THROW(manager.CheckContent(), DataError) << c.count << " of " << c.gifts.size();
    }
  }
}

TEST_F(Rewards, AWonAccessoryJoinsTheCarsOwnedOnesAndIsFitted) {
  PlayerInfo::Instance->BuyCar(CarType::Peykan_Taxi, "second");
  const std::string first = PlayerInfo::Instance->Cars[0].UniqueId;
  // Owned items come before the dash and owned colours after it: "1,4,-0,2," means hoods 1 and 4,
  // colours 0 and 2. Sticker lists have no colour part and no dash.
  Prefs::SetString("-" + first + "_A_BuyedHoods", "1,4,-0,2,");
  Prefs::SetString("-" + first + "_A_BuyedStickers", "3,");

  // The result lists the indexes of cars that do not yet own the item, so the first car, which has
  // hood 4, is left out.
  EXPECT_EQ(BuyCarShowcase_Scene::GetCarsFor(GiftType::Hood, 4), std::vector{1});
  EXPECT_EQ(BuyCarShowcase_Scene::GetCarsFor(GiftType::Hood, 2), (std::vector{0, 1}))
      << "the owned colours are not items";
  EXPECT_EQ(BuyCarShowcase_Scene::GetCarsFor(GiftType::Sticker, 3), std::vector{1});

  // The arguments after the type are the car's index, the item and the colour. Hood 7 goes in
  // ahead of the dash, leaving the colours alone, and is also fitted.
  BuyCarShowcase_Scene::AddItemToCar(GiftType::Hood, 0, 7, 0);
  EXPECT_EQ(Prefs::GetString("-" + first + "_A_BuyedHoods"), "1,4,7,-0,2,");
  EXPECT_EQ(Prefs::GetInt("-" + first + "_A_Hood"), 7);
  EXPECT_EQ(Prefs::GetInt("-" + first + "_A_Hood_Color"), 0);

  BuyCarShowcase_Scene::AddItemToCar(GiftType::Spoiler, 1, 2, 0);
  // A car with no spoiler list yet gets one with the dash already in place.
  EXPECT_EQ(Prefs::GetString("-second_A_BuyedSpoilers"), "2,-");
  BuyCarShowcase_Scene::AddItemToCar(GiftType::Sticker, 0, 5, 0);
  EXPECT_EQ(Prefs::GetString("-" + first + "_A_BuyedStickers"), "3,5,");
  EXPECT_EQ(Prefs::GetInt("-" + first + "_A_Sticker"), 5);
}

TEST_F(Rewards, AMoneyPackShowsItsSalePriceRoundedHalfToEven) {
  UI_CurrencyShop_Item& item = *CurrencyShop::Instance->GemTab_ItemButtons.at(0);
  const struct {
    float factor;
    int price;
    const char* shown;
  } cases[] = {{0.9f, 25, "22"}, {0.5f, 5, "2"}, {0.75f, 1000, "750"}};
  // 25 at 0.9 is about 22.5 and shows 22; 5 at 0.5 is exactly 2.5 and shows 2, where rounding
  // halves up would show 3.
  for (const auto& sale : cases) {
    ServerSystem::Instance->discountPrice = sale.factor;
    CurrencyDB::CurrencyBuyPack pack;
    pack.BuyWithCurrency = CurrencyType::Cash;
    pack.Price = sale.price;
    item.Init(CurrencyDB::PackKind::Gem, 0, pack);
    EXPECT_TRUE(item.DiscountObj->IsActive());
    EXPECT_EQ(item.DiscountPrice->text, sale.shown) << sale.price << " at " << sale.factor;
  }
  // A factor of 1 means no sale, so the discount mark must go away on an item that has just shown
  // one.
  ServerSystem::Instance->discountPrice = 1;
  CurrencyDB::CurrencyBuyPack pack;
  pack.BuyWithCurrency = CurrencyType::Cash;
  item.Init(CurrencyDB::PackKind::Gem, 0, pack);
  EXPECT_FALSE(item.DiscountObj->IsActive());
}

}  // namespace
}  // namespace kolvar
