/*
 * Checks the market in used cars, from single sums to a purchase made through the phone. The plain
 * tests call the pricing, advert and date helpers with made-up records. The SecondHandMarket tests
 * run the game and compare the live offers with the keys under which they are saved, because
 * offers must survive a restart and change only with the day. Those that use market() wait for the
 * boot first.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "car/model/car_part.h"
#include "core/boot/main_manager.h"
#include "core/storage/user_data.h"
#include "core/text/persian_lang.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"
#include "meta/store/second_hand_app.h"
#include "meta/store/second_hand_cars.h"
#include "support/game_test.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

TEST(SecondHand, AnOfferCostsThePaintLessButNeverUnderTheFloor) {
  struct Case {
    bool gem_only;
    int coins, gems, paint;
    int offer_coins, offer_gems;
  };
  // In the first case paint takes 300 of 10000 coins, or 3%, and the same share of 120 gems is
  // 3.6. In the second, 9200 coins and 110 gems fall below 95% of the full price, so 9500 and 114
  // stand.
  const std::vector<Case> cases = {
      {false, 10000, 120, 300, 9700, 116},   // gem cut round(3.6) = 4
      {false, 10000, 120, 800, 9500, 114},   // both floors
      {false, 10000, 120, 0, 10000, 120},    // the first colour: the full price
      {true, 300000, 100, 300, 299700, 95},  // gems: 0.1 a coin, floor 95 over 70
      {false, 0, 0, 300, 0, 0},              // a record with no price does not divide by it
  };
  for (const Case& c : cases) {
    CarsDB::CarClass record;
    record.BuyWithGem = c.gem_only;
    record.CoinPrice = c.coins;
    record.GemPrice = c.gems;
    // 0.95 is the floor as a share of the full price; 0.1 is the gems taken off per coin of paint
    // when the car sells for gems alone.
    const SecondHandCars::Prices prices = SecondHandCars::OfferPrices(record, c.paint, 0.95f, 0.1f);
    EXPECT_EQ(prices.coins, c.offer_coins) << c.coins << " coins, paint " << c.paint;
    EXPECT_EQ(prices.gems, c.offer_gems) << c.gems << " gems, paint " << c.paint;
  }
}

TEST(SecondHand, AnAdvertJoinsItsPhrasesInPairsAndLinesAndPicksOneAlternative) {
  NewspaperDescription feed;
  feed.descs = {"a", "b", "c", "d", "|x||"};
  // The numbers are indexes into descs: two phrases share a line, joined by a dash, and the next
  // pair starts a new line.
  EXPECT_EQ(feed.Compose({0, 1, 2, 3}), "a - b\nc - d");
  EXPECT_EQ(feed.Compose({2}), "c");
  EXPECT_EQ(feed.Compose({1, 4}), "b - x") << "empty alternatives are never drawn";
}

TEST(SecondHand, TheImportReadsGroupsOfAlternatives) {
  // A line holding "-" opens a group and "+" closes it; the lines between become one phrase joined
  // with "|". Blanks around a line are trimmed, and a group of one needs no bar.
  EXPECT_THAT(NewspaperDescription::ParseImport("one\n -\nred \n blue\n+\n two\n-\nleft\n+"),
              testing::ElementsAre("one", "red|blue", "two", "left"));
}

using NewspaperImport = WorldTest;

TEST_F(NewspaperImport, ReadsThePhrasesPutInTheDataFolder) {
  NewspaperDescription feed;
  feed.descs = {"kept"};
  feed.Load();
  EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("newspaper.txt")));
  EXPECT_THAT(feed.descs, testing::ElementsAre("kept")) << "nothing to import leaves them be";

  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load opens it.
  std::ofstream(Application::DataFolder() / "newspaper.txt")
      << "بی‌رنگ\n-\nتمیز\nتر و تمیز\n+\n";
  feed.Load();
  EXPECT_THAT(feed.descs, testing::ElementsAre("بی‌رنگ", "تمیز|تر و تمیز"));
}

TEST(SecondHand, HonourSharesReadAsWholePercentages) {
  EXPECT_EQ(SecondHandApp::Percent(0.9f), "90");
  // 0.8 has no exact float, so the difference falls just short of 0.2; the last case shows that a
  // real half per cent is still kept.
  EXPECT_EQ(SecondHandApp::Percent(1 - 0.8f), "20") << "not 19.99999";
  EXPECT_EQ(SecondHandApp::Percent(0.5f), "50");
  EXPECT_EQ(SecondHandApp::Percent(0.125f), "12.5");
}

TEST(SecondHand, TheWeekdayFollowsTheGregorianDate) {
  EXPECT_EQ(SecondHandApp::DayOfWeekOf(DateTime(2026, 3, 21)), SecondHandApp::DayOfWeek::Saturday);
  // A minute before midnight still belongs to the same weekday.
  EXPECT_EQ(SecondHandApp::DayOfWeekOf(DateTime(2026, 3, 22, 23, 59)),
            SecondHandApp::DayOfWeek::Sunday);
  EXPECT_EQ(SecondHandApp::DayOfWeekOf(DateTime(2027, 1, 1)), SecondHandApp::DayOfWeek::Friday);
}

class SecondHandMarket : public GameTest {
 protected:
  /// Plays on until the boot's services have started.
  void UntilBooted() {
    // Steps of 0.02 s, at most 600 of them, give the boot 12 seconds before the assertion below
    // fails.
    for (int frames = 0; frames < 600 && !MainManager::Instance; ++frames) Play("wait 0.02");
    ASSERT_TRUE(MainManager::Instance);
  }
  SecondHandCars& market() {
    // MainManager::Instance is dereferenced here, so UntilBooted has to come first.
    return *dynamic_cast<SecondHandCars*>(MainManager::Instance->SecondHandCarsClass.Get());
  }
};

TEST_F(SecondHandMarket, ANewDayIsStoredOnlyWithTheOffersItBrings) {
  Launch();
  // Yesterday's offers, and a game closed half a second into today.
  Play(R"(
    set -SHC_firstTimeSecondCAr 1
    set -SHC_LastDayGive 79
    set -SecondHand0Name "old"
    set -SecondHand0Type 2
    set -old-CoinPrice 19000
  )");
  UntilBooted();
  // Half a second after boot, yesterday's offers still stand and the stored day is still 79. Were
  // the new day saved ahead of its offers, a restart now would take the old ones for today's.
  Play("wait 0.5");
  EXPECT_EQ(market().Cars.at(0).Name, "old");
  EXPECT_EQ(market().Cars.at(0).CoinPrice, 19000);
  EXPECT_EQ(UserData::GetInt(SecondHandCars::kDayKey), 79);
  Play("restart");
  UntilBooted();
  Play("wait 0.5");
  EXPECT_EQ(UserData::GetString("SecondHand0Name"), "old") << "the new day is still to come";

  // Together with the 0.5 s above this makes 1.1 s since the boot, by which time the new day and
  // its four offers are in place.
  Play("wait 0.6");
  EXPECT_EQ(UserData::GetInt(SecondHandCars::kDayKey), 80);
  ASSERT_EQ(market().Cars.size(), 4u);
  std::vector<std::string> names;
  for (const CarsDB::CarClass& offer : market().Cars) {
    EXPECT_NE(offer.Name, "old");
    EXPECT_FALSE(offer.NotAvailbleInStore);
    EXPECT_GT(offer.BuyWithGem ? offer.GemPrice : offer.CoinPrice, 0) << offer.FarsiName;
    names.push_back(offer.Name);
  }
  Play("restart");
  UntilBooted();
  // Well past the moment at which a new day would have replaced the offers.
  Play("wait 2");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(market().Cars.at(i).Name, names[i]) << "the same day";
}

TEST_F(SecondHandMarket, ADrawnConditionIsSavedUnderTheOffersId) {
  Launch();
  Play("wait 0.1");
  const CarsDB::CarClass& taxi = *CarsDB::Instance->GetCar(CarType::Pride_Taxi);
  int painted = 0;
  // A fixed seed makes the sixty draws the same on every run.
  RandomStream chance(7);
  for (int n = 0; n < 60; ++n) {
    const std::string id = "offer" + std::to_string(n);
    SecondHandCars::CarDataBridge drawn(id, CarType::Pride_Taxi);
    drawn.Randomize(chance);
    ASSERT_FALSE(drawn.CarPartNames.empty());
    // A second bridge on the same id has seen none of the draw, so what it reports must have been
    // saved by Randomize.
    SecondHandCars::CarDataBridge read(id, CarType::Pride_Taxi);
    EXPECT_FLOAT_EQ(read.GetBodyHealth(), drawn.GetBodyHealth());
    const int colour = read.CurrentBodyColor;
    if (colour == 0) {
      EXPECT_EQ(drawn.ColorPrice, 0);
      EXPECT_FALSE(UserData::HasKey(id + "_MainColor")) << "the first colour writes nothing";
    } else {
      ++painted;
      EXPECT_EQ(drawn.ColorPrice, taxi.Colors.at(colour).Price);
      EXPECT_EQ(static_cast<std::string>(read.BuyedBodyColors), std::to_string(colour) + ",");
    }
    for (float level : {read.Consuamables.Pile.Get(), read.Consuamables.Oil.Get(),
                        read.Consuamables.Tire.Get(), read.Consuamables.BrakePad.Get()}) {
      EXPECT_GE(level, 0);
      EXPECT_LE(level, 99);
    }
    EXPECT_GE(read.Consuamables.Gas.Get(), 50);
    EXPECT_LE(read.Consuamables.Gas.Get(), 99);
  }
  // Both branches above must have been taken, or one of them would have gone unchecked.
  EXPECT_GT(painted, 0);
  EXPECT_LT(painted, 60);
}

TEST_F(SecondHandMarket, TheAdvertCountsEveryPartAlike) {
  Launch();
  Play("wait 0.1");
  SecondHandCars::CarDataBridge bridge("worn", CarType::Pride_Taxi);
  // Eight parts with three dropped leave 5/8, or 0.625, whichever parts they are.
  bridge.CarPartNames.resize(8);
  for (int i = 0; i < 3; ++i) CarPart::DroppedFlag("worn", bridge.CarPartNames[i]) = true;
  EXPECT_FLOAT_EQ(bridge.GetBodyHealth(), 0.625f);
}

TEST_F(SecondHandMarket, TwoPressesOfBuyInOneFrameBuyOnce) {
  Launch();
  // The save holds one car, 30000 coins and one offer at 11400. The stored day is 80, the value
  // the market reached in the test above, so the planted offer is kept and not redrawn.
  Play(R"(
    include meta/_returning_player.play
    set -CarsArrayString "#first&Pride_Taxi$"
    set -Coin 30000
    set -SHC_firstTimeSecondCAr 1
    set -SHC_LastDayGive 80
    set -SecondHand0Name "shc1"
    set -SecondHand0Type 1
    set -shc1-CoinPrice 11400
    until scene Menu within 20
    until ready Garage within 5
    tap Garage
    until scene Store_Garage within 5
    wait 1
    tap CarShop
    until scene Store_CarShop within 5
    wait 1
    tap PhoneButton
    until ready Intro/Go within 2
    tap Intro/Go
    tap Advert0
    wait 0.5
  )");
  const std::vector<SecondHandApp*> apps = World::FindAll<SecondHandApp>();
  ASSERT_EQ(apps.size(), 1u);
  // Both calls come with no Play between them, so no frame passes. Two purchases would cost 22800,
  // which the player can afford, so it is not lack of coins that stops the second.
  apps[0]->Buy(false);
  apps[0]->Buy(false);
  EXPECT_EQ(UserData::GetInt("Coin"), 30000 - 11400);
  EXPECT_EQ(UserData::GetString("CarsArrayString"), "#first&Pride_Taxi$#shc1&Peykan_Taxi$");
}

}  // namespace
}  // namespace kolvar
